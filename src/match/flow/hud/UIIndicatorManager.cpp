#include "match/flow/hud/UIIndicatorManager.h"

#include "engine/render/Camera.h"
#include "foundation/features/OptimizationHelper.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/ports/MapMissionsPort.h"
#include "match/flow/hud/DangerIndicator.h"
#include "match/flow/hud/UIIndicator.h"

namespace game {

using namespace engine;

void UIIndicatorManager::Build() {
    _dangerIndicator = Object().AddChild<DangerIndicator>("danger").Fill();
}

void UIIndicatorManager::OnLateUpdate() {
    if (!Camera::Main()) {
        return;
    }
    _takenAreas.clear();
    for (const auto& indicator : _indicators) {
        indicator->UpdatePosition();
        indicator->ClaimRoomForArrow(_takenAreas);
    }
    // The marker in front chooses first, or it would seem to bear the name of one that it covers.
    for (auto indicator = _indicators.rbegin(); indicator != _indicators.rend(); ++indicator) {
        (*indicator)->ClaimRoomForName(_takenAreas);
    }
}

UIIndicator& UIIndicatorManager::AddMarker() {
    return *_indicators.emplace_back(Object().AddChild<UIIndicator>("marker"));
}

void UIIndicatorManager::AddIndicator(Hole& target) {
    AddMarker().SetTarget(target);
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
        AddMarker().SetTarget(landmark.name, *object);
    }
}

FallingObjectBehaviour* UIIndicatorManager::GetUniquieObject(UniqueObject objectTag) {
    for (const auto& object : BaseGameManager::Instance->CurrentFallingObjects()) {
        if (object && !object->IsDestroyed() && object->FallingObject().UniqueObjectTag() == objectTag) {
            return object.Get();
        }
    }
    return nullptr;
}

void UIIndicatorManager::AddDangerIndicator(Hole& hunter) {
    _dangerIndicator->AddTarget(hunter.Object());
}

void UIIndicatorManager::RemoveDangerIndicator(Hole& hunter) {
    _dangerIndicator->RemoveTarget(hunter.Object());
}

} // namespace game
