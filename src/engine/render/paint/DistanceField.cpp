/*
 * Measures the signed distance from each texel's centre to a filled outline or a stroked line.
 * Approach lowers squared distances segment by segment, and FinishDistances then takes roots,
 * applies the sign from the winding and subtracts the radius. That last step must run exactly
 * once, before fields are combined or encoded.
 */
#include "engine/render/paint/DistanceField.h"

#include <glm/gtc/packing.hpp>

#include <cstring>

namespace engine {
namespace {

// Stays on texels that no segment reaches. It is a square at first, and its root of 1000 is still
// far beyond REACH.
constexpr float FAR = 1e6f;

/// Notes, on each row that the edge crosses, the first texel to its right.
void MarkCrossings(Vec2 from, Vec2 to, IVec2 size, std::vector<int>& crossings) {
    // Takes rows whose centre lies in the half-open span: y from 1 to 3 covers rows 1 and 2. A
    // corner shared by two edges thus counts once, and a level edge has no rows and never divides
    // by zero.
    const int first = std::max(CeilToInt(std::min(from.y, to.y) - 0.5f), 0);
    const int end = std::min(CeilToInt(std::max(from.y, to.y) - 0.5f), size.y);
    for (int row = first; row < end; ++row) {
        const float x = glm::mix(from.x, to.x, (row + 0.5f - from.y) / (to.y - from.y));
        // A crossing left of the grid still counts, from column 0 on; one to the right affects no
        // texel.
        if (const int column = std::max(CeilToInt(x - 0.5f), 0); column < size.x) {
            crossings[row * size.x + column] += to.y > from.y ? 1 : -1;
        }
    }
}

} // namespace

DistanceField::DistanceField(IVec2 size) : _size(size), _distances(size.x * size.y, FAR) {}

DistanceField DistanceField::OfArea(IVec2 size, std::span<const Contour> contours, float radius) {
    DistanceField field(size);
    std::vector<int> crossings(field._distances.size());
    for (const Contour& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Vec2 next = contour[(i + 1) % contour.size()];
            // The radius is subtracted at the end, so the search reaches that much further.
            field.Approach(contour[i], next, REACH + radius);
            MarkCrossings(contour[i], next, size, crossings);
        }
    }
    field.FinishDistances(crossings, radius);
    return field;
}

DistanceField DistanceField::OfStroke(IVec2 size, const Contour& line, float radius) {
    DistanceField field(size);
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The last point is paired with itself, so a line of one point still makes a dot.
        field.Approach(line[i], line[std::min(i + 1, line.size() - 1)], REACH + radius);
    }
    // Without crossings nothing is inside, and only the radius makes distances negative.
    field.FinishDistances(std::vector<int>(field._distances.size()), radius);
    return field;
}

/// Lowers the squared distances of the texels within `reach` of a segment.
void DistanceField::Approach(Vec2 from, Vec2 to, float reach) {
    const IVec2 low = glm::max(IVec2(glm::min(from, to) - reach), 0);
    const IVec2 high = glm::min(IVec2(glm::max(from, to) + reach) + 1, _size);
    const Vec2 along = to - from;
    // Dividing by the squared length makes the dot product below run from 0 to 1 along the
    // segment. The minimum keeps a segment of no length from dividing by zero.
    const Vec2 projector = along / std::max(glm::dot(along, along), 1e-9f);
    for (int row = low.y; row < high.y; ++row) {
        float* distances = &_distances[row * _size.x];
        const float y = row + 0.5f - from.y;
        for (int column = low.x; column < high.x; ++column) {
            const float x = column + 0.5f - from.x;
            const float t = Clamp01(x * projector.x + y * projector.y);
            const float dx = x - along.x * t;
            const float dy = y - along.y * t;
            distances[column] = std::min(distances[column], dx * dx + dy * dy);
        }
    }
}

void DistanceField::FinishDistances(std::span<const int> crossings, float radius) {
    for (int row = 0; row < _size.y; ++row) {
        int winding = 0;
        for (int i = row * _size.x; i < (row + 1) * _size.x; ++i) {
            winding += crossings[i];
            // A distance of 3 with radius 1 becomes 2 outside and -4 inside.
            _distances[i] = std::sqrt(_distances[i]) * (winding == 0 ? 1 : -1) - radius;
        }
    }
}

void DistanceField::Unite(const DistanceField& other) {
    std::ranges::transform(_distances, other._distances, _distances.begin(),
                           [](float own, float added) { return std::min(own, added); });
}

void DistanceField::Cut(const DistanceField& other) {
    // Negating swaps inside and outside: 5 deep in this figure but 2 deep in the removed one gives
    // max(-5, 2), so 2 outside. Both fields must have the same size.
    std::ranges::transform(_distances, other._distances, _distances.begin(),
                           [](float own, float removed) { return std::max(own, -removed); });
}

std::vector<std::uint8_t> DistanceField::Encode() const {
    std::vector<std::uint8_t> bytes(_distances.size() * sizeof(std::uint16_t));
    for (std::size_t i = 0; i < _distances.size(); ++i) {
        // Only distances near the edge matter, so the rest are cut to REACH.
        const std::uint16_t half = glm::packHalf1x16(std::clamp(_distances[i], -REACH, REACH));
        std::memcpy(&bytes[i * sizeof half], &half, sizeof half);
    }
    return bytes;
}

} // namespace engine
