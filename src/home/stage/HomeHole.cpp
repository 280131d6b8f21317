/*
 * Builds the home's hole and dresses it in a skin. Under one mouth object lie the opening and the
 * container that SetSkin fills, so a scale on the mouth changes both together. _currentSkin is
 * empty until the first SetSkin, and the methods that may run before it test for that.
 */
#include "home/stage/HomeHole.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/Opening.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "home/stage/SnackDropper.h"
#include "match/core/skins/Skin.h"
#include "match/core/skins/SkinParameters.h"

namespace game {

using namespace engine;

namespace {

constexpr float SKIN_SIZE = 0.15f;
constexpr float SLIDE_SECONDS = 0.2f;

ParticleEffect Twinkles() {
    return {.rate = 4,
            .radius = {0.5f, 2.2f},
            .spread = {0, 12},
            .speed = {1.2f, 2.2f},
            .lifetime = {1.2f, 2},
            .spin = {-90, 90},
            .shape = ParticleShape::Star,
            .size = {0.3f, 0.55f},
            .colors = {WHITE, Color::Hex(0xFFE680)}};
}

} // namespace

void HomeHole::Build() {
    SceneObject& mouth = Object().CreateChild("Mouth");
    _cylinder = mouth.AddChild<Opening>("Cylinder", DIAMETER / 2).Object();
    _skinContainer = mouth.CreateChild("Skin");
    _skinContainer->SetLocalScale({DIAMETER, 1, DIAMETER});
    _bellyParticles = Object().AddChild<ParticleEmitter>("BellyParticles", Twinkles()).Object();
    // As a child of the particles' object, the dropper is switched on and off with them by
    // DisplayWithAnimation.
    _bellyParticles->AddChild<SnackDropper>("Snacks", mouth);
}

void HomeHole::SetSkin(const SkinParameters& skin) {
    if (_currentSkin) {
        // Hidden before it is destroyed, so that the old skin is not seen together with the new
        // one.
        _currentSkin->Object().SetActive(false);
        _currentSkin->Object().Destroy();
    }
    Log::Info("SetSkin 1");
    Log::Info("SetSkin 2 {}", skin.id);
    _currentSkin = skin.skinTemplate.make(*_skinContainer);
    _currentSkin->SetSize(SKIN_SIZE);
    _cylinder->Get<Opening>()->lining = _currentSkin->lining;
    _currentSkin->Object().SetLocalRotation(FromEuler(skin.startRotation));
}

void HomeHole::DisplayWithAnimation(bool state) {
    Tween::KillAll(Object());
    // Hiding goes to UP, which is (0, 1, 0): the hole closes to nothing across while its height
    // stays. Showing grows all three axes from 0.
    Tween::Scale(Object(), state ? Vec3(1) : UP, SLIDE_SECONDS).From(state ? 0 : 1);
    _bellyParticles->SetActive(state);
}

void HomeHole::PlaySkinFX() {
    if (_currentSkin) {
        _currentSkin->PlayFX();
    }
}

void HomeHole::StopSkinFX() {
    if (_currentSkin) {
        _currentSkin->StopFX();
    }
}

void HomeHole::SetStateCylinder(bool state) {
    if (_currentSkin && _currentSkin->Object().ChildCount() > 1) {
        _currentSkin->Object().Child(1).SetActive(state);
    }
    _cylinder->SetActive(state);
}

} // namespace game
