/*
 * Turns one line of layout text into a `LayoutLine` and rejects combinations that do not fit
 * together. The key decides the subject and which words must come first; the others are offered to
 * the readers in turn until one takes them. `Validate` runs last, because flags and colours may
 * come in any order. The seed is a hash of the line's own words, from which `ChanceAt` makes a
 * repeatable generator for each placed copy. Pointers to the outline are kept, so it must outlive
 * this object.
 */
#include "match/core/maps/format/LayoutLine.h"

#include "engine/core/Collections.h"
#include "engine/core/Parse.h"
#include "engine/core/Vectors.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

constexpr EnumNames<MapVariant> VARIANTS("always normal bigger improved");
constexpr std::string_view CLOSED_FIGURES[] = {"rect", "disc", "blob", "poly"};
constexpr float MOST_CELLS = 40000;

// Adding a flag takes just an entry here, as `ReadFlag` sets the member through its pointer.
constexpr std::pair<std::string_view, bool LayoutLine::*> FLAGS[] = {
    {"stack", &LayoutLine::stacks},    {"scenery", &LayoutLine::scenery}, {"decal", &LayoutLine::decal},
    {"plain", &LayoutLine::plain},     {"over", &LayoutLine::over},       {"clear", &LayoutLine::clear},
    {"ripples", &LayoutLine::ripples}, {"anew", &LayoutLine::anew},
};

// Takes in the key and arguments but not the lines below, so editing a group's children leaves its
// own seed alone. Overflow wraps, which is well defined for unsigned numbers.
std::uint64_t SeedOf(const Outline& line) {
    std::string text = line.Key();
    for (Words words = line.Arguments(); !words.AtEnd();) {
        text += words.Word();
    }
    std::uint64_t seed = 0;
    for (const unsigned char letter : text) {
        seed = seed * 131 + letter;
    }
    return seed;
}

} // namespace

LayoutLine::LayoutLine(const Outline& outline, MapSource& source) : text(&outline), seed(SeedOf(outline)) {
    Words words = outline.Arguments();
    if (outline.Key() == "group") {
        choices = {{.block = &outline}};
    } else if (!outline.Children().empty()) {
        // Both readers return false before taking a word if the key is not theirs, so the next one
        // starts from the same place.
        outline.Reject("only a group can have lines below it");
    } else if (!ReadGround(words, source) && !ReadGuide(words, source)) {
        ReadChoices(outline.Key(), source);
    }
    // `ReadColor` must come last, since it treats whatever word the others refused as a colour.
    while (!words.AtEnd()) {
        if (!pattern.Read(words, source) && !ReadFlag(words) && !ReadLook(words, source) &&
            !ReadRoom(words, source)) {
            ReadColor(words, source);
        }
    }
    Validate();
}

// Position in eighths of a unit plus the pose's z axis, so a copy turned on the same spot can draw
// differently too. Unturned at x 10, z 5 gives (80, 41). The 64-bit factors keep the products from
// overflowing an int.
Generator LayoutLine::ChanceAt(const Mat4& blockPose) const {
    const IVec2 place = glm::round(ToVector2(blockPose[3] * 8.0f + blockPose[2]));
    return Generator(seed + place.x * std::int64_t{7919} + place.y * std::int64_t{104729});
}

bool LayoutLine::ReadGround(Words& words, const MapSource& source) {
    const std::string& key = text->Key();
    if (key == "area" || Contains(CLOSED_FIGURES, key)) {
        subject = Subject::Area;
        figure = source.ReadFigure(key == "area" ? words.Word() : key, words);
    } else if (key == "line" || key == "road") {
        subject = key == "line" ? Subject::Band : Subject::Road;
        width = ReadPositive(words);
        figure = source.ReadFigure(words);
    } else if (key == "checker" || key == "stripes") {
        subject = Subject::Checker;
        // Braces guarantee that the two numbers are read from left to right; parentheses would
        // not.
        const Vec2 size{ReadPositive(words), ReadPositive(words)};
        figure = Contour::Rectangle(size);
        cell.x = ReadPositive(words);
        // A stripe runs the full depth: size 10 by 6 with stripes of 2 gives cells of 2 by 6, five
        // in all.
        cell.y = key == "checker" ? cell.x : size.y;
    } else {
        return false;
    }
    return true;
}

