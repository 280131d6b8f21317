/*
 * Boots the game on a chosen amount of XP and checks how that XP fills ranks, how the characters
 * popup unlocks and wears skins, and how the daily video button pays. The fixture lays down the
 * shared configuration, tests add theirs before the first command, and the XP is written ahead of
 * the boot that reads it. From there a test drives the screen through Play and looks at live
 * singletons, widgets, saved preferences and recorded events. Quit ends a run but keeps the
 * profile, so a test can raise the XP and boot again.
 */
#include "play/PlayTest.h"

#include "engine/ui/Inspection.h"
#include "foundation/ports/SeasonalEventPort.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/App.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "home/footer/FooterController.h"
#include "progression/characters_unlocking/CharacterCellView.h"
#include "progression/characters_unlocking/CharactersPopupController.h"
#include "progression/characters_unlocking/HolesButtonController.h"
#include "progression/characters_unlocking/HolesButtonControllerV2.h"
#include "progression/characters_unlocking/XpDailyButton.h"
#include "progression/ranks/RankManager.h"

#include <fmt/format.h>

namespace game {
namespace {

/// The rank road is used while the star road is off, from the second match on. The offer that pops up in the
/// home would only stand in the way.
constexpr std::string_view RANK_ROAD = R"({"StarRoadConfig": {"IsEnabled": false},
                                          "SpecialOfferV2Config": {"IsActive": false},
                                          "GameDurationConfig": {"GameDurationInSeconds": 15}})";
// Laid over RANK_ROAD it swaps the home: with it the tests read HolesButtonController, without it
// HolesButtonControllerV2.
constexpr std::string_view CLASSIC = R"({"MainMenuV2Config": {"IsEnabled": false}})";
/// The road's first characters after the default one: skins 27 and 23.
constexpr std::string_view FIRST = "sandworm";
constexpr int FIRST_SKIN = 27;
constexpr std::string_view LAST_RANK = CharactersPopupController::LAST_RANK_KEY;

class RankRoad : public PlayTest {
protected:
    // Configure adds to what was laid down before, so a later Configure(CLASSIC) keeps the star
    // road off.
    RankRoad() { Configure(RANK_ROAD); }

    /// Boots on that much XP, and waits in the home.
    void Start(int xp) { Play(fmt::format("games 3\nset c {}\nuntil Home\nwait 2.5", xp)); }
    std::string State() { return Play("state")["state"]; }
    // Dereferences the singleton unchecked, so it is for use once the game has booted.
    static RankManager& Ranks() { return *RankManager::Instance; }
    static int Xp() { return PlayerData::Instance().xp; }
    static int Skin() { return App::Instance->currentSkinIndex; }
    // Good only once the popup has been opened; the tests tap holesButton first.
    static CharactersPopupController& Popup() { return *CharactersPopupController::Instance; }

    /// Waits at most `seconds` for the state.
    bool ReachesState(std::string_view state, double seconds) {
        // The steps are short because callers time the popup's animation from the moment this
        // returns. A popup is noticed within about 0.1 s of opening, well inside the half second
        // after which its lock is still expected.
        for (double waited = 0; waited < seconds; waited += 0.1) {
            if (State() == state) {
                return true;
            }
            Play("wait 0.1");
        }
        // Catches a state that arrives during the last wait, which the loop no longer looks at.
        return State() == state;
    }

    /// From the results of a match that is over, by its free way, without leaving what opens in the home.
    void BackToTheHome() {
        // The buttons come one after the other on successive screens, so each is waited for before
        // its tap.
        for (const char* way : {"decline", "continue"}) {
            WaitFor(way);
            Play(fmt::format("tap {}", way));
        }
        Play("until Home");
    }
};

