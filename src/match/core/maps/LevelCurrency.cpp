/*
 * Thins out a map's coins and gems at the start of a match and keeps their looks in motion.
 * Refresh has to list the container's children before OnCreate calls Offer, which works on that
 * list alone. The configuration and the player's game count decide whether there is a share to
 * offer at all.
 */
#include "match/core/maps/LevelCurrency.h"

#include "engine/core/Collections.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/services/ServiceLocator.h"

namespace game {

using namespace engine;

namespace {

constexpr float COIN_TURN_SECONDS = 1;
constexpr float GEM_TURN_SECONDS = 6;
constexpr float GEM_BOB_SECONDS = 3;

// Each loop adds its turn to the last, and the linear ease keeps the speed even where loops meet.
void Spin(SceneObject& object, float degrees, float seconds) {
    Tween::LocalRotate(object, UP * degrees, seconds)
        .Relative()
        .Eased(Ease::Linear)
        .Loops(FOREVER, Loop::Incremental);
}

} // namespace

void LevelPickupsController::Refresh() {
    const std::vector<SceneObject*> children = Object().Children();
    _pickups.assign(children.begin(), children.end());
    Log::Debug("Refreshed");
}

void LevelPickupsController::Offer(std::optional<float> share) {
    if (!share) {
        Object().SetActive(false);
        return;
    }
    Shuffle(_pickups);
    // Rounds down: of 10 pickups, a share of 0.35 keeps 3 and switches off the first 7 of the
    // shuffled list.
    const int keep = static_cast<int>(Clamp01(*share) * CountOf(_pickups));
    for (int i = 0; i < CountOf(_pickups) - keep; ++i) {
        _pickups[i]->SetActive(false);
    }
}

void LevelCoinsController::OnCreate() {
    const float share = Configs().currencyV2Config.activeCoinsPercentage;
    Offer(FeatureManager::Config().CurrencyV2 ? std::optional(share) : std::nullopt);
}

void LevelGemsController::OnCreate() {
    const WorldsShopConfig& shop = Configs().worldsShopConfig;
    const int games = ServiceLocator::GetGameCount();
    // Both thresholds must be met, so the later one decides: with 3 and 5, gems appear from the
    // fifth game on.
    const bool unlocked = Configs().rebornMissionsConfig.Version == 1 &&
                          FeatureManager::Config().WorldsShop && games >= shop.FirstTimeAppearance &&
                          shop.FirstGemsAppearance <= games;
    Offer(unlocked ? std::optional(shop.ActiveGemsPercentage) : std::nullopt);
}

void PickableCurrencyAnimation::OnStart() {
    Tween::KillAll(Object());
    Spin(Object(), -360, COIN_TURN_SECONDS);
}

void InGameGemAnimation::OnStart() {
    Spin(Object(), 360, GEM_TURN_SECONDS);
    // Sinks for 3 seconds and climbs back for 3, so one bob lasts as long as one turn.
    Tween::LocalMoveY(Object(), -BOB, GEM_BOB_SECONDS)
        .Relative()
        .Eased(Ease::Linear)
        .Loops(FOREVER, Loop::Yoyo);
}

} // namespace game
