/*
 * Fills the boot scene with managers and controllers that the rest of the game relies on, and sets
 * up what follows once the remote configuration is there. BuildBootScene adds them one by one
 * under the root, with the configuration's loader after those that it affects. When the loader has
 * settled, the last mode is restored and the ranks, crowns and daily missions are initialized.
 * Objects that must outlive the scene are marked as they are added. The developer option brings in
 * the debug tools.
 */
#include "app/scenes/Scenes.h"

#include "app/Options.h"
#include "engine/scene/World.h"
#include "foundation/ads/AdManager.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/boot/ABTestController.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/country/CountryCodeProvider.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/debug/FeaturesDebugPanelView.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/names/RandomizePseudo.h"
#include "foundation/notifications/LocalNotificationManager.h"
#include "foundation/notifications/LocalNotificationManagerV2.h"
#include "foundation/offline/FlightModeController.h"
#include "foundation/quality/QualityController.h"
#include "foundation/quality/SimpleQualityControl.h"
#include "foundation/scenes/SceneLoaderAnalytics.h"
#include "foundation/screen/DontDestroyCanvas.h"
#include "foundation/services/App.h"
#include "foundation/services/DebugManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/GameStateController.h"
#include "foundation/triggers/TriggerManager.h"
#include "foundation/wallet/CurrencyV2Panel.h"
#include "home/inactivity/InactivityScreenController.h"
#include "home/windows/WindowsManager.h"
#include "liveops/chest_room/ChestroomController.h"
#include "match/core/maps/MapCatalog.h"
#include "match/core/powerups/PowerUpManager.h"
#include "match/core/skins/SkinCatalog.h"
#include "match/core/skins/SkinManager.h"
#include "match/flow/multiplayer/ImprovedFakeMultiplayerController.h"
#include "platform_bridge/SDKManager.h"
#include "platform_bridge/SceneEvents.h"
#include "platform_bridge/ads/BannerController.h"
#include "platform_bridge/tickets/TicketsBalanceViewController.h"
#include "platform_bridge/tickets/TicketsSpendAnimator.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/characters/CharactersController.h"
#include "progression/daily_missions/DailyMissionsController.h"
#include "progression/ranks/RankManager.h"
#include "progression/star_road/CrownsController.h"
#include "progression/store/StorePopupController.h"
#include "ui_toolkit/ToastController.h"

