#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// The twinkles over the home hole that hint at a belly worth a look.
class BellyParticles : public engine::Component {
public:
    static inline engine::Ref<BellyParticles> Instance;

    explicit BellyParticles(engine::ParticleEmitter& effect);

    /// On while the belly is there to be opened.
    void ShowParticles();

    engine::Ref<engine::ParticleEmitter> content;

private:
    void Build() override;
};

} // namespace game
