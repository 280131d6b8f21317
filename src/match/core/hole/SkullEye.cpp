/*
 * Builds a skull with two eyes and aims it, with a ribbon from each eye, at a target. Enable sets
 * the target and starts the routine that lights the eyes, OnLateUpdate follows the target for as
 * long as there is one, and Disable returns everything to the dark state in which Build leaves it.
 */
#include "match/core/hole/SkullEye.h"

#include "engine/render/ModelRenderer.h"
#include "engine/render/effects/Ribbon.h"
#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;

namespace {

constexpr std::array<Vec3, 2> EYE_PLACES{{{-0.22f, 0.25f, 0.4f}, {0.22f, 0.25f, 0.4f}}};
constexpr Color LASER = Color::Hex(0xFF2A3C);
/// In the skull's own units.
constexpr float LASER_WIDTH = 0.11f;
constexpr Material NO_SHADOW{.castsShadow = false};

} // namespace

void SkullEye::Build() {
    _head = Object().AddChild<ModelRenderer>("Head", "hole_skull", NO_SHADOW).Object();
    for (const Vec3& place : EYE_PLACES) {
        SceneObject& glow = _head->AddChild<ModelRenderer>("Eye", "hole_skull_eye", NO_SHADOW).Object();
        glow.SetLocalPosition(place);
        _eyes.push_back(
            {glow, glow.Add<Ribbon>(RibbonStyle{.startColor = LASER, .endColor = LASER.WithAlpha(0.55f)})});
    }
    Disable();
}

void SkullEye::Enable(SceneObject& target) {
    _target = target;
    // A call while the eyes are lighting up changes only the target and does not start the
    // sequence over.
    if (!_lighting.IsRunning()) {
        _lighting = StartRoutine(LightUp());
    }
}

void SkullEye::Disable() {
    // Stopped first, or the routine could light an eye after the loop below has put it out.
    _lighting.Stop();
    _target = nullptr;
    for (const Eye& eye : _eyes) {
        eye.laser->SetEnabled(false);
        eye.glow->SetActive(false);
    }
}

// The eyes come on at 0.3 and 0.4 seconds, and both lasers at 0.5.
Routine SkullEye::LightUp() {
    co_await Seconds(0.3f);
    for (const Eye& eye : _eyes) {
        eye.glow->SetActive(true);
        co_await Seconds(0.1f);
    }
    for (const Eye& eye : _eyes) {
        eye.laser->SetEnabled(true);
    }
}

void SkullEye::OnLateUpdate() {
    if (!_target) {
        return;
    }
    const Vec3 prey = _target->Position();
    // Aims at the head's own height, so that the skull turns but never tips.
    _head->LookAt({prey.x, _head->Position().y, prey.z});
    for (const Eye& eye : _eyes) {
        eye.laser->points = {eye.glow->Position(), prey};
        // The ribbon's points are in world space, so its width needs the head's scale: 0.22 at a
        // scale of 2.
        eye.laser->style.startWidth = eye.laser->style.endWidth = LASER_WIDTH * _head->WorldScale().x;
    }
}

} // namespace game
