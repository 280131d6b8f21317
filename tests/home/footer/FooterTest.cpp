#include "home/footer/FooterController.h"

#include "engine/text/Utf8.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/state/GameStateController.h"
#include "home/footer/HomeNavigationManager.h"
#include "home/ports/HomeNavigationPort.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "support/CanvasTest.h"
#include "ui_toolkit/ToastController.h"

namespace game {
namespace {

using engine::World;
using Type = FooterButtonType;

class FooterTest : public CanvasTest {
protected:
    FooterTest() {
        // The loader has to exist because the tests look it up to change its configuration; its
        // routines are stopped so that they don't run during a test.
        World::Create("loader").Add<ABTestLoader>().StopAllRoutines();
        states = World::Create("states").Add<GameStateController>();
        World::Create("toasts").Add<ToastController>();
        AnalyticsStorageHelper::SetGameCount(6);
        footer = canvas->Object().AddChild<FooterController>("footer");
        for (int i = 0; i < FOOTER_BUTTON_COUNT; ++i) {
            const std::string name(FOOTER_BUTTON_NAMES[i]);
            // The name is captured by value because the action is called long after this pass of
            // the loop has ended.
            footer->Button(static_cast<Type>(i)).SetNavigationAction([this, name](int dir) {
                log += fmt::format("open {} {}; ", name, dir);
            });
            footer->Button(static_cast<Type>(i)).SetUnselectAction([this, name](int dir) {
                log += fmt::format("close {} {}; ", name, dir);
            });
        }
        RunFrames();
        states->SetCurrentState(GameState::Home);
    }

    // Taps a tab and waits slightly longer than the change lasts. Without the wait the next press
    // would fall into the change and be ignored.
    void Press(Type type) {
        Tap(fmt::format("footer/{}", FOOTER_BUTTON_NAMES[static_cast<int>(type)]));
        RunSeconds(FooterController::ANIM_DURATION + 0.05);
    }

    engine::Ref<GameStateController> states;
    engine::Ref<FooterController> footer;
    // The calls in the order they came. Tests clear it before the step they want to compare.
    std::string log;
};

TEST_F(FooterTest, ChangingTabsClosesThePageTowardsTheNewTabThenOpensTheNewOne) {
    // The rows build on each other: each starts from the tab the row before has left, the first
    // from Play. The page that closes gets the direction of the new tab and the page that opens
    // gets the opposite sign, so Play to Worlds gives -1 and then 1.
    const std::pair<Type, const char*> steps[] = {
        {Type::Worlds, "close Play -1; open Worlds 1; "},
        {Type::Play, "close Worlds 1; open Play -1; "},
        {Type::Holes, "close Play 1; open Holes -1; "},
        {Type::Powerups, "close Holes -1; open Powerups 1; "},
        // The chosen tab again does nothing on the plain main screen.
        {Type::Powerups, ""},
    };
    for (const auto& [tab, expected] : steps) {
        log.clear();
        Press(tab);
        EXPECT_EQ(log, expected) << FOOTER_BUTTON_NAMES[static_cast<int>(tab)];
        EXPECT_EQ(footer->CurrentButtonSelect, tab);
    }
    // Changed faster than a tab's underline stretches in, only the chosen tab keeps one.
    RunSeconds(0.5);
    for (int i = 0; i < FOOTER_BUTTON_COUNT; ++i) {
        const auto* underline = footer->Button(static_cast<Type>(i)).Object().FindChild("style0/underline");
        ASSERT_TRUE(underline);
        // Compared exactly: an underline whose stretch was cut short must end at 0, not at some
        // width in between.
        EXPECT_EQ(underline->LocalScale().x, i == static_cast<int>(Type::Powerups) ? 1 : 0) << i;
    }
}

TEST_F(FooterTest, PlayPressedAgainPlaysOnlyOnTheReworkedMainScreen) {
    int plays = 0;
    footer->_playAction = [&] { ++plays; };
    Press(Type::Play);
    // Play is the chosen tab from the start, so this was a repeated press, and on the plain main
    // screen it does nothing.
    EXPECT_EQ(plays, 0);
    // The version is read at the time of the press, so changing it after the footer was built
    // takes effect.
    World::Find<ABTestLoader>()->rebornMainScreenConfig.Version = 2;
    Press(Type::Play);
    EXPECT_EQ(plays, 1);
    // Not when the Play tab is chosen by a change from another tab.
    Press(Type::Worlds);
    Press(Type::Play);
    EXPECT_EQ(plays, 1);
}

TEST_F(FooterTest, APressDuringAChangeIsIgnored) {
    // Tap and not Press, which would wait until the change is over.
    Tap("footer/Worlds");
    EXPECT_TRUE(footer->IsNavigating);
    // The same flag is kept on the game state, and both must rise and fall together.
    EXPECT_TRUE(states->IsFooterNavigating);
    Tap("footer/Holes");
    // The second tap is dropped: Worlds remains chosen, and Holes needs a new press once the
    // change has ended.
    EXPECT_EQ(footer->CurrentButtonSelect, Type::Worlds);
    RunSeconds(FooterController::ANIM_DURATION + 0.05);
    EXPECT_FALSE(footer->IsNavigating);
    EXPECT_FALSE(states->IsFooterNavigating);
    Press(Type::Holes);
    EXPECT_EQ(footer->CurrentButtonSelect, Type::Holes);
}

TEST_F(FooterTest, ALockedTabOnlySaysHowToUnlockIt) {
    footer->Button(Type::Stickers).Lock();
    Press(Type::Stickers);
    EXPECT_EQ(log, "");
    // The refused press leaves the choice where it was, and the empty log shows that no page was
    // closed or opened either.
    EXPECT_EQ(footer->CurrentButtonSelect, Type::Play);
    const auto* toast = World::Find<ToastController>()->Object().GetInChildren<engine::ui::Label>();
    ASSERT_TRUE(toast);
    // The toast writes its text in capitals, so the translated message is put through the same
    // conversion before comparing.
    EXPECT_EQ(toast->Text(), engine::utf8::ToCapitals(Tr("参加更多比赛解锁功能")));
}

TEST_F(FooterTest, TheFooterShowsOnlyInTheStatesOfTheHomeAndItsPages) {
    const std::pair<GameState, bool> stateCases[] = {
        {GameState::Home, true},
        {GameState::CharactersPopup, true},
        {GameState::UpgradablePowerupsPopup, true},
        {GameState::WorldsShop, true},
        {GameState::StickerCollections, true},
        {GameState::StarRoad, false},
        {GameState::Store, false},
        {GameState::Settings, false},
    };
    for (const auto& [state, shown] : stateCases) {
        states->SetCurrentState(state);
        EXPECT_EQ(footer->Object().IsActiveSelf(), shown) << ToString(state);
    }
}

TEST_F(FooterTest, TheChosenTabHidesItsBadgeUntilItIsLeft) {
    FooterButton& worlds = footer->Button(Type::Worlds);
    worlds.ShowNotification(true);
    // Gives the badge time to appear before it is looked for.
    RunSeconds(0.4);
    EXPECT_TRUE(IsShown("Worlds/iconRoot/badgeSlot/badge"));
    Press(Type::Worlds);
    EXPECT_FALSE(IsShown("Worlds/iconRoot/badgeSlot/badge"));
    Press(Type::Play);
    // Nobody asked for the badge again: the button remembered the request while its tab was
    // chosen.
    EXPECT_TRUE(IsShown("Worlds/iconRoot/badgeSlot/badge"));
    worlds.ShowNotification(false);
    // Taking the request back hides the badge at once, with no time run in between.
    EXPECT_FALSE(IsShown("Worlds/iconRoot/badgeSlot/badge"));
}

/// Answers the navigation's questions as a test sets them, and notes what it was asked to do.
struct Features : HomeNavigationPort {
    bool SeasonalEventTookHome() override { return seasonal; }
    bool WorldsShopNeedsShowing() const override { return worlds; }
    bool StarRoadNeedsShowing() const override { return road; }
    void ShowStarRoad() override { *notes += "road; "; }
    void RefreshStarRoadButton() override { *notes += "button; "; }
    void SpecialMapOnHomeShown() override { *notes += "map; "; }
    void HoleBellyOnHomeShown() override { *notes += "belly; "; }

