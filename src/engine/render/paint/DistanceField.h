#pragma once

#include "engine/text/Fonts.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// For each texel of a grid, bottom row first, how far its centre lies outside a figure; negative inside.
/// All lengths are in texels.
class DistanceField {
public:
    /// How far from the edge distances are kept.
    static constexpr float REACH = 16;

    /// Of no figure at all.
    explicit DistanceField(IVec2 size);
    /// Of polygons filled by the non-zero rule, and grown by `radius`.
    static DistanceField OfArea(IVec2 size, std::span<const Contour> contours, float radius = 0);
    /// Of an open line drawn with a round pen.
    static DistanceField OfStroke(IVec2 size, const Contour& line, float radius);

    void Unite(const DistanceField& other);
    void Cut(const DistanceField& other);

    float At(IVec2 texel) const { return _distances[texel.y * _size.x + texel.x]; }
    /// As PixelFormat::Half. With a byte a texel, the edges of very large letters would be ragged.
    std::vector<std::uint8_t> Encode() const;

private:
    void Approach(Vec2 from, Vec2 to, float reach);
    void FinishDistances(std::span<const int> crossings, float radius);

    IVec2 _size;
    std::vector<float> _distances;
};

} // namespace engine