TEST_F(RankRoad, InTheClassicHomeAMatchsXpFillsTheButtonThroughARankUpAndThePopupPlaysTheUnlock) {
    Configure(CLASSIC);
    // 50 of the 60 XP that the first rank costs, so a match that pays ten or more crosses it.
    Start(50);
    const HolesButtonController* button = HolesButtonController::Instance.Get();
    ASSERT_TRUE(button && button->IsVisible());
    EXPECT_EQ(button->CurrentRank(), 0);
    EXPECT_NEAR(button->BarFill(), 50.0f / 60, 1e-4);
    EXPECT_EQ(TextOf("holesButton/face/bar/label"), "50/60");

    Play("match Timer City\nfinish\nhome");
    ASSERT_GE(Xp(), 60) << "the match pays at least the rest of the first rank";
    // The match replaced the home, and the pointer taken before belongs to the old one, so the
    // button is fetched again.
    button = HolesButtonController::Instance.Get();
    EXPECT_EQ(button->CurrentRank(), 0) << "the new home shows what the last one did, then flies in the rest";
    EXPECT_TRUE(button->IsAnimating());
    EXPECT_EQ(State(), "Home") << "the popup waits for the bar";
    ASSERT_TRUE(ReachesState("CharactersPopup", 8));
    EXPECT_EQ(button->CurrentRank(), 1);
    // The bar is now measured against the second rank's 70, where before the match it was measured
    // against 60.
    EXPECT_FLOAT_EQ(button->BarFill(), static_cast<float>(Ranks().CachedXp()) / 70);

    // It scrolls to the new character, which unlocks and is worn.
    Play("wait 0.5");
    EXPECT_TRUE(IsShown(std::string(FIRST) + "/locked")) << "still behind its lock";
    Play("wait 1");
    EXPECT_TRUE(IsShown(std::string(FIRST) + "/selected"));
    EXPECT_FALSE(IsShown(std::string(FIRST) + "/body/card/icon/lock"));
    EXPECT_EQ(Skin(), FIRST_SKIN);
    EXPECT_EQ(TakeEvents("analytics", "new_item").size(), 1u);

    Play("tap close\nwait 1");
    EXPECT_EQ(State(), "Home");
    EXPECT_EQ(Pref(std::string(LAST_RANK)), 1);
    Play("tap holesButton\nwait 0.5\ntap close\nwait 1");
    EXPECT_EQ(State(), "Home") << "a rank shown once does not open the popup again";
    EXPECT_EQ(Pref("b"), FIRST_SKIN) << "the next match wears it";
}

TEST_F(RankRoad, InTheSecondHomeARankUpOpensTheHolesTabOnTheNewCharacter) {
    Start(10);
    const HolesButtonControllerV2* button = HolesButtonControllerV2::Instance.Get();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->IsVisible()) << "seen only while XP flies";

    // A match without a rank-up: the button comes for the flight, then goes.
    Play("match Timer City\nfinish");
    // From 10 XP the match must pay less than 50, or a rank-up would open the popup and the flight
    // could not be watched alone.
    ASSERT_LT(Xp(), 60);
    BackToTheHome();
    button = HolesButtonControllerV2::Instance.Get();
    EXPECT_TRUE(button->IsVisible());
    // Its bar lies over the Holes tab's own, so that the XP flies to the tab.
    const auto bar = engine::ui::FindWidget("holesButton/face/bar");
    const auto tab = engine::ui::FindWidget("footer/Holes/rankBar");
    ASSERT_TRUE(bar && tab);
    EXPECT_TRUE(bar->rect == tab->rect);
    Play("wait 5");
    EXPECT_FALSE(button->IsVisible());
    EXPECT_FLOAT_EQ(button->BarFill(), static_cast<float>(Xp()) / 60);

    // With the XP of a rank, the Holes tab opens at the next return to the home.
    Quit();
    // 70 covers the first rank's 60 with 10 over. It is set between two runs, so the profile reads
    // it at the boot.
    Play("set c 70\nuntil CharactersPopup 5\nwait 0.5");
    EXPECT_EQ(FooterController::Instance->CurrentButtonSelect, FooterButtonType::Holes);
    Play("wait 1.5");
    EXPECT_EQ(Skin(), FIRST_SKIN);
    EXPECT_TRUE(IsShown(std::string(FIRST) + "/selected"));
    Play("tap close\nwait 1");
    EXPECT_EQ(State(), "Home");
    EXPECT_EQ(Pref(std::string(LAST_RANK)), 1);
}

