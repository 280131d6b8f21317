/*
 * Turns an outline of skins into SkinParameters. Each top-level line opens a skin with its
 * heading, and each line below it is looked up in a table of properties and fills in a draft. The
 * icon, the template and the remaining colours are derived only when the whole draft has been
 * read. What cannot be accepted is rejected through the line it stands on.
 */
#include "match/core/skins/SkinCatalog.h"

#include "engine/core/Outline.h"
#include "match/core/skins/SkinDesign.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* FILE_NAME = "skins/catalog.skins";

// The order counts in these lists. An axis is an index into the vectors in ReadMotion, and the
// other words are cast straight to SkinMotion::Kind, ParticleShape and SkinEvent, so a new
// enumerator needs its word at the same place.
constexpr std::string_view AXES[] = {"x", "y", "z"};
constexpr std::string_view MOTIONS[] = {"spin", "swing", "slide", "stretch", "pulse", "blink"};
constexpr std::string_view SHAPES[] = {"disc", "glow", "square", "star", "ring"};
constexpr std::string_view EVENTS[] = {"None",        "Halloween", "Christmas", "LunarNewYear",
                                       "ValentinDay", "Easter",    "Summer"};

/// The XP ring's inner radius at a scale of 1, in a design's units.
constexpr float RING_RADIUS = 6.67f;
/// From there to the middle of the arrow.
constexpr float ARROW_GAP = 2;
/// Sets the XP ring off from a rim of the main colour.
constexpr float RING_PALENESS = 0.5f;
/// Names have a dark outline.
constexpr float NAME_PALENESS = 0.3f;

/// A skin as far as it has been read.
struct Draft {
    SkinParameters skin;
    SkinDesign design;
};

// Takes one colour at least and then everything up to the end of the line, so nothing can be read
// after it.
std::vector<Color> ReadColors(Words& words) {
    std::vector<Color> colors;
    do {
        colors.push_back(words.HexColor());
    } while (!words.AtEnd());
    return colors;
}

SkinMotion ReadMotion(Words& words) {
    using enum SkinMotion::Kind;
    // The words are part, kind, axis, amount and seconds, as in "tail swing y 20 1.5". Pulse has
    // no axis, and blink has neither axis nor amount: "eye blink 3".
    SkinMotion motion{.part = words.Word()};
    motion.kind = static_cast<SkinMotion::Kind>(words.OneOf(MOTIONS));
    if (motion.kind != Pulse && motion.kind != Blink) {
        motion.axis = std::array{RIGHT, UP, FORWARD}[words.OneOf(AXES)];
    }
    motion.amount = motion.kind == Blink ? 0 : words.Number();
    motion.seconds = words.Number();
    // SkinAnimator divides by the seconds.
    if (motion.seconds <= 0) {
        words.Reject("a motion must take some time");
    }
    return motion;
}

ParticleEffect ReadParticles(Words& words) {
    ParticleEffect effect{.radius = {5.6f, 6.6f},
                          .spread = {5, 45},
                          .lifetime = {0.6f, 1.1f},
                          .spin = {-120, 120},
                          .endScale = 0.5f};
    effect.shape = static_cast<ParticleShape>(words.OneOf(SHAPES));
    effect.rate = words.Number();
    // One written number becomes a range around it: a size of 1 gives 0.7 to 1.2.
    effect.size = words.Number() * Vec2(0.7f, 1.2f);
    effect.speed = words.Number() * Vec2(0.6f, 1.2f);
    // Three times the slowest speed: a written speed of 2 gives speeds from 1.2 to 2.4 and a
    // gravity of 3.6.
    effect.gravity = words.Accept("falling") ? 3 * effect.speed.x : 0;
    effect.colors = ReadColors(words);
    return effect;
}

void ReadRing(Draft& draft, Words& words) {
    // A radius of 6.67 gives a scale of 1 and puts the arrow at 8.67 / 10 = 0.867 diameters.
    // Properties apply in the order written, so an "arrow" line changes this offset only when it
    // comes after "ring".
    const float radius = words.Number();
    draft.skin.xpCircleScale = radius / RING_RADIUS;
    draft.skin.triangleDirectionOffset = (radius + ARROW_GAP) / SkinDesign::OPENING;
}

struct Property {
    std::string_view key;
    void (*read)(Draft&, Words&);
};

