/*
 * Draws a pulsing red arc around the middle of the HUD, on the side where hunters are. Others add
 * and remove the hunters, and each late update turns their positions relative to the player into
 * one arc with a warning sign at its middle.
 */
#include "match/flow/hud/DangerIndicator.h"

#include "engine/core/Time.h"
#include "foundation/components/MathUtils.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

// In degrees to either side of a hunter, so a single one normally gets an arc of 72.
constexpr float HALF_SWEEP = 36;
constexpr float DIAMETER = 456;
constexpr float THICKNESS = 16;

} // namespace

void DangerIndicator::Build() {
    const Shape ring{.radius = FULLY_ROUND, .ring = THICKNESS, .color = theme::RED.base, .softness = 6};
    _arc = theme::AddImage(*this, "arc", ring).Sized(DIAMETER).Hidden();
    _sign = theme::AddIcon(*_arc, "sign", theme::Emoji("⚠️"), 48);
}

void DangerIndicator::AddTarget(SceneObject& hunter) {
    // A hunter is listed once however often it is added, so one removal is enough.
    if (std::find(_targets.begin(), _targets.end(), &hunter) == _targets.end()) {
        _targets.emplace_back(hunter);
    }
}

void DangerIndicator::RemoveTarget(SceneObject& hunter) {
    std::erase(_targets, &hunter);
}

void DangerIndicator::OnLateUpdate() {
    // ArcAround dereferences each target, so the empty ones have to go first.
    std::erase(_targets, nullptr);
    const Hole* player = BaseGameManager::Instance ? BaseGameManager::Instance->CurrentHole() : nullptr;
    _arc->SetVisible(player && !_targets.empty());
    if (!_arc->Object().IsActiveSelf()) {
        return;
    }
    const auto [from, sweep] = ArcAround(player->Object().Position());
    // The fill takes a share of the full circle: a sweep of 72 is 0.2.
    _arc->Filled(
        {.method = FillMethod::Radial, .amount = sweep / 360, .reversed = true, .startAngle = -from});
    // Swings between 0.5 and 1, nearly twice a second.
    _arc->SetAlpha(0.75f + 0.25f * std::sin(Time::Now() * 12));
    // Halfway along the arc and in the middle of its thickness: (456 - 16) / 2 is 220 from the
    // centre.
    _sign->GetRect().SetAnchoredPosition(MathUtils::FloatToVector2(from + sweep / 2) *
                                         (DIAMETER - THICKNESS) / 2.0f);
}

DangerIndicator::Arc DangerIndicator::ArcAround(Vec3 player) const {
    float low = 360;
    float high = 0;
    for (const auto& hunter : _targets) {
        const Vec3 offset = hunter->Position() - player;
        // Only the ground plane counts; a difference in height does not turn the arc.
        const float angle = MathUtils::Vector2ToAngle({offset.x, offset.z});
        low = std::min(low, MathUtils::ToAngle(angle - HALF_SWEEP));
        high = std::max(high, MathUtils::ToAngle(angle + HALF_SWEEP));
    }
    // One that does not wrap past the top reaches at least to the end of the quarter it starts in.
    const float end = high < low ? high + 360 : std::max(high, std::ceil(low / 90) * 90);
    return {low, end - low};
}

} // namespace game
