/*
 * Reads a model's block of lines, depth first, into one Blueprint. A line first settles its
 * subject, which is a shape, a nested block or another model, then takes options until no words
 * are left, and at the end is copied to its poses in its paints. The blueprint becomes the build
 * function of the Model, so meshes are made from it later. Blocks recurse through groups, parts
 * and uses.
 */
#include "engine/render/model/ModelReader.h"

#include "engine/render/model/Models.h"
#include "engine/render/model/Placement.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int MAX_USE_DEPTH = 16;
// Counted after copying: a line that makes 4096 copies of 5 shapes asks for 20480 and is rejected.
constexpr std::size_t MAX_SOLIDS = 20000;
/// The coarsest level that shows what is marked `detail`.
constexpr int CLOSE_UP = 0;

/// Copies of "leg" become "leg", "leg2", "leg3".
void NumberTwins(std::vector<Model::Part>& parts) {
    std::map<std::string, int> seen;
    for (Model::Part& part : parts) {
        if (const int count = ++seen[part.name]; count > 1) {
            part.name += std::to_string(count);
        }
    }
}

} // namespace

/// What one line has said so far.
struct ModelReader::Line {
    /// A flat shape keeps its lift off the surface that it is put on.
    float Middle() const {
        const Bounds bounds = subject.Measure();
        return bounds.Size().y > 0 ? bounds.Center().y : 0;
    }

    const Outline& source;
    Words words;
    Blueprint subject;
    std::shared_ptr<Primitive> primitive;
    Placement placement;
    /// The copies take turns at these.
    std::vector<Paint> paints;
    /// For a line that names no colour; a shape must name one.
    std::optional<Paint> usualPaint;
};

SharedModel ModelReader::Read(const Outline& model) {
    Blueprint blueprint = ReadBlock(model);
    if (blueprint.solids.empty()) {
        model.Reject("a model needs at least one shape");
    }
    NumberTwins(blueprint.parts);
    Model::Definition definition{model.Arguments().Word(), ReadTints(model), blueprint.parts};
    definition.build = std::bind_front(&Blueprint::Build, std::move(blueprint));
    // No bounds are given, so this builds the whole mesh at the finest level to measure it.
    return std::make_shared<Model>(std::move(definition));
}

std::vector<Color> ModelReader::ReadTints(const Outline& model) {
    Words words = model.Arguments();
    words.Word();
    std::vector<Color> tints;
    while (!words.AtEnd()) {
        tints.push_back(ReadPaint(words, model).color);
    }
    return tints.empty() ? std::vector{WHITE} : tints;
}

Blueprint ModelReader::ReadBlock(const Outline& block) {
    Blueprint all;
    Blueprint previous;
    for (const Outline& line : block.Children()) {
        // Holds just this line and its copies, so `on` in the next line stacks on these and not on
        // the whole block.
        previous = ReadLine(line, previous);
        all.Append(previous, Mat4(1));
    }
    return all;
}

Blueprint ModelReader::ReadLine(const Outline& source, const Blueprint& previous) {
    Line line{source, source.Arguments()};
    ReadSubject(line);
    while (!line.words.AtEnd()) {
        ReadOption(line);
    }
    if (line.paints.empty() && !line.usualPaint) {
        source.Reject("a shape needs a colour");
    }
    // Comes after the options, some of which belong to the shape and may change its height.
    const std::vector<Mat4> poses =
        line.placement.Poses(line.placement.IsCentered() ? line.Middle() : 0,
                             line.placement.IsStacked() ? previous.Measure().max.y : 0);
    if (poses.size() * line.subject.solids.size() > MAX_SOLIDS) {
        source.Reject("this makes too many shapes");
    }
    Blueprint copies;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        // With three paints, the fifth copy takes paint 4 % 3 = 1, the second.
        copies.Append(line.subject, poses[i],
                      line.paints.empty() ? *line.usualPaint : line.paints[i % line.paints.size()]);
    }
    return copies;
}

void ModelReader::ReadSubject(Line& line) {
    const std::string& key = line.source.Key();
    if (key == "group" || key == "part") {
        line.subject = ReadBlock(line.source);
        line.usualPaint = Paint::Tint();
        if (key == "part") {
            ReadPart(line);
        }
    } else if (!line.source.Children().empty()) {
        line.source.Reject("only a group or a part can have lines below it");
    } else if (key == "use") {
        ReadUse(line);
    } else if (auto primitive = Primitive::Read(key, line.words)) {
        // The line and the solid share one primitive, so options read later also reach the solid,
        // which sees it as const.
        line.primitive = std::make_shared<Primitive>(*std::move(primitive));
        line.subject.solids.push_back({line.primitive});
    } else {
        line.source.Reject(fmt::format("there is no shape '{}'", key));
    }
}

void ModelReader::ReadPart(Line& line) {
    const std::string& name = line.words.Word();
    // Replaces the parts found inside, so a part within a part becomes a fixed piece of the outer
    // one, and index 0 fits all its solids.
    line.subject.parts = {{name, line.words.AtNumber() ? line.words.Vector3() : Vec3(0)}};
    for (Blueprint::Solid& solid : line.subject.solids) {
        solid.part = 0;
    }
}

void ModelReader::ReadUse(Line& line) {
    const std::string& name = line.words.Word();
    if (!Models::Has(name)) {
        line.source.Reject(fmt::format("there is no model '{}'", name));
    }
    // Counts nested uses, so a model that leads back to itself stops at the seventeenth rather
    // than recursing without end.
    if (++_useDepth > MAX_USE_DEPTH) {
        line.source.Reject(fmt::format("'{}' uses itself", name));
    }
    const Outline& used = _library.Source(name);
    // Works from the source lines, not a finished Model, so the shapes can still be posed and
    // painted here.
    line.subject = ReadBlock(used);
    line.usualPaint = ReadTints(used).front();
    --_useDepth;
}

void ModelReader::ReadOption(Line& line) {
    Words& words = line.words;
    if (words.Accept("glow")) {
        for (Blueprint::Solid& solid : line.subject.solids) {
            solid.paint.glows = true;
        }
    } else if (words.Peek() == "detail" || words.Peek() == "keep") {
        // A last level of DETAIL_LEVELS lies beyond the coarsest, 4, so `keep` holds a solid at
        // them all.
        const int last = words.Word() == "detail" ? CLOSE_UP : Model::DETAIL_LEVELS;
        for (Blueprint::Solid& solid : line.subject.solids) {
            solid.lastDetail = last;
        }
    } else if (!line.placement.Read(words) && !(line.primitive && line.primitive->ReadOption(words))) {
        // Whatever is left must be a colour, so a palette name equal to an option word is not
        // reached.
        line.paints.push_back(ReadPaint(words, line.source));
    }
}

Paint ModelReader::ReadPaint(Words& words, const Outline& source) {
    const std::string& word = words.Word();
    const std::optional<Paint> paint = _library.FindPaint(word, source.File());
    if (!paint) {
        source.Reject(fmt::format("'{}' is neither a colour nor a word that this line can take", word));
    }
    return *paint;
}

} // namespace engine
