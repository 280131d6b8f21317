/*
 * Decides at the start of a level whether pickups appear, places them, and with enhanced
 * visibility keeps a HUD indicator on the nearest. A level without pickups moves the saved
 * countdown on by one instead, provided the upgrade feature is on. Spawning is a routine that
 * waits for the player's hole, places the pickups and then retargets the indicator. Placing and
 * retargeting share one list, which the search for the nearest pickup also prunes.
 */
#include "progression/powerups/PowerupsSpawner.h"

#include "engine/core/Collections.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/maps/Map.h"
#include "match/flow/defaultgame/UIManager.h"
#include "match/flow/hud/UIIndicator.h"
#include "match/flow/hud/UIIndicatorManager.h"
#include "progression/powerups/InGamePickablePowerup.h"
#include "progression/powerups/UpgradablePowerupsController.h"

namespace game {

using namespace engine;

namespace {

/// Spreads several pickups over the map, as long as the number of places is no multiple of it.
constexpr int STRIDE = 3;
constexpr float RETARGET_SECONDS = 1;

Hole* Player() {
    return BaseGameManager::Instance ? BaseGameManager::Instance->CurrentHole() : nullptr;
}

} // namespace

void PowerupsSpawner::AddTo(Map& map) {
    map.Markers(MarkerSet::Powerups).Add<PowerupsSpawner>();
}

void PowerupsSpawner::OnStart() {
    if (UpgradablePowerupsController::IsUpgradablePowerupLevel()) {
        StartRoutine(Spawn());
    } else if (OptimizationHelper::IsUpgradablePowerupsEnabled()) {
        UpgradablePowerupsController::UpdateUpgradablePowerupSpawnCounter();
    }
}

Routine PowerupsSpawner::Spawn() {
    // NearestPickup measures from the player's hole, so nothing is placed before there is one.
    co_await Until(Player);
    if (Object().ChildCount() == 0 || InGamePickablePowerup::Candidates().empty()) {
        co_return;
    }
    const UpgradablePowerupsConfig& config = Configs().upgradablePowerupsConfig;
    // The return above leaves at least one place, which the clamp needs as its upper bound. With 3
    // places, a configured 5 gives 3 and a configured 0 gives 1.
    Place(config.EnhanceVisibility
              ? std::clamp(config.EnhanceVisibilityPowerupsCont, 1, Object().ChildCount())
              : 1);
    if (config.EnhanceVisibility && defaultgame::UIManager::Instance) {
        co_await UpdateIndicator();
    }
}

void PowerupsSpawner::Place(int count) {
    const std::vector<PowerUpType> candidates = InGamePickablePowerup::Candidates();
    const std::vector<SceneObject*> points = Object().Children();
    const int first = Random::Range(0, CountOf(points));
    for (int i = 0; i < count; ++i) {
        // With 7 places and a start of 5, three pickups take the looped indices 5, 8 and 11, which
        // are places 5, 1 and 4.
        SceneObject& point = *GetLooped(points, first + i * STRIDE);
        _list.emplace_back(point.AddChild<InGamePickablePowerup>("powerup_pickup", GetRandom(candidates)));
    }
}

Routine PowerupsSpawner::UpdateIndicator() {
    const Ref<UIIndicator> indicator =
        defaultgame::UIManager::Instance->IndicatorsComponent().AddPowerupIndicator(*NearestPickup());
    // It hides by itself once its target has been swallowed.
    while (indicator && NearestPickup()) {
        indicator->SetPowerupTarget(*NearestPickup());
        co_await Seconds(RETARGET_SECONDS);
    }
}

SceneObject* PowerupsSpawner::NearestPickup() {
    // Pickups that are gone leave the list first, so the loop in UpdateIndicator ends when none
    // remains.
    std::erase_if(_list,
                  [](const auto& pickup) { return !pickup || !pickup->IsRunning() || pickup->IsEaten(); });
    // Squared lengths sort like the lengths themselves, without a root.
    const auto nearest = std::ranges::min_element(_list, {}, [](const auto& pickup) {
        return LengthSquared(pickup->Object().Position() - Player()->Object().Position());
    });
    return nearest == _list.end() ? nullptr : &(*nearest)->Object();
}

} // namespace game