bool LayoutLine::ReadGuide(Words& words, MapSource& source) {
    const std::string& key = text->Key();
    if (key == "wall" || key == "path") {
        subject = key == "wall" ? Subject::Wall : Subject::Path;
        pathName = key == "path" ? words.Word() : "";
        figure = source.ReadFigure(words);
    } else if (key == "marker") {
        subject = Subject::Spot;
        spot.set = ReadEnum(words, MARKER_SETS);
    } else if (key == "spawn") {
        subject = Subject::Spot;
        spot.spawnGroup = words.Word();
        if (words.Accept("with")) {
            ReadChoices(words.Word(), source);
        }
    } else {
        return false;
    }
    return true;
}

void LayoutLine::ReadChoices(const std::string& names, MapSource& source) {
    // A comma anywhere makes the whole list take turns, and `|` then no longer splits it.
    takesTurns = names.find(',') != std::string::npos;
    for (const std::string& name : Split(names, takesTurns ? ',' : '|')) {
        // Blocks are looked up first, so a block hides a kind of the same name.
        const Outline* block = source.FindBlock(name);
        choices.push_back({block ? nullptr : source.RequireKind(name, *text), block});
    }
}

bool LayoutLine::ReadFlag(Words& words) {
    const int index = IndexOf(FLAGS, [&](const auto& flag) { return words.Accept(flag.first); });
    if (index >= 0) {
        this->*FLAGS[index].second = true;
    }
    return index >= 0;
}

bool LayoutLine::ReadLook(Words& words, const MapSource& source) {
    if (words.Accept("tint")) {
        tints = source.ReadColors(words);
    } else if (words.Accept("edge")) {
        edges.push_back({ReadPositive(words), source.ReadColor(words)});
    } else if (words.Accept("dash")) {
        dash = Vec2{ReadPositive(words), ReadPositive(words)};
    } else if (words.Accept("walk")) {
        walk = words.Number();
    } else if (words.Accept("only")) {
        variant = ReadEnum(words, VARIANTS);
    } else if (words.Accept("seed")) {
        // Comes on top of the hash, which already includes this word and its number.
        seed += words.Integer();
    } else {
        return false;
    }
    return true;
}

bool LayoutLine::ReadRoom(Words& words, const MapSource& source) {
    if (words.Accept("gap")) {
        // Caps the distance, so 250 becomes 100; no lower limit is set here.
        gap = std::min(words.Number(), 100.0f);
    } else if (words.Accept("apart")) {
        apart = words.Number();
    } else if (words.Accept("beyond")) {
        beyond = words.Number();
    } else if (words.Accept("on")) {
        on = source.ReadColors(words);
    } else {
        return false;
    }
    return true;
}

void LayoutLine::ReadColor(Words& words, const MapSource& source) {
    // Depends on the order of `Subject`: those from `Area` to `Road` take colours, so a new one
    // must be placed on the proper side.
    if (subject == Subject::Things || subject > Subject::Road) {
        words.Reject(fmt::format("'{}' is not a word that this line can take", words.Peek()));
    }
    // Only peeks, so that the word is still there to be read as a colour below.
    if (words.Peek() == "water") {
        clear = ripples = true;
    }
    std::ranges::copy(source.ReadColors(words), std::back_inserter(colors));
}

void LayoutLine::Validate() const {
    // Two for a checker, one for an area or a band, none for the others, so a road may go without.
    const int needed = subject == Subject::Checker ? 2 : subject == Subject::Area || subject == Subject::Band;
    if (CountOf(colors) < needed) {
        text->Reject(needed == 2 ? "this needs two colours" : "ground needs a colour");
    }
    if ((subject == Subject::Area || subject == Subject::Wall) && !figure.closed) {
        text->Reject("this needs a closed figure");
    }
    // Multiplied out rather than divided. A 100 by 100 figure with cells of 0.5 makes exactly
    // 40000 and passes; cells of 0.4 would make 62500.
    if (subject == Subject::Checker &&
        figure.Box().Width() * figure.Box().Height() > MOST_CELLS * cell.x * cell.y) {
        text->Reject("this makes too many cells");
    }
    if (anew && (subject != Subject::Things || takesTurns || scenery || decal ||
                 IndexOf(choices, [](const Choice& choice) {
                     // A choice without a kind is a block, and has to be caught before `kind` is
                     // dereferenced.
                     return !choice.kind || choice.kind->data.coinsValue + choice.kind->data.gemsValue > 0;
                 }) >= 0)) {
        text->Reject("only things to swallow, picked with |, can be drawn anew");
    }
}

} // namespace game
