/*
 * Steps a 64-bit linear congruential state and scrambles each old state into 32 output bits.
 * Floats, integers and points are all built on Next(), so the number and order of draws decide
 * every later result.
 */
#include "engine/core/Random.h"

#include <bit>
#include <utility>

namespace engine {
namespace {

constexpr std::uint64_t MULTIPLIER = 6364136223846793005ULL;
constexpr std::uint64_t INCREMENT = 1442695040888963407ULL;

template <class V>
V InsideUnitBall(Generator& generator) {
    V point;
    // Draws again while the point lies outside the unit ball, so one call uses a varying number of
    // draws.
    do {
        for (int axis = 0; axis < V::length(); ++axis) {
            point[axis] = generator.Range(-1.0f, 1.0f);
        }
    } while (glm::dot(point, point) > 1);
    return point;
}

} // namespace

Generator::Generator(std::uint64_t seed) : _state(seed + INCREMENT) {
    Next();
}

std::uint32_t Generator::Next() {
    const std::uint64_t state = std::exchange(_state, _state * MULTIPLIER + INCREMENT);
    return std::rotr(static_cast<std::uint32_t>(((state >> 18) ^ state) >> 27),
                     static_cast<int>(state >> 59));
}

float Generator::Value() {
    return static_cast<float>(Next() >> 8) / 0xFFFFFF;
}

float Generator::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Generator::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Takes the high half of a 64-bit product, so step stays below the span: a draw of 0x80000000
    // with bounds 0 and 10 gives 5.
    const auto step = static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - step : min + step);
}

Vec2 Generator::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

} // namespace engine
