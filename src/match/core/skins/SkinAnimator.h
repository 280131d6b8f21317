#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class ModelRenderer;
}

namespace game {

/// An endless movement of a model's part and of its copies.
struct SkinMotion {
    enum class Kind { Spin, Swing, Slide, Stretch, Pulse, Blink };

    Kind kind = Kind::Spin;
    std::string part;
    engine::Vec3 axis = engine::UP;
    /// Degrees, the model's units or a share of the part's size, as suits the kind.
    float amount = 0;
    /// For one round.
    float seconds = 1;
};

/// Brings the parts of a skin to life.
class SkinAnimator : public engine::Component {
public:
    /// Throws AssetError when the model has no such part.
    void Play(engine::ModelRenderer& renderer, const SkinMotion& motion);

private:
    struct Track {
        SkinMotion motion;
        engine::Ref<engine::SceneObject> part;
        engine::Vec3 pivot;
        /// In rounds.
        float lead = 0;
    };

    void OnUpdate() override;
    static void Pose(const Track& track, float phase);

    std::vector<Track> _tracks;
    float _elapsed = 0;
};

} // namespace game
