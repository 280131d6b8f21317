#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

#include <cstdint>

namespace engine {

/// A small seeded generator (PCG32) that gives the same draws on every platform.
class Generator {
public:
    explicit Generator(std::uint64_t seed);

    std::uint32_t Next();
    /// In [0, 1].
    float Value();
    /// In [min, max]; the bounds may come in either order.
    float Range(float min, float max);
    /// In [min, max): the top is excluded. `min` when the two are equal; (max, min] when they are swapped.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

/// The game's one source of chance. Whatever is only for show and may be skipped when nothing is drawn
/// (particles) uses a Generator of its own, so that drawing never changes a match.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    static Generator& Shared() { return Get()._generator; }
    static float Value() { return Shared().Value(); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static int Range(int min, int max) { return Shared().Range(min, max); }

private:
    Generator _generator;
};

} // namespace engine