namespace game {
namespace {

/// Smooth steering matters more than smooth edges, and the verdict has to take in a whole match.
constexpr SimpleQualityControlConfig QUALITY_CONTROL{.ReduceTargetFrameRateBeforeQuality = false,
                                                     .AtStart_CheckEvery = 4,
                                                     .StayOnTheMostUsedQualitySettingsAfter = 180};

// Loads the catalog once and splits it between two owners. Each list is moved out, so `catalog`
// must not be read for it afterwards.
void AddLooks(engine::SceneObject& root) {
    SkinCatalog catalog = SkinCatalog::Load();
    // AddChild gives the component, while being kept across scenes is a matter of its object,
    // hence the step through Object().
    root.AddChild<SkinManager>("SkinManager", std::move(catalog.skins)).Object().KeepAcrossScenes();
    root.AddChild<CharactersController>("CharactersController", std::move(catalog.characters));
}

/// The windows that the scenes' holders make on demand.
WindowsPrefabsContainer WindowPrefabs() {
    // Nothing is built here. An entry gives the window's type, the kind of holder it goes into and
    // a function that makes it as a child of the holder passed in, so the popup belongs to that
    // holder. A further window needs an entry of its own.
    return WindowsPrefabsContainer(
        {{WindowType::Store, HolderType::Over, [](engine::SceneObject& holder) -> Window& {
              return holder.AddChild<StorePopupController>("store");
          }}});
}

// Puts the panel under the persistent scene's root, so that it stays when the boot scene makes way
// for the next.
void AddFeaturePanel() {
    engine::World::PersistentScene().Root().AddChild<FeaturesDebugPanelView>("features");
}

} // namespace

void BuildBootScene(engine::Scene& scene, const Options& options) {
    engine::SceneObject& root = scene.Root();
    root.AddChild<FeatureManager>("FeatureManager");
    root.AddChild<ServiceLocator>("ServiceLocator").Object().KeepAcrossScenes();
    root.AddChild<GameStateController>("GameStateController");
    root.AddChild<SceneLoaderAnalytics>("SceneLoaderAnalytics");
    root.AddChild<GameModeManager>("GameModeManager");
    // The configuration takes two lists of maps, and the same listed ones serve for both.
    root.AddChild<MapManager>("MapManager", MapParametersConfig(MapCatalog::Listed(), MapCatalog::Listed()));
    root.AddChild<App>("App");
    root.AddChild<PowerUpManager>("PowerUpManager");
    root.AddChild<DebugManager>("DebugManager");
    root.AddChild<ABTestController>("ABTestController");
    root.AddChild<TriggerManager>("TriggerManager").Object().KeepAcrossScenes();
    root.AddChild<FlightModeController>("FlightModeController");
    // The address is empty unless one was given on the command line, and then no request for the
    // country goes out.
    root.AddChild<CountryCodeProvider>("CountryCodeProvider", options.geolocationAddress)
        .Object()
        .KeepAcrossScenes();
    root.AddChild<ImprovedFakeMultiplayerController>("ImprovedFakeMultiplayerController");
    // The rivals' names in the leaderboards are drawn by it.
    root.AddChild<RandomizePseudo>("RandomizePseudo");
    root.AddChild<SoundManager>("SoundManager");
    root.AddChild<LocalNotificationManager>("LocalNotificationManager");
    root.AddChild<LocalNotificationManagerV2>("LocalNotificationManagerV2");
    root.AddChild<QualityController>("QualityController");
    root.AddChild<SimpleQualityControl>("SimpleQualityControl", QUALITY_CONTROL).Object().KeepAcrossScenes();
    root.AddChild<AnalyticsController>("AnalyticsController").Object().KeepAcrossScenes();
    root.AddChild<AdManager>("AdManager").Object().KeepAcrossScenes();
    root.AddChild<BannerController>("BannerController");
    root.AddChild<TicketsSpendAnimator>("TicketsSpendAnimator");
    // Its canvas outlives every scene, so that a notice raised just before a load is read to its end.
    root.AddChild<ToastController>("ToastController").Object().Add<DontDestroyCanvas>();
    // One panel class serves the three currencies; the type passed in tells them apart.
    root.AddChild<CurrencyV2Panel>("CoinsPanel", CurrencyType::Coins).Object().KeepAcrossScenes();
    root.AddChild<CurrencyV2Panel>("GemsPanel", CurrencyType::Gems).Object().KeepAcrossScenes();
    // The object is held on to, since the tickets get a second component that the coins and gems
    // do without. It sits on the same object and so is kept across scenes together with the panel.
    engine::SceneObject& tickets =
        root.AddChild<CurrencyV2Panel>("TicketsPanel", CurrencyType::Tickets).Object();
    tickets.KeepAcrossScenes();
    tickets.Add<TicketsBalanceViewController>();
    root.AddChild<WindowsManager>("WindowsManager", WindowPrefabs());
    root.AddChild<AchievementManager>("AchievementManager");
    // These three are held by reference for the listeners at the end. Creating them is not enough:
    // their Initialize waits for the loader to settle.
    auto& ranks = root.AddChild<RankManager>("RankManager");
    auto& crowns = root.AddChild<CrownsController>("CrownsController");
    auto& dailyMissions = root.AddChild<DailyMissionsController>("DailyMissionsController");
    root.AddChild<LoadingEvent>("LoadingEvent");
    root.AddChild<ChestroomController>("ChestroomController");
    AddLooks(root);
    // Before the loader, whose configuration switches it on or off.
    root.AddChild<InactivityScreenController>("InactivityScreenController");

    // Last: when the SDK has already started, it loads the configuration as it is created.
    auto& loader = root.AddChild<ABTestLoader>("ABTestLoader");
    // RestoreLastMode is called without an object to tie it to, so the loader itself is named as
    // the owner. The other three are connected with the very object that they call.
    loader.Settled.Connect(loader, App::RestoreLastMode);
    loader.Settled.Connect(&ranks, &RankManager::Initialize);
    loader.Settled.Connect(&crowns, &CrownsController::Initialize);
    loader.Settled.Connect(&dailyMissions, &DailyMissionsController::Initialize);
    if (options.dev) {
        // The settings then offer the SDK's debug screen as well.
        SDKManager::IsTest = true;
        AddDevTools(options);
        // The panel is made when the loader raises this action, not now, and only in a developer
        // run.
        loader.postConfigAction.Connect(loader, AddFeaturePanel);
    }
}

} // namespace game