// Each reader takes just the words it needs, and ReadProperty then ends the line. "video" relies
// on the id, which the heading has already set.
constexpr Property PROPERTIES[] = {
    {"ring", ReadRing},
    {"arrow", [](Draft& d, Words& w) { d.skin.triangleDirectionOffset = w.Number() / SkinDesign::OPENING; }},
    {"turns", [](Draft& d, Words&) { d.skin.enableRotation = true; }},
    {"home", [](Draft& d, Words& w) { d.skin.startRotation.y = w.Number(); }},
    {"owned", [](Draft& d, Words&) { d.skin.isDefaultSkin = true; }},
    {"video", [](Draft& d, Words&) { d.skin.storeID = "skin_" + d.skin.id; }},
    {"listed_achievement", [](Draft& d, Words&) { d.skin.isNewAchievementsFeature = true; }},
    {"extra", [](Draft& d, Words&) { d.skin.isExtraSkin = true; }},
    {"event", [](Draft& d, Words& w) { d.skin.eventName = static_cast<SkinEvent>(w.OneOf(EVENTS)); }},
    {"throat", [](Draft& d, Words& w) { d.design.throat = w.HexColor(); }},
    {"move", [](Draft& d, Words& w) { d.design.motions.push_back(ReadMotion(w)); }},
    {"particles", [](Draft& d, Words& w) { d.design.particles = ReadParticles(w); }},
    {"rainbow", [](Draft& d, Words& w) { d.design.rainbow = ReadColors(w); }},
};

void ReadProperty(Draft& draft, const Outline& line) {
    const auto* property = std::ranges::find(PROPERTIES, line.Key(), &Property::key);
    if (property == std::end(PROPERTIES)) {
        line.Reject("a skin has no '" + line.Key() + "'");
    }
    Words words = line.Arguments();
    property->read(draft, words);
    words.End();
}

Draft ReadHeading(const Outline& line) {
    if (line.Key() != "character" && line.Key() != "plain") {
        line.Reject("expected 'character' or 'plain'");
    }
    const bool isPlain = line.Key() == "plain";
    Words words = line.Arguments();
    Draft draft;
    draft.skin.skinIndex = words.Integer();
    draft.skin.id = words.Word();
    draft.skin.holeName = words.Word();
    draft.skin.mainColor = words.HexColor();
    words.End();
    // SkinParameters turns by default, but a skin of the catalog does so only with a "turns" line.
    draft.skin.enableRotation = false;
    draft.skin.isDefaultSkin = isPlain;
    // A character's model is named after its id, while all plain skins share one model and differ
    // in tint.
    draft.design = isPlain ? SkinDesign::Plain(draft.skin.mainColor) : SkinDesign{"skin_" + draft.skin.id};
    return draft;
}

SkinParameters ReadSkin(const Outline& source) {
    Draft draft = ReadHeading(source);
    for (const Outline& line : source.Children()) {
        ReadProperty(draft, line);
    }
    SkinParameters& skin = draft.skin;
    // Bots are kept from the skins of an event.
    skin.isAvailableForBots = skin.eventName == SkinEvent::None;
    // The icon and the template each keep a copy of the design, so it must be complete by now.
    skin.skinIcon = draft.design.Icon();
    skin.skinTemplate = draft.design.ToTemplate(skin.id);
    skin.FillColorsFromMainColor();
    // FillColorsFromMainColor sets these two colours as well, so the paler ones must be written
    // after it.
    skin.xpCircleColor = Lerp(skin.mainColor, WHITE, RING_PALENESS);
    skin.shadowColor = Lerp(skin.mainColor, WHITE, NAME_PALENESS);
    return skin;
}

} // namespace

SkinCatalog SkinCatalog::Load() {
    return Read(Outline::Load(FILE_NAME));
}

SkinCatalog SkinCatalog::Read(const Outline& file) {
    SkinCatalog catalog;
    for (const Outline& line : file.Children()) {
        const SkinParameters skin = ReadSkin(line);
        // Ownership is kept by index and a character's model is found by id, so neither may
        // repeat, not even between a plain skin and a character.
        if (FindSkin(catalog.skins, &SkinParameters::skinIndex, skin.skinIndex) ||
            FindSkin(catalog.skins, &SkinParameters::id, skin.id)) {
            line.Reject("an earlier skin has this index or id");
        }
        catalog.skins.push_back(skin);
        if (line.Key() == "character") {
            catalog.characters.push_back(skin);
        }
    }
    if (catalog.characters.empty()) {
        file.Reject("there must be at least one character");
    }
    return catalog;
}

} // namespace game
