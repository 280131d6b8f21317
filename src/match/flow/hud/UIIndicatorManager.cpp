/*
 * Shares out the screen around the holes on each late update, first come, first served, through
 * the one list `_takenAreas`. Fixed widgets and crowns claim their room first, then the player's
 * name, the floating texts, the edge markers and last the rivals' names, so whatever comes later
 * gives way. The other methods register what takes part: widgets to keep clear, the floating
 * texts, markers and danger targets.
 */
#include "match/flow/hud/UIIndicatorManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/features/OptimizationHelper.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/ports/MapMissionsPort.h"
#include "match/flow/hud/DangerIndicator.h"
#include "match/flow/hud/HoleOnScreen.h"
#include "match/flow/hud/UIFloatingText.h"
#include "match/flow/hud/UIHoleNames.h"
#include "match/flow/hud/UIIndicator.h"

namespace game {

using namespace engine;

void UIIndicatorManager::Build() {
    _dangerIndicator = Object().AddChild<DangerIndicator>("danger").Fill();
    _names = Object().AddChild<UIHoleNames>("names").Fill();
}

void UIIndicatorManager::SetFloatingText(UIFloatingText& texts) {
    _floatingText = texts;
}

void UIIndicatorManager::KeepClear(ui::Rect& widget) {
    _keptClear.emplace_back(widget);
}

void UIIndicatorManager::OnLateUpdate() {
    // The steps below dereference the main camera without a check of their own.
    if (!Camera::Main()) {
        return;
    }
    _takenAreas.clear();
    ClaimFixedRoom();
    ArrangeAroundPlayer();
    for (const auto& indicator : _indicators) {
        // This order matters: UpdatePosition sets the marker's spot on the edge and the direction
        // that FindRoom slides it in. A marker hidden by the first call claims nothing in the
        // second.
        indicator->UpdatePosition();
        indicator->FindRoom(_takenAreas);
    }
    _names->ArrangeRivals(_takenAreas);
}

void UIIndicatorManager::OnDisable() {
    if (_names) {
        _names->HideAll();
    }
}

void UIIndicatorManager::ClaimFixedRoom() {
    // Asked afresh on each update, so a widget that is inactive or faded to zero gives up its room
    // and claims it again once it shows.
    for (const auto& widget : _keptClear) {
        const auto* group = widget ? widget->Object().Get<ui::CanvasGroup>() : nullptr;
        if (widget && widget->Object().IsActive() && (!group || group->Alpha() > 0)) {
            _takenAreas.push_back(widget->ShownArea());
        }
    }
    for (const auto& hole :
         BaseGameManager::Instance ? BaseGameManager::Instance->CurrentHoles() : BaseGameManager::Holes{}) {
        const auto shape = hole ? HoleOnScreen::Of(*hole, *Camera::Main()) : std::nullopt;
        if (shape && shape->crown) {
            _takenAreas.push_back(*shape->crown);
        }
    }
}

void UIIndicatorManager::ArrangeAroundPlayer() {
    const std::optional<ui::Area> name = _names->ArrangePlayer(_takenAreas);
    Hole* player = BaseGameManager::Instance ? BaseGameManager::Instance->CurrentHole() : nullptr;
    const auto shape = player ? HoleOnScreen::Of(*player, *Camera::Main()) : std::nullopt;
    if (_floatingText && shape) {
        // The texts start above the higher of the name and the hole's top. With the top at 300, a
        // name that reaches 330 gives 330; one placed under the hole, reaching 180, gives 300, as
        // does a hidden name.
        _floatingText->Follow(*shape, name ? std::max(name->max.y, shape->Top()) : shape->Top(), _takenAreas);
        _floatingText->ClaimRoom(_takenAreas);
    }
}

UIIndicator& UIIndicatorManager::AddMarker() {
    return *_indicators.emplace_back(Object().AddChild<UIIndicator>("marker"));
}

void UIIndicatorManager::AddIndicator(Hole& target) {
    AddMarker().SetTarget(target);
    // This switches the whole manager, names included, not just the new marker. It goes off only
    // when the match has not started and Missions2 is enabled.
    SetEnabled(BaseGameManager::Instance->HasGameStarted() || !OptimizationHelper::IsMissions2Enabled());
}

UIIndicator& UIIndicatorManager::AddPowerupIndicator(SceneObject& powerup) {
    UIIndicator& marker = AddMarker();
    marker.SetPowerupTarget(powerup);
    return marker;
}

void UIIndicatorManager::AddIndicatorForMission() {
    if (!OptimizationHelper::IsMissions2Enabled()) {
        return;
    }
    const MissionLandmark landmark = MapMissionsPort::Get().GetSpecificLandmark();
    if (landmark.tag == UniqueObject::None) {
        return;
    }
    if (FallingObjectBehaviour* object = GetUniquieObject(landmark.tag)) {
        // The marker is added only once the object is found, so a missing landmark leaves no
        // marker without a target.
        AddMarker().SetTarget(landmark.name, *object);
    }
}

// Returns the first match in the list's order, or null when no object with the tag is left
// undestroyed.
FallingObjectBehaviour* UIIndicatorManager::GetUniquieObject(UniqueObject objectTag) {
    for (const auto& object : BaseGameManager::Instance->CurrentFallingObjects()) {
        if (object && !object->IsDestroyed() && object->FallingObject().UniqueObjectTag() == objectTag) {
            return object.Get();
        }
    }
    return nullptr;
}

// Targets are told apart by the hole's scene object, so removal needs the same hole that was
// added.
void UIIndicatorManager::AddDangerIndicator(Hole& hunter) {
    _dangerIndicator->AddTarget(hunter.Object());
}

void UIIndicatorManager::RemoveDangerIndicator(Hole& hunter) {
    _dangerIndicator->RemoveTarget(hunter.Object());
}

} // namespace game
