/*
 * Plays matches to their end with keys in hand, goes through the end screens into the chest room
 * and opens chests there. The central check is that the balance grows by what the opened chests
 * show: ToRoom() notes the balance on arrival, and the tests compare later balances with it. Other
 * tests restart the game halfway, let videos fail or succeed, and look at when the keys panel is
 * visible. Keys are mostly written straight into the saved values, so HoldKeys() has to run before
 * the match.
 */
#include "engine/scene/World.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/App.h"
#include "liveops/chest_room/ChestroomController.h"
#include "liveops/chest_room/ChestroomEvents.h"
#include "liveops/chest_room/ChestroomPanel.h"
#include "liveops/chest_room/ChestroomSlot.h"
#include "match/core/BaseUIManager.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "match/flow/breaks/HalfTimeSpinScreen.h"
#include "play/PlayTest.h"
#include "progression/characters/CharactersController.h"
#include "progression/ranks/RankManager.h"
#include "progression/star_road/CrownsController.h"

#include <fmt/format.h>

using namespace game;

namespace {

constexpr std::string_view KEYS = ChestroomController::KEYS_KEY;
// The order counts: ToRoom() stops at the first tap that succeeds, so a prize on offer is claimed
// before the screen is declined or closed.
constexpr std::array<std::string_view, 4> WAYS_ON{"claim", "decline", "continue", "close"};

/// Three keys held from the sixth game on, as a profile that has found them would.
class Chestroom : public PlayTest {
protected:
    // Eight games put the player past the sixth, and the key count is written directly, without
    // the sound or panel that CollectKey() brings.
    void HoldKeys(int keys) { Play(fmt::format("games 8\nset {} {}", KEYS, keys)); }

    /// Leaves the player's hole where it is, so that the match ends in a defeat.
    void LoseMatch() {
        // Up to 100 rounds of 3 seconds let the match run out. Each round tries every button,
        // because an offer may cover the match; a tap that finds nothing is no failure with Try().
        for (int glance = 0; glance < 100 && Play("state")["state"] != "EndGame"; ++glance) {
            for (std::string_view way : {"decline", "close", "continue"}) {
                Try(fmt::format("tap {}", way));
            }
            Play("wait 3");
        }
        ASSERT_EQ(Play("state")["state"], "EndGame");
    }
    /// From the end of a match, past the end screens, into the room.
    void ToRoom() {
        // Looks for at most 80 × 0.5 = 40 seconds. One successful tap a round is enough, as the
        // next screen needs time to come up.
        for (int glance = 0; glance < 80 && !IsShown("chest1"); ++glance) {
            for (std::string_view way : WAYS_ON) {
                if (Try(fmt::format("tap {}", way))["ok"]) {
                    break;
                }
            }
            Play("wait 0.5");
        }
        // ASSERT_* can only be used in a function returning void, so the helper leaves its result
        // in paidBefore. That is read last, once the chests are there, which keeps the match's own
        // rewards out of the comparison.
        ASSERT_TRUE(IsShown("chest1"));
        WaitFor("chest9", 3);
        EXPECT_NE(Play("state")["state"], "Home");
        paidBefore = Paid();
    }
    static int Keys() { return ChestroomController::KeysCount(); }
    /// Crowns while the star road is live, XP otherwise.
    static int Paid() { return CrownsController::TotalCrowns() + PlayerData::Instance().xp; }
    /// What the opened chests showed: the XP, and the skins or characters.
    static std::pair<int, std::vector<int>> Shown() {
        std::pair<int, std::vector<int>> shown;
        // An unopened slot shows no prize and is skipped. Skins go into the list and not into the
        // sum, since they do not raise Paid().
        for (const ChestroomSlot* slot : engine::World::FindAll<ChestroomSlot>()) {
            if (const auto prize = slot->Shown(); prize && prize->IsSkin()) {
                shown.second.push_back(prize->skinIndex);
            } else if (prize) {
                shown.first += prize->currencyValue;
            }
        }
        return shown;
    }
    /// Until the video's page has gone; a failed one is closed.
    void WatchVideo() {
        for (int glance = 0; glance < 40 && IsShown("full_screen_ad/backdrop"); ++glance) {
            Try("tap full_screen_ad/content/close");
            Play("wait 0.5");
        }
        Play("wait 1.5");
    }
    // Holds only after ToRoom() has set paidBefore, and while the room's slots are still in the
    // world for Shown() to read.
    void ExpectPaidWhatWasShown() { EXPECT_EQ(Paid() - paidBefore, Shown().first); }

