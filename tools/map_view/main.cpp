/*
 * Plans a map from its outline, prints what it holds and which rules it breaks, and takes pictures
 * if asked. Run does the work in that order, and TakePictures passes each file name to Save
 * together with the call that makes its picture. Without pictures, a broken rule makes the exit
 * code 1; with them, the broken rules are still printed but don't affect it.
 */
#include "MapPhotographer.h"
#include "ToolMain.h"

#include "engine/platform/Window.h"
#include "engine/render/Png.h"
#include "match/core/maps/MapCatalog.h"
#include "match/core/maps/format/MapPlanner.h"
#include "match/core/maps/rules/MapRules.h"

#include <fmt/format.h>

#include <chrono>
#include <set>

using namespace engine;
using namespace game;

namespace {

constexpr int MOST_OF_A_SORT = 12;

// Filled in by the command line. An empty file name means that the picture isn't wanted.
struct Options {
    std::string id;
    std::string top;
    std::string view;
    std::string spawns;
    std::string diorama;
    std::string edges;
    // The view shows all of these; the edges use the last one.
    std::vector<int> levels{1, 5, 10, 19};
    // Either empty or exactly two numbers, which the option's expected(2) ensures.
    std::vector<float> at;
    float turn = 0;
    float span = 0;
    bool bigger = false;
    bool everyProblem = false;
};

// The number in brackets is that of the different keys, not the sum: a counted 3 times and b twice
// print as (2): a:3 b:2.
template <class Key>
void PrintCounts(std::string_view title, const std::map<Key, int>& counts) {
    fmt::print("{} ({}):", title, counts.size());
    for (const auto& [key, count] : counts) {
        fmt::print(" {}:{}", key, count);
    }
    fmt::print("\n");
}

void PrintCensus(const MapPlan& plan) {
    const MapCensus census(plan);
    fmt::print("{}: {} objects, {} points, {} coins, {} gems, {} pieces of scenery\n", plan.id,
               census.objects, census.points, census.coins, census.gems, census.scenery);
    std::map<std::string, int> spots;
    for (const Spot& spot : plan.spots) {
        // Spawns are counted by their group and other spots by the name of their marker set, all
        // in one map.
        ++spots[spot.IsSpawn() ? spot.spawnGroup : std::string(MARKER_SETS.NameOf(spot.set))];
    }
    PrintCounts("sizes", census.sizes);
    PrintCounts("models", census.models);
    PrintCounts("groups", census.groups);
    PrintCounts("landmarks", census.landmarks);
    PrintCounts("spawns and markers", spots);
}

// Tells whether no rule is broken. Notes are printed but don't count against the map.
bool PrintProblems(const MapPlan& plan, bool everyOne) {
    // The set drops repeated notes and sorts the rest.
    for (const std::string& note : std::set(plan.notes.begin(), plan.notes.end())) {
        fmt::print("note: {}\n", note);
    }
    std::map<std::string, int> sorts;
    for (const std::string& problem : BrokenRules(plan)) {
        // The sort of a problem is its text up to the first colon, or all of it if there is none.
        // The count goes up before the limit is tested, so the summary stays complete: of 15
        // problems of one sort 12 are printed, yet the summary says 15.
        if (++sorts[problem.substr(0, problem.find(':'))] <= MOST_OF_A_SORT || everyOne) {
            fmt::print("{}\n", problem);
        }
    }
    PrintCounts("broken rules", sorts);
    return sorts.empty();
}

// Calls take when there is a file to write, so a picture that wasn't asked for costs nothing. A
// failed write is thrown with the file's name.
template <class Take>
void Save(const std::string& file, Take take) {
    if (const std::error_code error = file.empty() ? std::error_code() : WritePng(take(), file)) {
        throw std::system_error(error, file);
    }
}

void TakePictures(const Options& options, const MapPlan& plan) {
    // Has to exist before the photographer and outlive it, since the pictures are drawn on its
    // surface.
    const Window window({.size = tools::MapPhotographer::SURFACE, .offscreen = true});
    tools::MapPhotographer photographer(plan, options.bigger, options.turn);
    const std::optional<Vec2> at =
        options.at.empty() ? std::nullopt : std::optional(Vec2(options.at[0], options.at[1]));
    Save(options.top, [&] { return photographer.FromAbove(at.value_or(Vec2(0)), options.span); });
    Save(options.view, [&] {
        // The default place is the first point of the first spawn group. It is worked out even
        // when a place was given, so the plan must have such a point.
        return photographer.AtLevels(at.value_or(plan.SpawnPoints(plan.SpawnGroups()[0])[0]), options.levels);
    });
    Save(options.spawns, [&] { return photographer.FromSpawns(); });
    Save(options.edges, [&] { return photographer.Edges(options.levels.back()); });
    // Must stay last, because it switches the map off.
    Save(options.diorama, [&] { return photographer.Diorama(); });
}

bool Run(const Options& options) {
    const std::string file = MapCatalog::FileOf(options.id);
    if (file.empty()) {
        throw std::runtime_error(fmt::format("There is no map '{}'.", options.id));
    }
    const auto start = std::chrono::steady_clock::now();
    const MapPlan plan = MapPlanner::PlanLayout(Outline::Load(file));
    fmt::print("planned in {:.2f} s\n",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // The result isn't kept; the call puts the diorama through the planner on every run, with or
    // without pictures.
    MapPlanner::PlanDiorama(Outline::Load(file));
    PrintCensus(plan);
    const bool isSound = PrintProblems(plan, options.everyProblem);
    // The joined names are empty exactly when no picture was asked for.
    if (!(options.top + options.view + options.spawns + options.edges + options.diorama).empty()) {
        TakePictures(options, plan);
        return true;
    }
    return isSound;
}

// The options write straight into the fields, so the Options must live until the command line has
// been read.
void Declare(CLI::App& program, Options& options) {
    program.add_option("map", options.id, "Its id")->required();
    program.add_option("--top", options.top,
                       "Write a PNG from above, with the wall, paths, spawns and markers drawn in");
    program.add_option("--view", options.view, "Write a PNG through the match's camera");
    program.add_option("--spawns", options.spawns, "Write a PNG of the first view from each spawn point");
    program.add_option("--edges", options.edges,
                       "Write a PNG of the wall's four sides through the match's camera, at the last level");
    program.add_option("--diorama", options.diorama, "Write a PNG of the diorama and the loading picture");
    program.add_option("--level", options.levels, "The levels to view")->check(CLI::Range(1, 20));
    program.add_option("--at", options.at, "X and Z to look at")->expected(2);
    program.add_option("--turn", options.turn, "The heading of the match's camera");
    // The check applies to values that are typed in, so the default of 0, meaning the whole map,
    // stays possible.
    program.add_option("--span", options.span, "How much the view from above takes in")
        ->check(CLI::Range(1, 4000));
    program.add_flag("--bigger", options.bigger, "Show the bigger layout and the improved spawns");
    program.add_flag("--all", options.everyProblem, "List every broken rule");
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App program(
        "Checks a map against the rules, and draws it. Without pictures, it fails if a rule is broken.");
    Declare(program, options);
    return tools::RunTool(program, argc, argv, [&] {
        const tools::Workbench workbench;
        return Run(options) ? 0 : 1;
    });
}
