#include "liveops/belly/BellyParticles.h"

#include "engine/render/effects/ParticleEmitter.h"
#include "liveops/belly/CameraRig.h"

namespace game {

using namespace engine;

BellyParticles::BellyParticles(ParticleEmitter& effect) : content(&effect) {}

void BellyParticles::Build() {
    Instance = this;
    // The home shows and hides the hole with its emitter; only the belly starts it.
    content->effect.playsOnEnable = false;
    content->Stop();
    content->Clear();
}

void BellyParticles::ShowParticles() {
    if (CameraRig::IsAvailable()) {
        content->Play();
    }
}

} // namespace game