TEST_F(RankRoad, TheRoadRunsFromTheDefaultCharacterAtTheBottomToTheLastRankOnTop) {
    Configure(CLASSIC);
    Start(0);
    Play("tap holesButton\nwait 1");
    // The list runs from the top of the road down: front() is the last rank and back() the default
    // character.
    const std::vector<CharacterData>& road = Popup().Data();
    ASSERT_EQ(road.size(), 18u);
    EXPECT_EQ(road.back().skinParameters->id, "default");
    EXPECT_EQ(road.back().barType, 0);
    EXPECT_TRUE(road.front().isLast);
    EXPECT_EQ(road.front().rankParameters.rankId, 16);
    EXPECT_TRUE(IsShown("default/selected"));
    EXPECT_EQ(TextOf(std::string(FIRST) + "/body/card/progress"), "0/60<sprite name=Star>");
    EXPECT_TRUE(IsShown("heart/locked"));

    // An unlocked character is worn from its select button, and the home's hole dresses in it.
    Play("tap close\nwait 1");
    Quit();
    // The first two ranks cost 60 and 70, 130 together, so 140 passes both with 10 left.
    Play("set c 140\nuntil Home\nwait 4");
    EXPECT_EQ(Skin(), 23) << "two ranks at once: the popup opened on the second, which unlocked";
    // The popup played the unlock of the second character alone, yet the sandworm below it is open
    // as well and has its select button.
    Play("tap close\nwait 1\ntap holesButton\nwait 1\ntap sandworm/select\nwait 0.5");
    EXPECT_EQ(Skin(), FIRST_SKIN);
    EXPECT_TRUE(IsShown(std::string(FIRST) + "/selected"));
    EXPECT_TRUE(IsShown("heart/select")) << "the one worn before can be chosen again";
    Play("tap close\nwait 1");
    EXPECT_EQ(Pref("b"), FIRST_SKIN);
}

/// Two characters won in the seasonal event, both at the road's fourth position.
class WonInTheEvent : public SeasonalEventPort {
    std::vector<UnlockedSkin> UnlockedSkins() const override { return {{17, 3}, {18, 3}}; }
};

TEST_F(RankRoad, TheSeasonalEventsCharactersStandAboveTheRankTheyWereWonAt) {
    Configure(CLASSIC);
    Start(0);
    // Connected after the boot but before the popup opens, which is early enough for the list to
    // hold the extra cells: 18 of the plain road and these 2.
    SeasonalEventPort::Connect<WonInTheEvent>();
    Play("tap holesButton\nwait 1");
    const std::vector<CharacterData>& road = Popup().Data();
    ASSERT_EQ(road.size(), 20u);
    std::vector<std::string> ids;
    // The last six cells, indexes 14 to 19 of 20. The size asserted above also keeps the
    // subtraction from wrapping below zero.
    for (const CharacterData& cell : road | std::views::drop(road.size() - 6)) {
        ids.push_back(cell.skinParameters->id);
    }
    // Down to the default character: what was won at the fourth position, above its road character.
    EXPECT_EQ(ids, (std::vector<std::string>{"pirate", "thunder", "cat", "heart", "sandworm", "default"}));
    // Five from the end is index 15, thunder. Four from the end is index 16, cat, the road
    // character whose rankId the won one must share.
    const CharacterData& won = road[road.size() - 5];
    EXPECT_EQ(won.barType, 1);
    EXPECT_EQ(won.rankParameters.rankId, road[road.size() - 4].rankParameters.rankId);
}

