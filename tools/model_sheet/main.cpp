/*
 * Turns command-line arguments into one PNG. Subjects become model names, names become loaded
 * models whose sizes and triangle counts are printed, and these models are then drawn on a
 * labelled sheet or, with --crowd, measured as a field. Loading comes before the window, because
 * the sheet's size, and so the window's, depends on the models.
 */
#include "ContactSheet.h"
#include "Crowd.h"
#include "ToolMain.h"

#include "engine/core/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Png.h"
#include "engine/render/model/Models.h"

#include <fmt/format.h>

using namespace engine;

namespace {

struct Options {
    std::vector<std::string> subjects{"*"};
    std::string output = "models.png";
    tools::SheetOptions sheet;
    int crowd = 0;
};

// Takes three kinds of subject: a .models file, a start of names ending in '*', or one exact name.
// An exact name is returned unchecked, and only looked up when Load asks for the model.
std::vector<std::string> NamesFor(const std::string& subject) {
    if (subject.ends_with(".models")) {
        for (const std::string& file : Assets::List("models", ".models")) {
            // The match works both ways: 'farm.models' finds a listed file in a folder, and a
            // subject with a longer path finds the listed file that it ends in. The first match
            // wins.
            if (file.ends_with("/" + subject) || subject.ends_with(file)) {
                return Models::Names(file);
            }
        }
        throw AssetError("models", "", fmt::format("there is no file '{}'", subject));
    }
    if (!subject.ends_with('*')) {
        return {subject};
    }
    std::vector<std::string> names = Models::Names();
    // 'farm_*' keeps what starts with 'farm_'. A lone '*' leaves an empty start, which every name
    // has.
    std::erase_if(names,
                  [&](const auto& name) { return !name.starts_with(subject.substr(0, subject.size() - 1)); });
    return names;
}

void PrintFigures(const Model& model) {
    const Bounds& bounds = model.LocalBounds();
    fmt::print("{:28} {:5.1f} x {:5.1f} x {:5.1f}  triangles", model.Name(), bounds.Size().x, bounds.Size().y,
               bounds.Size().z);
    for (int detail = 0; detail < Model::DETAIL_LEVELS; ++detail) {
        fmt::print(" {:5}", model.GetMesh(detail).TriangleCount());
    }
    // Heights up to 0.06 either side of the ground pass without a remark; a foot at -0.1 or 0.1 is
    // reported.
    fmt::print("{}\n",
               std::abs(bounds.min.y) > 0.06f ? fmt::format("  (foot at y = {:.2f})", bounds.min.y) : "");
}

// Keeps the order of the subjects, so a model that two of them match is listed twice.
std::vector<SharedModel> Load(const std::vector<std::string>& subjects) {
    std::vector<SharedModel> models;
    for (const std::string& subject : subjects) {
        for (const std::string& name : NamesFor(subject)) {
            PrintFigures(*models.emplace_back(Models::Find(name)));
        }
    }
    if (models.empty()) {
        throw std::runtime_error("No model matches.");
    }
    return models;
}

Texture Draw(const Options& options) {
    const std::vector<SharedModel> models = Load(options.subjects);
    if (options.crowd > 0) {
        const Window window({.size = Screen::Size(), .offscreen = true});
        return tools::MeasureCrowd(models, options.crowd);
    }
    tools::ContactSheet sheet(models, options.sheet);
    const Window window({.size = sheet.SurfaceSize(), .offscreen = true});
    Screen::Get().SetSurfaceSize(sheet.SurfaceSize());
    return sheet.Draw();
}

void Declare(CLI::App& program, Options& options) {
    program.add_option("models", options.subjects,
                       "Names, files (farm.models) or starts of names ('farm_*')");
    program.add_option("-o,--output", options.output, "The PNG to write");
    program.add_option("--cell", options.sheet.cellPixels, "Pixels for each model")
        ->check(CLI::Range(64, 2048));
    program.add_option("--yaw", options.sheet.yaw, "The camera's heading; 180 faces the fronts");
    // CLI11 runs these callbacks in the order of declaration, so this one follows --yaw: '--back
    // --yaw 30' also ends at 210.
    program.add_flag_callback(
        "--back", [&options] { options.sheet.yaw += 180; }, "Look from behind");
    program.add_flag("--levels", options.sheet.everyLevel, "Show every level of detail");
    program.add_flag("--tints", options.sheet.everyTint, "Show every colour variant");
    program.add_option("--crowd", options.crowd,
                       "Instead, time a field of this many as the game would show it");
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App program("Draws models onto a labelled sheet, and prints their sizes and triangles.");
    Declare(program, options);
    return tools::RunTool(program, argc, argv, [&] {
        const tools::Workbench workbench;
        if (const std::error_code error = WritePng(Draw(options), options.output)) {
            throw std::system_error(error, options.output);
        }
        return 0;
    });
}