    bool seasonal = false;
    bool worlds = false;
    bool road = false;
    // Must point to a string before the navigation runs, as the methods above write through it
    // unchecked.
    std::string* notes = nullptr;
};

TEST_F(FooterTest, TheNavigationOpensOnePageInItsOrderAndAlwaysTellsTheOffers) {
    Features& features = HomeNavigationPort::Connect<Features>();
    // Sharing the fixture's log puts the port's notes and the footer's page calls into one
    // sequence.
    features.notes = &log;
    // With no game played in the session the worlds shop would stay shut, and the third case would
    // fail.
    PlayerData::Instance().CurrentSessionPlayedGamesCount = 1;
    auto& navigation = World::Create("navigation").Add<HomeNavigationManager>(*footer);
    RunFrames();

    struct Case {
        bool seasonal, worlds, road;
        const char* expected;
    };
    const Case cases[] = {
        {false, false, false, "button; map; belly; "},
        {false, false, true, "road; map; belly; "},
        // A map to buy comes before the road, and the event's screen before everything.
        {false, true, true, "close Play -1; open Worlds 1; map; belly; "},
        {true, true, true, "map; belly; "},
    };
    for (const Case& c : cases) {
        // The third case ends on Worlds, so each case is brought back to Play; the log is cleared
        // after that, to leave these calls out.
        footer->SelectInstant(Type::Play);
        RunSeconds(0.3);
        log.clear();
        features.seasonal = c.seasonal;
        features.worlds = c.worlds;
        features.road = c.road;
        navigation.Check();
        // Compared without running a frame, so Check has to do its work within the call. In the
        // third case the shop opens and neither "road" nor "button" is noted, while the map and
        // belly notes come in every row.
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(FooterTest, TheWorldsShopWaitsForAPlayedGameAndAnOpenTab) {
    Features& features = HomeNavigationPort::Connect<Features>();
    features.notes = &log;
    features.worlds = true;
    auto& navigation = World::Create("navigation").Add<HomeNavigationManager>(*footer);
    PlayerData::Instance().CurrentSessionPlayedGamesCount = 0;
    RunFrames();
    log.clear();
    navigation.Check();
    // Searches for the tab's name alone; the other notes may be present.
    EXPECT_EQ(log.find("Worlds"), std::string::npos) << log;

    // The played game no longer stands in the way, so the lock alone must keep the shop closed
    // now.
    PlayerData::Instance().CurrentSessionPlayedGamesCount = 1;
    footer->Button(Type::Worlds).Lock();
    navigation.Check();
    EXPECT_EQ(log.find("Worlds"), std::string::npos) << log;
}

} // namespace
} // namespace game
