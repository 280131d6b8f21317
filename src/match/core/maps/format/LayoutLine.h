#pragma once

#include "match/core/maps/format/Pattern.h"

namespace game {

/// One line of a layout, a block or a diorama, taken apart.
struct LayoutLine {
    enum class Subject { Things, Area, Band, Checker, Road, Wall, Spot, Path };

    /// A kind, or else lines to place as one.
    struct Choice {
        std::shared_ptr<const Kind> kind;
        const engine::Outline* block = nullptr;
    };
    struct Edge {
        float width;
        engine::Color color;
    };

    LayoutLine(const engine::Outline& outline, MapSource& source);

    /// Each copy of its block draws differently.
    engine::Generator ChanceAt(const engine::Mat4& blockPose) const;

    const engine::Outline* text;
    /// Made from its words, so that changing one line leaves the chances of all others as they were.
    std::uint64_t seed = 0;
    Subject subject = Subject::Things;
    Pattern pattern;

    /// For a spawn point, what goes around it.
    std::vector<Choice> choices;
    bool takesTurns = false;
    /// The kinds are drawn again at the start of every match.
    bool anew = false;
    std::vector<engine::Color> tints;
    bool stacks = false;
    bool scenery = false;
    bool decal = false;
    MapVariant variant = MapVariant::Always;

    Contour figure;
    float width = 0;
    engine::Vec2 cell{0};
    std::vector<engine::Color> colors;
    std::vector<Edge> edges;
    /// The lengths of a dash and of the gap after it.
    std::optional<engine::Vec2> dash;
    float walk = 2.5f;
    bool plain = false;
    bool over = false;
    bool clear = false;
    bool ripples = false;

    Spot spot;
    std::string pathName;

    // What it asks of the room that it seeks.
    float gap = 0.3f;
    float apart = 0;
    float beyond = 0;
    std::vector<engine::Color> on;

private:
    bool ReadGround(engine::Words& words, const MapSource& source);
    bool ReadGuide(engine::Words& words, MapSource& source);
    void ReadChoices(const std::string& names, MapSource& source);
    bool ReadFlag(engine::Words& words);
    bool ReadLook(engine::Words& words, const MapSource& source);
    bool ReadRoom(engine::Words& words, const MapSource& source);
    void ReadColor(engine::Words& words, const MapSource& source);
    void Validate() const;
};

} // namespace game