    int paidBefore = 0;
};

TEST_F(Chestroom, TheThirdKeyTurnsTheWayHomeIntoTheRoomInEveryModeWonOrLost) {
    struct Case {
        const char* mode;
        const char* play;
    };
    // An empty play string means that nothing finishes the match, so LoseMatch() waits for the
    // defeat.
    for (const Case& c : {Case{"Timer", "finish"}, Case{"Timer", ""}, Case{"SpeedRun", "finish"},
                          Case{"BattleRoyale", "finish"}, Case{"BattleRoyale", ""}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.mode, c.play));
        HoldKeys(3);
        Play(fmt::format("match {} City", c.mode));
        *c.play ? (void)Play(c.play) : LoseMatch();
        ToRoom();
        // The driver's way home spends the keys on the first chests, then leaves by continue.
        Play("home");
        EXPECT_EQ(Keys(), 0);
        EXPECT_EQ(Play("state")["scene"], "HomeV2");
        // Each case needs a fresh game: the last one has spent its keys, and HoldKeys() sets up
        // three again.
        Quit();
    }
}

TEST_F(Chestroom, EachChestPaysOnceWhatItShowedAlsoWhenContinueComesAtOnce) {
    // A sticker pack won in the match would open at home with the same sound as a chest.
    Configure(R"({"StickerCollectionsConfig": {"IsActive": false}})");
    HoldKeys(3);
    Play("match Timer City\nfinish");
    ToRoom();
    EXPECT_FALSE(IsShown("continue")) << "keys are held";
    EXPECT_FALSE(IsShown("back"));
    // The second tap must cost nothing. If it took a key, only one would be left for chest8 and
    // chest2, and the sum of three prizes below would not be reached.
    DoubleTap("chest4");
    Play("tap chest8\ntap chest2");
    EXPECT_EQ(Keys(), 0);
    // Prizes are handed out in the order of opening, not by the chest's place: chests 4, 8 and 2
    // give entries 0, 1 and 2.
    ASSERT_EQ(Shown().first, ChestroomPanel::Instance->OrderedPrizes()[0].currencyValue +
                                 ChestroomPanel::Instance->OrderedPrizes()[1].currencyValue +
                                 ChestroomPanel::Instance->OrderedPrizes()[2].currencyValue);
    ExpectPaidWhatWasShown();
    // The keys are still flying as the room is left: what they opened is paid all the same.
    const int shown = Shown().first;
    // The sum was stored beforehand because Shown() depends on the room's slots, which are not to
    // be counted on after leaving.
    WaitFor("continue", 1);
    Play("tap continue\nhome");
    EXPECT_EQ(Paid() - paidBefore, shown);
    EXPECT_EQ(TakeEvents("sound", "Chest").size(), 0u) << "no chest had burst yet";
}

TEST_F(Chestroom, AVideoBringsThreeKeysOnlyWhenWatchedAndAllNineChestsGiveTheGrandPrize) {
    options.channel = "store";
    HoldKeys(3);
    Play("match Timer City\nfinish");
    ToRoom();
    Play("tap chest1\ntap chest2\ntap chest3\nwait 0.5\nads fail\ntap moreKeys");
    WatchVideo();
    EXPECT_EQ(Keys(), 0);
    EXPECT_TRUE(IsShown("continue"));

    // The answer is held back for longer than the one second waited here, so the count is read
    // while the video is still running.
    Play("ads reward\nads slow 2\ntap moreKeys\nwait 1");
    EXPECT_EQ(Keys(), 0) << "not before the video's answer";
    WatchVideo();
    EXPECT_EQ(Keys(), 3);
    EXPECT_FALSE(IsShown("moreKeys"));
    Play("tap chest4\ntap chest5\ntap chest6\nwait 0.5\ntap moreKeys");
    WatchVideo();
    Play("tap chest7\ntap chest8\ntap chest9\nwait 3");
    EXPECT_TRUE(ChestroomPanel::Instance->IsAllOpened());
    EXPECT_FALSE(IsShown("moreKeys")) << "all nine are open";
    const auto [xp, looks] = Shown();
    ASSERT_EQ(looks.size(), 1u) << "the grand prize is a character";
    const std::string id = CharactersController::Instance->GetCharacterIdFromIndex(looks.front());
    EXPECT_TRUE(CharactersController::IsCharacterUnlocked(id));
    // Eight chests hold 60 + 150 + 200 = 410 XP; the ninth holds the character, which adds nothing
    // to the sum.
    EXPECT_EQ(xp, 3 * 20 + 3 * 50 + 2 * 100);
    ExpectPaidWhatWasShown();
    // One failed video and two rewarded ones.
    EXPECT_EQ(TakeEvents("video", "mission_mfzs").size(), 3u);
    Play("tap back\nhome");
}

