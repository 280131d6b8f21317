/*
 * Joins the layers at startup: ports get their implementation from the layer that has it, and the
 * events of maps, HUDs, buttons and saves get their listeners. Game runs ConnectPorts in its
 * constructor, after the engine exists and before the scenes are registered, so that no scene
 * meets a port without an answer. Ports are bound by type and take no owner; listeners take one,
 * which ties them to the game's life.
 */
#include "app/Ports.h"

#include "app/HomePorts.h"

#include "engine/storage/Preferences.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/ports/FoundationEvents.h"
#include "foundation/ports/StorePort.h"
#include "foundation/sound/SoundManager.h"
#include "home/windows/WindowsController.h"
#include "host/ports/PhrasePort.h"
#include "liveops/belly/HoleBellyV2Adapter.h"
#include "liveops/chest_room/ChestRoomKeySpawner.h"
#include "liveops/chest_room/ChestroomAdapter.h"
#include "liveops/common/FastLoadingScreenController.h"
#include "liveops/seasonal_event/SeasonalEventAdapter.h"
#include "liveops/seasonal_event/SeasonalEventChristmasCollectibleSpawnController.h"
#include "liveops/seasonal_event/SeasonalEventChristmasGameController.h"
#include "liveops/stickers/StickerCollectionInGameUI.h"
#include "liveops/stickers/StickerPackSpawner.h"
#include "liveops/stickers/StickersAdapter.h"
#include "liveops/word_hunt/WordHuntAdapter.h"
#include "liveops/word_hunt/WordHuntLevelController.h"
#include "liveops/word_hunt/WordHuntPanelView.h"
#include "match/core/MatchReport.h"
#include "match/core/ports/MapEvents.h"
#include "match/flow/hud/HudEvents.h"
#include "match/flow/hud/HudPorts.h"
#include "platform_bridge/SDKManager.h"
#include "progression/achievements/AchievementsAdapter.h"
#include "progression/characters/CharactersAdapter.h"
#include "progression/daily_missions/DailyMissionsAdapter.h"
#include "progression/missions/MissionsAdapter.h"
#include "progression/powerups/PowerupsSpawner.h"
#include "progression/powerups/UpgradablePowerupsController.h"
#include "progression/ranks/RankPorts.h"
#include "progression/worlds_shop/WorldsShopAdapter.h"
#include "ui_toolkit/ToastController.h"
#include "ui_toolkit/theme/Buttons.h"

namespace game {
namespace {

class Phrases : public PhrasePort {
    // Tr gets the English phrase itself here, where ShowSavingFailed gives it a key.
    std::string Translate(std::string_view english) const override { return Tr(english); }
};

class Store : public StorePort {
    // Says that there is a store at all, not that it can open now: OpenStore answers that with its
    // own result.
    bool Exists() const override { return true; }
    bool OpenStore(GameState from, std::function<void()> closeCallback) override {
        return WindowsController::OpenStore(from, std::move(closeCallback));
    }
};

/// A write that fails is retried, but the player should know that the progress is not safe yet.
void ShowSavingFailed() {
    // The boot scene creates the toast controller, so a failure before that finds none and the
    // notice is dropped.
    if (ToastController::Instance) {
        ToastController::Instance->Show(Tr("TXT_SAVES_FAILING"));
    }
}

} // namespace

void ConnectPorts(engine::Owner owner) {
    // One listener gives the click sound for the whole theme, so a themed button needs none of its
    // own.
    theme::AnyClicked.Connect(owner, [] { SoundManager::PlaySound("UI_Click"); });
    PhrasePort::Connect<Phrases>();
    CharactersPort::Connect<CharactersAdapter>();
    ConnectRankPorts(owner);
    AchievementsPort::Connect<AchievementsAdapter>();
    MapMissionsPort::Connect<MissionsAdapter>();
    DailyMissionsPort::Connect<DailyMissionsAdapter>();
    PowerUpsPort::Connect<UpgradedStats>();
    // Features add themselves to a map or a HUD when it is built, so the match need not name them.
    // One with parts on the map listens to MapEvents, one with parts on the screen to HudEvents. A
    // feature with both, such as the word hunt, needs a line for each, and leaving one out would
    // give it only half of its parts.
    MapEvents::Built.Connect(owner, PowerupsSpawner::AddTo);
    MapEvents::Built.Connect(owner, ChestRoomKeySpawner::AddTo);
    MapEvents::Built.Connect(owner, StickerPackSpawner::AddTo);
    HudEvents::Built.Connect(owner, StickerCollectionInGameUI::AddTo);
    MapEvents::Built.Connect(owner, SeasonalEventChristmasCollectibleSpawnController::AddTo);
    HudEvents::Built.Connect(owner, SeasonalEventChristmasGameController::AddTo);
    MapEvents::Built.Connect(owner, WordHuntLevelController::AddTo);
    HudEvents::Built.Connect(owner, WordHuntPanelView::AddTo);
    FoundationEvents::RvButtonDisplayed.Connect(owner, SDKManager::SendTjAdVideoReady);
    MatchReportPort::Connect<MatchReport>();
    MatchFlowPort::Connect<MatchScreens>();
    SkinNotificationPort::Connect<SkinBanners>();
    WorldsShopPort::Connect<WorldsShopAdapter>();
    StorePort::Connect<Store>();
    ConnectHomePorts();
    FastLoadingPort::Connect<FastLoadingScreens>();
    ChestroomPort::Connect<ChestroomAdapter>();
    HoleBellyPort::Connect<HoleBellyV2Adapter>();
    StickersPort::Connect<StickersAdapter>();
    SeasonalEventPort::Connect<SeasonalEventAdapter>();
    WordHuntPort::Connect<WordHuntAdapter>();
    engine::Preferences::Get().SavingFailed.Connect(owner, ShowSavingFailed);
}

} // namespace game
