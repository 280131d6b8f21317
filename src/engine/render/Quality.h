#pragma once

#include "engine/core/Static.h"

#include <array>
#include <string_view>

namespace engine {

struct QualityPreset {
    std::string_view name;
    /// A pixel's samples; 1 leaves edges jagged.
    int samples;
    bool shadows;
    /// Above 1, models turn coarse nearer to the camera.
    float coarseness;
    /// The finest level of detail that is drawn; 0 is a model as written.
    int finestDetail;
};

/// The numbered presets that trade looks for speed, 0 the lowest. The highest is in use at first.
class Quality {
public:
    static constexpr int COUNT = 3;

    static int Level() { return _state->level; }
    /// Clamped to the presets there are.
    static void SetLevel(int level);
    static const QualityPreset& Current() { return _state->presets[Level()]; }
    /// Changes the preset in use.
    static void SetFinestDetail(int detail);

private:
    struct State {
        State();

        int level;
        std::array<QualityPreset, COUNT> presets;
    };

    static inline Static<State> _state;
};

} // namespace engine