TEST_F(Chestroom, WithTheStarRoadOffTheGrandPrizeIsItsOwnSkinOwnedAndWorn) {
    Configure(R"({"StarRoadConfig": {"IsEnabled": false}, "CharactersUnlockingConfig": {"IsActive": true}})");
    HoldKeys(3);
    Play("match Timer City\nfinish");
    ToRoom();
    // Each string completes "tap chest{}", so the first one taps chest1, chest2 and chest3.
    for (const char* chests :
         {"1\ntap chest2\ntap chest3", "4\ntap chest5\ntap chest6", "7\ntap chest8\ntap chest9"}) {
        Play(fmt::format("tap chest{}\nwait 0.5", chests));
        // Try() and not Play(), because after the third round all nine chests are open and the
        // button is gone.
        Try("tap moreKeys");
        Play("wait 1");
    }
    const auto [xp, looks] = Shown();
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_TRUE(PlayerData::Instance().IsSkinUnlocked(looks.front()));
    EXPECT_EQ(App::Instance->currentSkinIndex, looks.front());
    // XP, not crowns; the character won also brings its rank on the rank road.
    EXPECT_GE(PlayerData::Instance().xp - paidBefore, xp);
    Play("home");
}

TEST_F(Chestroom, AGameEndedDuringTheRoomKeepsEachKeyWithItsPrizeAndTheHomeShowsTheRest) {
    HoldKeys(3);
    Play("match Timer City\nfinish");
    ToRoom();
    Play("tap chest6\nwait 0.2");
    // Read before the restart, to show that the prize is saved along with the spent key and is not
    // paid a second time.
    const int paid = Paid();
    EXPECT_GT(paid, paidBefore);
    Quit();
    Play("home\nwait 1");
    EXPECT_EQ(Keys(), 2);
    EXPECT_EQ(Paid(), paid);
    EXPECT_TRUE(IsShown("keysPanel")) << "two keys are shown at home";
    Play("tap footer/Holes\nwait 1");
    EXPECT_FALSE(IsShown("keysPanel")) << "only on the plain home";
}

TEST_F(Chestroom, TheHomeShowsTheKeysPanelForOneOrTwoKeysOnly) {
    // Two keys are covered by the test before this one.
    for (const auto& [keys, shown] : {std::pair(0, false), std::pair(1, true), std::pair(3, false)}) {
        Play(fmt::format("games 8\nset {} {}\nuntil Home\nhome\nwait 1", KEYS, keys));
        EXPECT_EQ(IsShown("keysPanel"), shown) << keys;
        Quit();
    }
}

TEST_F(Chestroom, AKeyFoundInAMatchSlidesThePanelInAndOut) {
    HoldKeys(1);
    Play("match Timer City\nwait 1");
    EXPECT_FALSE(IsShown("keysPanel"));
    // Goes through the port, as a key swallowed in a match does; the first argument asks for the
    // side display.
    ChestroomPort::Get().CollectKey(true, 1);
    Play("wait 1");
    EXPECT_TRUE(IsShown("keysPanel"));
    EXPECT_EQ(Keys(), 2);
    EXPECT_EQ(ChestroomController::MissingLevels(), 2);
    EXPECT_EQ(TakeEvents("sound", "PointCollect").size(), 1u);
    Play("wait 3");
    EXPECT_FALSE(IsShown("keysPanel"));
}

TEST_F(Chestroom, TheReelsKeyCountsLikeAFoundOneAndIsLeftOutAtThree) {
    for (const auto& [held, won] : {std::pair(1, 2), std::pair(3, 3)}) {
        Configure(R"({"HalfTimeSpinConfig": {"IsEnabled": true}})");
        HoldKeys(held);
        Play("match Timer City");
        ChestroomEvents::KeysWithdrawn.Fire(); // the keys on the map: only the reel's may count here
        // Starting a match may itself move the counter, so it is read after the start; what
        // changes from here on is the reel's doing.
        const int counterAtStart = ChestroomController::MissingLevels();
        // The screen belongs to the match's UI, so its prizes can only be replaced between the
        // start of the match and its finish.
        BaseUIManager::BaseInstance->HalfTimeSpin->Get<HalfTimeSpinScreen>()->Config = {
            .Prizes = {"key", "coins_15"}, .Weights = {1, 1}};
        Play("finish");
        EXPECT_EQ(Keys(), won) << held;
        EXPECT_EQ(ChestroomController::MissingLevels(), held < 3 ? 2 : counterAtStart)
            << "set by the reel's key, and left alone at three";
        Quit();
    }
}

} // namespace
