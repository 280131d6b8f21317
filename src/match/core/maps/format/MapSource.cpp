/*
 * Reads the sections of a map file and of the files it includes into tables of blocks, figures,
 * colours and kinds, and answers the planner's requests from them. Define fills the tables in file
 * order and follows an include on the spot, so later figures and colours can build on earlier
 * ones. Blocks and kinds are only noted there by address. A kind is read, measured against its
 * model and cached when RequireKind first asks for it, so a faulty kind that nobody uses goes
 * unnoticed.
 */
#include "match/core/maps/format/MapSource.h"

#include "engine/core/Assets.h"
#include "engine/core/Collections.h"
#include "engine/core/Parse.h"
#include "engine/physics/ColliderShape.h"
#include "engine/render/model/Models.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace game {

using namespace engine;

namespace {

constexpr float SHORTEST = 0.01f;
constexpr float LONGEST = 4000;
/// In metres from the middle: the widest map's water reaches 1500.
constexpr float FARTHEST = 4000;
constexpr int MOST_POINTS = 1000;
constexpr EnumNames<Weather> WEATHERS("none snow embers leaves dust sparkles");

/// Read where they are needed, or by the models' own reader.
constexpr std::string_view OTHER_SECTIONS[] = {"map", "air", "layout", "diorama", "model"};

constexpr std::pair<std::string_view, Color Atmosphere::*> AIR_COLORS[] = {
    {"sky_light", &Atmosphere::skyLight},
    {"ground_light", &Atmosphere::groundLight},
    {"shadow", &Atmosphere::shadow},
    {"horizon", &Atmosphere::horizon},
};

// A lone radius makes a circle. A second number is taken only if one follows, so that a reshaping
// word or a colour may come next.
Vec2 ReadRadii(Words& words) {
    const float radius = ReadPositive(words);
    return {radius, words.AtNumber() ? ReadPositive(words) : radius};
}

// The radii seed the generator, so blobs of equal radii have the same shape: {3, 3} gives the seed
// 330. Nine knots go round, each at 0.8 to 1.05 of the radius, and are then smoothed.
Contour Blob(Vec2 radii) {
    constexpr int KNOTS = 9;
    Generator random(RoundToInt(radii.x * 97 + radii.y * 13));
    Contour knots;
    for (int i = 0; i < KNOTS; ++i) {
        const float angle = 2 * PI * i / KNOTS;
        knots.points.push_back(radii * Vec2(std::sin(angle), std::cos(angle)) * random.Range(0.8f, 1.05f));
    }
    return knots.Smoothed();
}

Contour ReadPoints(Words& words, bool closed) {
    Contour contour{.closed = closed};
    // While there are too few points the loop goes on even if no number follows, so it is
    // ReadPlace that meets the missing number. Once there are enough, the first other word ends
    // the list.
    while (words.AtNumber() || contour.SegmentCount() < (closed ? 3 : 1)) {
        contour.points.push_back(ReadPlace(words));
    }
    return contour;
}

// Applies the words in the order written, and that order matters: growing before smoothing differs
// from growing after it. The first word it does not know is left for the caller.
Contour Reshaped(Contour contour, Words& words) {
    while (true) {
        if (words.Accept("round")) {
            contour = contour.Rounded(ReadPositive(words));
        } else if (words.Accept("smooth")) {
            contour = contour.Smoothed();
        } else if (words.Accept("grow")) {
            // Read as a coordinate because growth, unlike the radius of a rounding, may be zero or
            // negative.
            contour = contour.Grown(ReadCoordinate(words));
        } else if (words.Accept("shift")) {
            contour = contour.Posed(glm::translate(Mat4(1), OnGround(ReadPlace(words))));
        } else if (words.Accept("reversed")) {
            std::ranges::reverse(contour.points);
        } else {
            return contour;
        }
    }
}

// A shape without hull points is taken for a box: the bits of i choose the sides, so 5 means +x,
// -y, +z. Both sorts of corners are relative to the centre, which is added at the end.
std::vector<Vec3> CornersOf(const ColliderShape& shape) {
    std::vector<Vec3> corners = shape.HullPoints() ? *shape.HullPoints() : std::vector<Vec3>();
    for (int i = 0; i < 8 && !shape.HullPoints(); ++i) {
        corners.push_back(shape.HalfCore() * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    }
    for (Vec3& corner : corners) {
        corner += shape.Center();
    }
    return corners;
}

// Has to run after the kind's words are read, since these may change the model. Tints given there
// win over the model's.
void Measure(Kind& kind, const Outline& line) {
    if (!Models::Has(kind.model)) {
        line.Reject(fmt::format("there is no block, kind or model '{}'", kind.model));
    }
    const SharedModel model = Models::Find(kind.model);
    kind.bounds = model->LocalBounds();
    kind.hull = CornersOf(ColliderShape::Around(model->Points()));
    kind.tints = kind.tints.empty() ? model->Tints() : kind.tints;
}

// Returns false without taking a word, so that the caller can still quote it in its message.
bool ReadObjectWord(FallingObjectData& data, Words& words) {
    if (words.Accept("type")) {
        data.objectType = ReadEnum(words, FALLING_OBJECT_TYPES);
    } else if (words.Accept("group")) {
        data.dmType = ReadEnum(words, DM_OBJECT_TYPES);
    } else if (words.Accept("landmark")) {
        data.uniqueObjectTag = ReadEnum(words, UNIQUE_OBJECTS);
    } else if (words.Accept("tags")) {
        data.objectTags = Split(words.Word(), ',');
    } else if (words.Accept("coins")) {
        data.coinsValue = ReadWhole(words, 0, MOST_POINTS);
    } else if (words.Accept("gems")) {
        data.gemsValue = ReadWhole(words, 0, MOST_POINTS);
    } else if (words.Accept("player_only")) {
        data.onlyForPlayer = true;
    } else {
        return false;
    }
    return true;
}

// The maps tie each key to a field of the header passed in. A key that no case takes is rejected;
// belly gets past that test and reads its words further down, each the name of a model that must
// exist.
void ReadHeaderLine(MapHeader& header, const Outline& line) {
    const std::map<std::string, bool*> flags{
        {"seasonal", &header.seasonal}, {"office_fix", &header.officeFix}, {"draft", &header.draft}};
    const std::map<std::string, std::string*> names{
        {"scene", &header.scene}, {"name", &header.name}, {"variant_of", &header.variantOf}};
    Words words = line.Arguments();
    if (flags.contains(line.Key())) {
        *flags.at(line.Key()) = true;
    } else if (names.contains(line.Key())) {
        *names.at(line.Key()) = words.Word();
    } else if (line.Key() == "order") {
        header.order = words.Integer();
    } else if (line.Key() != "belly") {
        line.Reject(fmt::format("a header has no '{}'", line.Key()));
    }
    while (line.Key() == "belly" && !words.AtEnd()) {
        if (!Models::Has(header.belly.emplace_back(words.Word()))) {
            line.Reject(fmt::format("there is no model '{}'", header.belly.back()));
        }
    }
    words.End();
}

} // namespace

float ReadPositive(Words& words) {
    const float number = words.Number();
    // Zero and negative numbers are refused along with tiny ones, so callers can use the result as
    // a size or a scale.
    if (number < SHORTEST || number > LONGEST) {
        words.Reject(fmt::format("expected a number from {} to {}, not {}", SHORTEST, LONGEST, number));
    }
    return number;
}

float ReadCoordinate(Words& words) {
    const float number = words.Number();
    if (std::abs(number) > FARTHEST) {
        words.Reject(fmt::format("expected a number from {} to {}, not {}", -FARTHEST, FARTHEST, number));
    }
    return number;
}

Vec2 ReadPlace(Words& words) {
    const float x = ReadCoordinate(words);
    return {x, ReadCoordinate(words)};
}

int ReadWhole(Words& words, int least, int most) {
    const int number = words.Integer();
    if (number < least || number > most) {
        words.Reject(fmt::format("expected a number from {} to {}, not {}", least, most, number));
    }
    return number;
}

MapHeader MapHeader::Read(const Outline& file) {
    const Outline& section = file.Require("map");
    MapHeader header;
    // The id doubles as the scene until a scene line replaces it.
    header.id = header.scene = section.Arguments().Word();
    for (const Outline& line : section.Children()) {
        ReadHeaderLine(header, line);
    }
    return header;
}

MapSource::MapSource(Outline file) {
    // Define holds a reference into _files while Include adds to it, and _blocks and _kindLines
    // keep addresses from there, so its elements must stay in place as it grows.
    Define(_files.emplace_back(std::move(file)));
}

void MapSource::Define(const Outline& file) {
    for (const Outline& section : file.Children()) {
        Words words = section.Arguments();
        if (section.Key() == "include") {
            Include(section);
        } else if (section.Key() == "block") {
            // A block cannot be defined twice, unlike figures, colours and kinds, whose later
            // entry replaces the earlier.
            if (const std::string& name = words.Word(); !_blocks.emplace(name, &section).second) {
                section.Reject(fmt::format("there is already a block '{}'", name));
            }
        } else if (section.Key() == "figure") {
            const std::string& name = words.Word();
            // The right side is evaluated before the entry is made, so a figure can be redefined
            // from its former self, but cannot use one that comes further down.
            _figures[name] = ReadFigure(words);
            words.End();
        } else if (section.Key() == "palette") {
            for (const Outline& line : section.Children()) {
                // Entries above are already usable here, so one colour can be given as a shade of
                // another.
                _palette[line.Key()] = ParseColor(line.Arguments().Word(), line.Arguments());
            }
        } else if (section.Key() == "kinds") {
            for (const Outline& line : section.Children()) {
                // Both lines are kept, because the words on the section apply to all kinds listed
                // in it and those on the line to one.
                _kindLines[line.Key()] = {&section, &line};
            }
        } else if (!Contains(OTHER_SECTIONS, section.Key())) {
            section.Reject(fmt::format("there is no section '{}'", section.Key()));
        }
    }
}

void MapSource::Include(const Outline& line) {
    const std::string& name = line.Arguments().Word();
    // A name such as trees.models becomes models/trees.models; others are looked for under maps.
    const std::string file = (name.ends_with(".models") ? "models/" : "maps/") + name;
    if (!Assets::Has(file)) {
        line.Reject(fmt::format("there is no file '{}'", file));
    }
    // A file is in _files before its sections are read, so included files that include each other
    // come to an end instead of going round.
    if (std::ranges::count(_files, file, &Outline::File) == 0) {
        Define(_files.emplace_back(Outline::Load(file)));
    }
}

// Takes the header and the air from File() alone; the other entries of _files are not searched for
// them.
MapPlan MapSource::BeginPlan() const {
    const MapHeader header = MapHeader::Read(File());
    MapPlan plan{.id = header.id, .officeFix = header.officeFix};
    if (const Outline* air = File().Find("air")) {
        for (const Outline& line : air->Children()) {
            ReadAirLine(line, plan);
        }
    }
    return plan;
}

void MapSource::ReadAirLine(const Outline& line, MapPlan& plan) const {
    Atmosphere& air = plan.atmosphere;
    Words words = line.Arguments();
    if (line.Key() == "sun") {
        const Color color = ReadColor(words);
        // The sun keeps colour and strength apart, whereas the colours in AIR_COLORS have the
        // strength multiplied in.
        plan.sun = MapPlan::Sun{color, words.NumberOr(1)};
    } else if (const int index =
                   IndexOf(AIR_COLORS, [&](const auto& entry) { return entry.first == line.Key(); });
               index >= 0) {
        const Color color = ReadColor(words);
        // Alpha is set back to 1 after the scaling: white at 0.5 becomes an opaque grey.
        air.*AIR_COLORS[index].second = (color * words.NumberOr(1)).WithAlpha(1);
    } else if (line.Key() == "zenith") {
        air.zenith = ReadColor(words);
    } else if (line.Key() == "sun_direction") {
        air.sunDirection = words.Vector3();
    } else if (line.Key() == "fog") {
        air.fogStart = words.Number();
        air.fogEnd = words.Number();
    } else if (line.Key() == "weather") {
        plan.weather = ReadEnum(words, WEATHERS);
    } else {
        line.Reject(fmt::format("the air has no '{}'", line.Key()));
    }
    words.End();
}

const Outline* MapSource::FindBlock(std::string_view name) const {
    const auto found = _blocks.find(name);
    return found == _blocks.end() ? nullptr : found->second;
}

std::shared_ptr<const Kind> MapSource::RequireKind(const std::string& name, const Outline& line) {
    // A reference into the cache, filled in at the end, so that later requests for the name share
    // one Kind. If reading throws, the entry stays null and still counts as unknown.
    std::shared_ptr<const Kind>& known = _kinds[name];
    if (!known) {
        // A name without a line among the kinds stands for the model of that name, with default
        // values.
        Kind kind{.name = name, .model = name};
        const auto lines = _kindLines.find(name);
        if (lines != _kindLines.end()) {
            // The shared words go first, so that the kind's own can replace them.
            ReadKindWords(kind, lines->second.shared->Arguments());
            ReadKindWords(kind, lines->second.own->Arguments());
        }
        // Errors point at the kind's own line if there is one, otherwise at the line that asked
        // for it.
        Measure(kind, lines != _kindLines.end() ? *lines->second.own : line);
        known = std::make_shared<const Kind>(std::move(kind));
    }
    return known;
}

void MapSource::ReadKindWords(Kind& kind, Words words) const {
    while (!words.AtEnd()) {
        if (words.Accept("model")) {
            kind.model = words.Word();
        } else if (words.Accept("scale")) {
            kind.scale = ReadPositive(words);
        } else if (words.Accept("size")) {
            kind.size = ReadWhole(words, 1, MOST_POINTS);
        } else if (words.Accept("points")) {
            kind.points = ReadWhole(words, 0, MOST_POINTS);
        } else if (words.Accept("tints")) {
            kind.tints = ReadColors(words);
        } else if (words.Peek() == "see_through" || words.Peek() == "opaque") {
            // Either word sets the value; with neither it stays empty, and Thing::ToDef decides by
            // height.
            kind.seeThrough = words.Word() == "see_through";
        } else if (!ReadObjectWord(kind.data, words)) {
            words.Reject(fmt::format("a kind has no '{}'", words.Peek()));
        }
    }
}

Color MapSource::ParseColor(std::string_view word, const Words& line) const {
    const std::vector<std::string> factors = Split(word, '*');
    // The shade of grass*0.8 is 0.8, and that of plain grass is 1. If the part after the star is
    // no number, the palette is passed over and the whole word goes to NamedColor. Otherwise the
    // palette comes first and hides a named colour of the same name.
    const std::optional<float> shade = factors.size() == 1 ? 1 : ParseFloat(factors.back());
    if (const auto own = _palette.find(factors.front()); own != _palette.end() && shade) {
        return (own->second * *shade).WithAlpha(1);
    }
    // The error from NamedColor is turned into one raised through the line that holds the word.
    try {
        return Models::NamedColor(word);
    } catch (const AssetError&) {
        line.Reject(fmt::format("'{}' is neither a colour nor a word that this line can take", word));
    }
}

std::vector<Color> MapSource::ReadColors(Words& words) const {
    std::vector<Color> colors;
    for (const std::string& name : Split(words.Word(), ',')) {
        colors.push_back(ParseColor(name, words));
    }
    return colors;
}

// The built-in words are tested before _figures, so a figure defined under the name disc cannot be
// reached.
Contour MapSource::ReadFigure(const std::string& first, Words& words) const {
    if (first == "rect") {
        // Braces fix the order of the two reads, x before y; with parentheses the language would
        // leave it open.
        return Reshaped(Contour::Rectangle(Vec2{ReadPositive(words), ReadPositive(words)}), words);
    }
    if (first == "disc" || first == "blob") {
        return Reshaped((first == "disc" ? Contour::Ellipse : Blob)(ReadRadii(words)), words);
    }
    if (first == "poly" || first == "via") {
        return Reshaped(ReadPoints(words, first == "poly"), words);
    }
    const auto named = _figures.find(first);
    if (named == _figures.end()) {
        words.Reject(fmt::format("there is no figure '{}'", first));
    }
    // Reshaped takes its contour by value, so the stored figure stays as it was for the next use.
    return Reshaped(named->second, words);
}

} // namespace game