TEST_F(RankRoad, ThreeDailyVideosPayThreeTimesThenTheButtonRestsTwelveHours) {
    // Set before the boot. On this channel the ads commands decide how a video ends.
    options.channel = "store";
    Configure(CLASSIC);
    Start(0);
    Play("tap holesButton\nwait 1");
    EXPECT_EQ(TextOf("knob/xp"), "+50<sprite name=Star>");
    Play("ads fail\ntap xp\nwait 4\nads reward");
    EXPECT_EQ(Xp(), 0) << "a failed video pays nothing";
    // The counter is not even written. Null here means no paid video yet, while 0 is what a full
    // set of three leaves behind.
    EXPECT_EQ(Pref(std::string(XpDailyButton::USES_KEY)), nullptr);

    DoubleTap("xp");
    Play("wait 4");
    EXPECT_EQ(Xp(), 50) << "a double tap pays once";
    const CharacterCellView* cell = CharacterCellView::CurrentTarget.Get();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Data().skinParameters->id, FIRST);
    EXPECT_FLOAT_EQ(cell->BarValue(), 50) << "its stretch of the road grows with the reward";

    // 50 and 50 make 100, which fills the first stretch of 60 and leaves 40 for the next.
    Play("tap xp\nwait 5");
    EXPECT_EQ(Xp(), 100);
    EXPECT_EQ(Skin(), FIRST_SKIN) << "the road's first stretch filled, and its character unlocked";
    Play("tap xp\nwait 4");
    EXPECT_EQ(Xp(), 150);
    // One failed video and three paid ones: the failure is reported too, the second touch of the
    // double tap is not.
    EXPECT_EQ(TakeEvents("video", XpDailyButton::PLACEMENT).size(), 4u);
    // The count goes back to 0 with the third video, when the rest begins.
    EXPECT_EQ(Pref(std::string(XpDailyButton::USES_KEY)), 0);
    EXPECT_TRUE(XpDailyButton::IsCoolingDown());
    EXPECT_TRUE(IsShown("knob/timer"));
    // Try instead of Play, since the resting button may not take the tap.
    Try("tap xp");
    Play("wait 4");
    EXPECT_EQ(Xp(), 150) << "resting";

    // Twelve hours are 43200 seconds, and one more puts the clock past the end of the rest.
    Play("clock 43201\nwait 1.5");
    EXPECT_FALSE(IsShown("knob/timer"));
    Play("tap xp\nwait 4");
    EXPECT_EQ(Xp(), 200);
}

TEST_F(RankRoad, AVideoThatAnswersLatePaysOnceOnItsAnswer) {
    options.channel = "store";
    Configure(CLASSIC);
    Start(0);
    // The answer takes 2 s, so the check after 1 s falls before it and the one after 4 s behind
    // it.
    Play("tap holesButton\nwait 1\nads slow 2\ntap xp\nwait 1");
    EXPECT_EQ(Xp(), 0) << "nothing before the answer";
    EXPECT_EQ(Pref(std::string(XpDailyButton::USES_KEY)), nullptr);
    Play("wait 3");
    EXPECT_EQ(Xp(), 50);
    EXPECT_EQ(Pref(std::string(XpDailyButton::USES_KEY)), 1);
    EXPECT_EQ(TakeEvents("video", XpDailyButton::PLACEMENT).size(), 1u);
}

TEST_F(RankRoad, ADailySliceLargerThanAByteFillsTheRoadByAllOfIt) {
    Configure(CLASSIC);
    Configure(R"({"CharactersUnlockingConfig": {"DailyXpMin": 300, "DailyXpMax": 400}})");
    Start(0);
    Play("tap holesButton\nwait 1\ntap xp\nwait 0.2");
    const CharacterCellView* cell = CharacterCellView::CurrentTarget.Get();
    ASSERT_TRUE(cell);
    // XP and rank are read 0.7 s after the tap, while the skin, which changes with the unlock
    // animation, is given until 2.2 s.
    Play("wait 0.5");
    EXPECT_EQ(Xp(), 300);
    EXPECT_EQ(Ranks().CachedRank(), 4);
    Play("wait 1.5");
    EXPECT_EQ(Skin(), FIRST_SKIN) << "300 of 60 unlocks; its low byte, 44, would not";
}

TEST_F(RankRoad, AnUnreadableRestDateLeavesTheButtonReady) {
    Configure(CLASSIC);
    // Start is not used, for the rest date has to be in place before the boot too. No XP is set,
    // so one reward brings the profile to exactly 50.
    Play(fmt::format("games 3\nset {} \"03/01/2026 12:00:24\"\nuntil Home\nwait 2.5\ntap holesButton\nwait 1",
                     XpDailyButton::LAST_REWARD_KEY));
    EXPECT_FALSE(IsShown("knob/timer"));
    Play("tap xp\nwait 1");
    EXPECT_EQ(Xp(), 50);
}

} // namespace
} // namespace game
