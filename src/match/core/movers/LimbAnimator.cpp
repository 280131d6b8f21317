#include "match/core/movers/LimbAnimator.h"

#include "engine/core/Collections.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "match/core/movers/SplineController.h"

namespace game {

using namespace engine;

namespace {

enum LimbKind { LEG, ARM, WING, HEAD, TAIL, WHEEL };
constexpr std::string_view LIMB_NAMES[] = {"leg", "arm", "wing", "head", "tail", "wheel"};

constexpr float NEAR = 75;
/// Degrees.
constexpr float STRIDE = 34;
/// Radians a second.
constexpr float FLAIL_RATE = 22;

} // namespace

void LimbAnimator::FindLimbs() {
    auto& renderer = *Object().Get<ModelRenderer>();
    _limbs.emplace();
    for (const auto& [name, pivot] : renderer.GetModel().Parts()) {
        const int kind = IndexOf(LIMB_NAMES, [&](std::string_view start) { return name.starts_with(start); });
        if (kind >= 0) {
            _limbs->push_back({renderer.Part(name), kind, pivot});
            _legLength = kind == LEG ? std::max(pivot.y, 0.3f) : _legLength;
        }
    }
    _controller = Object().Get<SplineController>();
    _lag = std::abs(Object().LocalPosition().x * 1.7f + Object().LocalPosition().z * 2.3f);
}

void LimbAnimator::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera || LengthSquared(camera->Object().Position() - Object().Position()) >
                       NEAR * NEAR * Object().LocalScale().y) {
        return;
    }
    if (!_limbs) {
        FindLimbs();
    }
    _distance += _controller ? _controller->Pace() * Time::Delta() / Object().LocalScale().y : 0;
    for (const Limb& limb : *_limbs) {
        limb.object->SetLocalRotation(FromEuler(AnglesOf(limb, Time::Now() + _lag)));
    }
}

Vec3 LimbAnimator::AnglesOf(const Limb& limb, float time) const {
    const float side = limb.pivot.x < 0 ? -1 : 1;
    // Legs that lie diagonally move together.
    const float beat = side * (limb.pivot.z < -0.1f ? -1 : 1);
    const bool flails = _gait == Gait::Flail;
    const float thrash = std::sin(time * FLAIL_RATE);
    const float stride = _gait == Gait::Walk ? STRIDE * std::sin(_distance * 2.8f / _legLength) : 0;
    switch (limb.kind) {
    case LEG:
        return {beat * (flails ? 55 * thrash : stride), 0, 0};
    case ARM:
        if (flails || (_gait == Gait::Wave && side > 0 && std::sin(time * 0.9f) > 0.5f)) {
            return {0, 0, side * (140 + 28 * (flails ? side * thrash : std::sin(time * 9)))};
        }
        return {-side * stride, 0, side * (5 + 3 * std::sin(time * 2))};
    case WING:
        return {0, 0, side * (flails ? 50 * thrash : 12 * std::sin(time * 4))};
    case HEAD:
        return {4 * std::sin(time * 1.3f), flails ? 25 * thrash : 16 * std::sin(time * 0.8f), 0};
    case TAIL:
        return {0, flails ? 35 * thrash : 14 * std::sin(time * 2.6f), 0};
    default:
        return {glm::degrees(_distance / std::max(limb.pivot.y, 0.1f)), 0, 0};
    }
}

} // namespace game
