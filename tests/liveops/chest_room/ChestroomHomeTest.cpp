/*
 * Checks two parts of the home screen: the checker that shows the keys panel according to the key
 * count and the game state, and the button that opens the sticker collections. Both fixtures start
 * in the Home state with the chest room switched on, and the button's fixture also meets its
 * conditions in the config and the game count. The button further needs a StickersPort that
 * reports itself live, which the tests supply by connecting LiveStickers.
 */
#include "home/chest_room/ChestroomHomeChecker.h"
#include "home/chest_room/StickersHomeButtonController.h"

#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/state/GameStateController.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "liveops/chest_room/ChestroomAdapter.h"
#include "liveops/chest_room/ChestroomController.h"
#include "liveops/chest_room/ChestroomKeysPanel.h"
#include "support/CanvasTest.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {
namespace {

using engine::Preferences;
using engine::World;

/// Sticker collections as they will be once they land.
struct LiveStickers : StickersPort {
    bool IsLive() const override { return true; }
    bool HasAlbum() const override { return true; }
    bool HasNewSticker() const override { return newSticker; }
    void OpenCollections() override { ++opened; }

    // Set by a test to switch the badge on or off.
    bool newSticker = false;
    int opened = 0;
};

class ChestroomHome : public CanvasTest {
protected:
    ChestroomHome() {
        ABTestLoader::Instance()->Object().SetActive(false);
        FeatureManager::Config().Chestroom.Override(true);
        ChestroomPort::Connect<ChestroomAdapter>();
        states.SetCurrentState(GameState::Home);
    }

    ConfigItems& config = World::Create("loader").Add<ABTestLoader>();
    GameStateController& states = World::Create("states").Add<GameStateController>();
    ChestroomController& controller = World::Create("chestroom").Add<ChestroomController>();
};

TEST_F(ChestroomHome, TheKeysPanelShowsOnThePlainHomeWithOneOrTwoKeysAndGoesWithIt) {
    World::Create("keys").Add<ChestroomKeysPanel>();
    engine::SceneObject& home = World::Create("home");
    ChestroomHomeChecker& checker = home.Add<ChestroomHomeChecker>();
    // One or two keys show the panel; none, or a full three, do not. The stored 5 is above the
    // limit and has to behave like 3.
    for (const auto& [keys, shown] : {std::pair(0, false), std::pair(1, true), std::pair(2, true),
                                      std::pair(3, false), std::pair(5, false)}) {
        Preferences::SetInt(ChestroomController::KEYS_KEY, keys);
        checker.CheckAndShow();
        RunSeconds(0.5);
        EXPECT_EQ(IsShown("keysPanel"), shown) << keys;
    }
    Preferences::SetInt(ChestroomController::KEYS_KEY, 2);
    // The state is Home already, but setting it again must be enough to bring the panel back after
    // the last case hid it, with no call to CheckAndShow.
    states.SetCurrentState(GameState::Home);
    RunSeconds(0.5);
    ASSERT_TRUE(IsShown("keysPanel"));
    states.SetCurrentState(GameState::Settings);
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("keysPanel")) << "a popup is in front";

    states.SetCurrentState(GameState::Home);
    RunSeconds(0.5);
    // The panel sits on an object of its own and does not vanish with the home, so the checker has
    // to hide it as it goes.
    home.Destroy();
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("keysPanel")) << "the home is gone";
}

class StickersButton : public ChestroomHome {
protected:
    // The base constructor has run by now, so config is ready. The game count is set exactly to
    // the first level allowed, the lowest that passes.
    StickersButton() {
        config.dailyMissionsConfig.IsEnabled = true;
        AnalyticsStorageHelper::SetGameCount(config.stickerCollectionsConfig.FirstTimeAppearLevel);
    }
    StickersHomeButtonController& Add() {
        return canvas->Object().AddChild<StickersHomeButtonController>("stickersButton").At(engine::ui::LEFT);
    }
};

TEST_F(StickersButton, WaitsUntilStickerCollectionsAreLive) {
    // The daily missions and the game count already fit, so the stickers not being live is the one
    // thing holding the button back.
    EXPECT_FALSE(StickersHomeButtonController::IsWanted());
    Add();
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("stickers"));

    // Connected while the button exists: IsWanted must look at the port on each call and not
    // remember its first answer.
    const LiveStickers& stickers = StickersPort::Connect<LiveStickers>();
    EXPECT_TRUE(StickersHomeButtonController::IsWanted());
    // Each condition is broken alone and put back before the next, so each refusal has a single
    // cause.
    config.dailyMissionsConfig.IsEnabled = false;
    EXPECT_FALSE(StickersHomeButtonController::IsWanted()) << "the footer's tab is still the stickers'";
    config.dailyMissionsConfig.IsEnabled = true;
    // One game short of the first level allowed, which shows that the limit itself is included.
    AnalyticsStorageHelper::SetGameCount(config.stickerCollectionsConfig.FirstTimeAppearLevel - 1);
    EXPECT_FALSE(StickersHomeButtonController::IsWanted());
    EXPECT_EQ(stickers.opened, 0);
}

TEST_F(StickersButton, SlidesInOnTheHomeWithItsBadgeAndOpensTheCollections) {
    LiveStickers& stickers = StickersPort::Connect<LiveStickers>();
    stickers.newSticker = true;
    StickersHomeButtonController& button = Add();
    // Time for the slide in to finish; IsIn and the tap below need the button at rest.
    RunSeconds(2);
    ASSERT_TRUE(button.IsIn());
    EXPECT_TRUE(button.HasBadge());
    Tap("stickers");
    EXPECT_EQ(stickers.opened, 1);

    states.SetCurrentState(GameState::Settings);
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("stickers"));
    // Changed while the button is out of sight, so the badge must be read afresh when Home
    // returns, not kept from the first showing.
    stickers.newSticker = false;
    states.SetCurrentState(GameState::Home);
    RunSeconds(0.5);
    EXPECT_TRUE(button.IsIn());
    EXPECT_FALSE(button.HasBadge());
}

} // namespace
} // namespace game
