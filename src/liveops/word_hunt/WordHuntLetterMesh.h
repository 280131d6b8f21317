#pragma once

#include "engine/core/Color.h"
#include "engine/render/model/Model.h"

#include <string>
#include <vector>

namespace game {

/// A toy letter made from a glyph of the game's font: its outline cut out of a slab that lies flat, its face
/// turned up and its top reading away from the viewer (along +z), with a bevelled rim round its face and
/// darker sides. Lengths are in font sizes: a capital stands about 0.7 tall.
class WordHuntLetterMesh {
public:
    static constexpr float THICKNESS = 0.12f;
    static constexpr float BEVEL = 0.03f;

    /// From a glyph's contours, filled by the non-zero rule; empty for a glyph without any.
    static engine::SharedModel Build(const std::vector<std::vector<engine::Vec2>>& glyph, engine::Color color,
                                     std::string name);

    /// Polygons filled by the non-zero rule, each outer one with the holes inside it joined to it by a seam,
    /// so that a single polygon with no hole remains for each. In the plane, in the outline's units.
    static std::vector<std::vector<engine::Vec2>>
    JoinHoles(const std::vector<std::vector<engine::Vec2>>& contours);
    /// Each contour moved towards the filled side by `distance`.
    static std::vector<engine::Vec2> Inset(const std::vector<engine::Vec2>& contour, float distance,
                                           float fillSide);
};

} // namespace game
