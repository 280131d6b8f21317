/*
 * Starts the game by a race between the SDK's finished event and a timer. Whichever comes first
 * calls off the other, and both routes end in OpenHome, which announces the settled items before
 * asking for the scene.
 */
#include "foundation/boot/ABTestLoader.h"

#include "foundation/features/OptimizationHelper.h"
#include "foundation/persistence/BinaryPrefs.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/services/ServiceLocator.h"
#include "host/sdk/Toruvan.h"

namespace game {

namespace {

constexpr float DEFAULT_START_DELAY = 3.1f;
constexpr int HOME_SCENE = 1;
constexpr int HOME_V2_SCENE = 2;

} // namespace

void ABTestLoader::OnCreate() {
    if (Instance() == this) {
        Object().KeepAcrossScenes();
    }
    _fallback = StartRoutine(DefaultLoad());
    Toruvan::SubscribeOnInitFinishedEvent(this, [this] { OnToruvanInitFinished(); });
}

void ABTestLoader::OnToruvanInitFinished() {
    // Stopped first, or the timer could still run out and open the home again.
    _fallback.Stop();
    LoadAllConfigs();
    BinaryPrefs::SetInt(CONFIGS_LOADED_KEY, LOADED_FRESH);
    postConfigAction.Fire();
    OpenHome();
}

void ABTestLoader::OpenHome() {
    Settled.Fire();
    SceneLoader::LoadScene(OptimizationHelper::IsMainMenuV2Enabled() ? HOME_V2_SCENE : HOME_SCENE);
}

engine::Routine ABTestLoader::DefaultLoad() {
    co_await engine::RealSeconds(DEFAULT_START_DELAY);
    Toruvan::UnSubscribeOnInitFinishedEvent(this);
    // Without a cache the items stay as they are and the key keeps its earlier value.
    if (DalvunaManager::HasCache()) {
        LoadAllConfigs();
        BinaryPrefs::SetInt(CONFIGS_LOADED_KEY, LOADED_FROM_CACHE);
    }
    OpenHome();
}

void ABTestLoader::LoadAllConfigs() {
    // Named by hand because the loop does not reach this item, which would otherwise be warned of.
    std::vector<std::string_view> known{engine::NAME_OF<FlightModeConfig>};
    engine::ForEachMember<ConfigItems>(*this, [&known]<class Item>(std::string_view, Item& item) {
        item = Toruvan::GetItemOrDefault<Item>();
        known.push_back(engine::NAME_OF<Item>);
    });
    DalvunaManager::WarnOfItemsOtherThan(known);
    // These fix-ups must follow the loop, which replaces whole items and would undo them.
    gameDurationConfig.KeepUsable();
    catchUpConfig.SetMultiplier();
    ServiceLocator::InitializeInactivityController(inactivityScreenConfig);
    ServiceLocator::ScheduleLocalNotifications();
}

} // namespace game
