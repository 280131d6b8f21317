/*
 * Drives the home screen up to the start of a match, and in places through the match and back,
 * checking that a start happens once and that offers, popups and rewards come in their turn.
 * Scripts passed to Play move the app on, while direct calls on the managers reach cases that taps
 * cannot time. Where a test needs a feature in a given state, it connects a small port of its own
 * once the app is running. Waits are chosen around the screen's own delays, so changing one can
 * move a step to the other side of a limit.
 */
#include "play/PlayTest.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Inspection.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/App.h"
#include "home/HomeManager.h"
#include "home/ports/ArrivalPorts.h"
#include "home/ports/PlayPorts.h"
#include "home/ports/RankBarPort.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "match/core/ports/RanksPort.h"
#include "match/core/powerups/PowerUpManager.h"

namespace game {
namespace {

class Home : public PlayTest {
protected:
    // The count goes up as soon as a match is started, not when it ends, so it can be read right
    // after a tap.
    static int MatchesStarted() { return PlayerData::Instance().CurrentSessionPlayedGamesCount; }
};

TEST_F(Home, PlayIsIgnoredForTwoSecondsAndThenStartsOneMatch) {
    // The tap lands at 1.8 s, inside the guard, and the check comes at 2.1 s, after it. An ignored
    // tap is therefore also shown not to have been kept for later.
    Play("until Home\nwait 1.8\ntap play\nwait 0.3");
    EXPECT_EQ(MatchesStarted(), 0);

    // No frame passes between these two calls, so the second finds the first start already under
    // way. It may neither add a match nor turn the start into a big one.
    HomeManager::Instance->Play();
    HomeManager::Instance->PlayBigger();
    EXPECT_EQ(MatchesStarted(), 1);
    EXPECT_FALSE(App::Instance->enableBigStart);
    EXPECT_EQ(Play("until Gameplay\nstate")["map"], "City");
}

TEST_F(Home, APaidStartWaitsForTheGuardAndIsNotPaidTwice) {
    Configure(R"({"RebornMainScreenConfig": {"Version": 1}})");
    options.channel = "vivo";
    // With the ads unready, the paid start leaves one video event that says so, and no match
    // follows even after the guard has passed.
    Play("ads unready\nhome\nwait 0.6\ntap start_bigger\nwait 2");
    EXPECT_EQ(MatchesStarted(), 0);
    const auto videos = TakeEvents("video");
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0]["result"], "unready");
    Quit();

    options.channel = "common";
    // At 0.8 s the paid start is accepted but still waits for the guard. Taking the analytics
    // events here drops those of the first payment, so that the check below sees only what the
    // next two taps cause.
    Play("home\nwait 0.6\ntap start_bigger\nwait 0.2");
    TakeEvents("analytics");
    Play("tap start_bigger\ntap play");
    EXPECT_TRUE(TakeEvents("analytics", "new_item").empty());
    EXPECT_EQ(MatchesStarted(), 0);

    // The start that waited is the one carried out: the match is a big one, although plain play
    // was tapped last.
    Play("until Loading 2");
    EXPECT_EQ(MatchesStarted(), 1);
    EXPECT_TRUE(App::Instance->enableBigStart);
}

TEST_F(Home, ThePowerUpOnOfferTakesThePlaceOfStartingBigger) {
    Configure(R"({"RebornMainScreenConfig": {"Version": 1}, "GeneralConfig": {"IsPowerUpsEnabled": true}})");
    Play("home\nwait 0.6");
    EXPECT_FALSE(IsShown("start_bigger"));
    EXPECT_EQ(TextOf("start_power_up/face/content/label"), PowerUpManager::AvailableText());
    Play("tap start_power_up\nuntil Loading 2");
    // This rules out the case in which the two values below are equal only because both are None.
    EXPECT_NE(*PowerUpManager::CurrentPowerUp, PowerUpType::None);
    EXPECT_EQ(*PowerUpManager::CurrentPowerUp, *PowerUpManager::AvailablePoweUp);
}

TEST_F(Home, APowerUpFromTheBellyStartsOneMatchOnly) {
    struct Belly : HoleBellyPort {
        bool IsV2Enabled() const override { return true; }
    };
    Play("home\nwait 2");
    HoleBellyPort::Connect<Belly>();
    PowerUpManager::StartWithPowerup = PowerUpType::Magnet;
    HomeManager::Instance->PlayWithAvailablePowerUp();
    // The chosen power-up moves from StartWithPowerup to starter. The emptied field keeps a later
    // match from starting with it again.
    EXPECT_EQ(*PowerUpManager::starter, PowerUpType::Magnet);
    EXPECT_EQ(*PowerUpManager::StartWithPowerup, PowerUpType::None);
}

TEST_F(Home, TheOfflineGateStopsTheWholeRoad) {
    // The network goes off only once Home is reached, and the two seconds that follow take the tap
    // past the guard, so the guard cannot be what stops the match.
    EXPECT_EQ(Play("games 52\nuntil Home\nnetwork off\nwait 2\ntap play\nwait 0.2\nstate")["state"], "Home");
    EXPECT_EQ(MatchesStarted(), 0);
    EXPECT_FALSE(HomeManager::Instance->IsCommitted());
}

TEST_F(Home, AChosenMapIsShownAndLoadedAfresh) {
    Play("until Home\nwait 2");
    MapManager::Instance->Select("Atlantis");
    EXPECT_TRUE(MapManager::Instance->ToReset);
    // Choosing Atlantis leaves City's preview as the single active one; the loop fails if another
    // is active too.
    for (const auto& [map, preview] : MapManager::Instance->Maps()) {
        EXPECT_EQ(preview->IsActive(), map->id == "City") << map->id;
    }
    Play("tap play\nuntil Gameplay");
    EXPECT_FALSE(MapManager::Instance->ToReset);
}

TEST_F(Home, TheSpecialModeOfferTakesPlayOnItsGames) {
    struct Offer : SpecialModeOfferPort {
        // Answering true tells the home that the offer is on show. The callback is not called, so
        // play does not go on from here.
        bool TryShow(const std::function<void()>&) override { return shown = true; }
        bool shown = false;
    };
    // Each row holds the interval, the games played and whether the offer is due. Counting from
    // game 3, an interval of 2 gives 3 and 5 but not 4, and an interval of 0 gives 3 but not 4.
    // With -1 it is due at 4.
    for (const auto& [interval, games, due] : {std::tuple(2, 1, false),
                                               {2, 3, true},
                                               {2, 4, false},
                                               {2, 5, true},
                                               {0, 3, true},
                                               {0, 4, false},
                                               {-1, 4, true}}) {
        Configure(
            Json{{"RvForSpecialModeConfig", {{"FirstLevel", 3}, {"AppearLevelInterval", interval}}}}.dump());
        Play(fmt::format("games {}\nhome", games));
        // Connected anew in each round, so that shown starts out false.
        const Offer& offer = SpecialModeOfferPort::Connect<Offer>();
        Play("tap play");
        EXPECT_EQ(offer.shown, due) << interval << " at " << games;
        Quit();
    }
}

TEST_F(Home, TheReworkedScreenHandsPlayToTheFooterAndShowsItsVideoButtonInTime) {
    struct Footer : FooterPort {
        bool HasPlayTab() const override { return true; }
    };
    Configure(R"({"RebornMainScreenConfig": {"Version": 2}})");
    // Each row holds the games played, whether the footer has a play tab, and whether the play
    // panel and the video button are expected. The video button is absent at 0 and 2 games and
    // present at 3.
    for (const auto& [games, footer, play, video] :
         {std::tuple(0, true, true, false), {2, true, false, false}, {3, false, true, true}}) {
        Play(fmt::format("games {}", games));
        // The last round connects the plain port, or the Footer of the round before could still be
        // in place. The casts give both branches the same type.
        footer ? void(FooterPort::Connect<Footer>()) : void(FooterPort::Connect<FooterPort>());
        Play("home\nwait 0.6");
        EXPECT_EQ(IsShown("playPanel/play"), play) << games;
        EXPECT_EQ(IsShown("start_bigger"), video) << games;
        // The event has to be reported exactly when the button is shown, once and not per frame.
        EXPECT_EQ(TakeEvents("analytics", "level_fail_mfzs").size(), video ? 1u : 0u) << games;
        Quit();
    }
}

TEST_F(Home, OfflineRewardsWaitForTheDailyPanelToCloseOnce) {
    struct Daily : DailyRewardsPort {
        bool IsShowing() const override { return true; }
    };
    struct Offline : OfflineRewardsPort {
        void Initialize() override { ++calls; }
        int calls = 0;
    };
    Configure(R"({"GeneralConfig": {"IsOfflineEarningsEnabled": true}})");
    Play("games 0");
    DailyRewardsPort::Connect<Daily>();
    const Offline& offline = OfflineRewardsPort::Connect<Offline>();
    Play("until Home\nwait 0.1");
    EXPECT_EQ(offline.calls, 0);
    // IsShowing goes on answering true, so it is the signal that lets the rewards start. The
    // second signal must not start them again.
    DailyRewardsPort::OnClosing.Fire();
    DailyRewardsPort::OnClosing.Fire();
    EXPECT_EQ(offline.calls, 1);
}

class ClassicHome : public Home {
protected:
    ClassicHome() { ConfigureFrom("classic.json"); }

    /// Drags the carousel one card on.
    void Swipe() { Play("press 400 480\nmove 330 480\nmove 250 480\nrelease\nwait 0.3"); }
};

TEST_F(ClassicHome, TheCarouselStartsEachModeAndRemembersIt) {
    int swipes = 0;
    for (const std::string id : {"Timer", "SpeedRun", "BattleRoyale"}) {
        Play("home\nwait 1\ntap modes\nwait 0.5");
        // The first mode is already in the middle when the carousel opens. Later rounds open at
        // the mode remembered from the round before, so one swipe is enough to reach the next.
        if (swipes++ > 0) {
            Swipe();
        }
        Play(fmt::format("tap {}\nwait 0.3\ntap body/close\nuntil Home\nwait 0.3", id));
        EXPECT_EQ(Pref("e"), id);
        // A mode whose game scene does not exist is checked only for being remembered.
        if (engine::SceneManager::Has(GameModeManager::Instance->CurrentMode().gameScene)) {
            EXPECT_EQ(Play("tap play\nuntil Gameplay\nstate")["mode"], id);
        }
        Quit();
    }
}

TEST_F(ClassicHome, AMatchThatRaisesTheRankEndsInItsPopup) {
    Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 3}})");
    Play("home");
    // One XP short of the first rank's requirement, so that whatever the three-second match earns
    // is enough to raise the rank.
    PlayerData::Instance().xp = RankBarPort::Get().GetRankParameters(0).xpRequired - 1;
    // The results, left by hand: the driver's "home" would close the popup too.
    Play("match Timer City\nfinish");
    // Goes through the result screens with at most one successful tap per half second, for at most
    // 40 steps or 20 s. Try is used because a button that is not there is expected here.
    for (int step = 0; step < 40 && Play("state")["state"] != "Home"; ++step) {
        for (const std::string_view way : {"continue", "decline", "close"}) {
            if (Try(fmt::format("tap {}", way))["ok"] == true) {
                break;
            }
        }
        Play("wait 0.5");
    }
    WaitFor("rankUp/popup/card/continue", 3);
    EXPECT_EQ(RanksPort::Get().CachedRank(), 1);
    EXPECT_EQ(RankBarPort::Get().XpReward(), 0);
}

TEST_F(ClassicHome, ANameTypedOverTheDefaultIsThePlayersOwn) {
    Play("until Home\nwait 0.5\ntap pseudo/name\ntype Ann\nkey enter");
    EXPECT_EQ(Pref("a"), "Ann") << "the default that the field showed is not part of it";
    // The second run shows that the name comes from storage and not from the field's own text.
    Quit();
    Play("until Home\nwait 0.5");
    EXPECT_EQ(TextOf("pseudo/name"), "Ann");
}

TEST_F(ClassicHome, PlayMakesWayForAPopupWhichCannotCloseWhileItOpens) {
    for (const std::string button : {"modes", "settings"}) {
        Play("home\nwait 0.5\ntap " + button + "\nwait 0.25");
        // This close comes 0.25 s after the tap that opens the popup, and Try allows it to be
        // refused. The 0.6 s that follow would be enough for a close to finish, as the later one
        // shows.
        Try("tap close");
        EXPECT_NE(Play("wait 0.6\nstate")["state"], "Home") << button;
        EXPECT_FALSE(IsShown("play")) << button;
        Play("tap close\nwait 0.6");
        EXPECT_TRUE(IsShown("play")) << button;
    }
}

/// Three ranks, of 60, 70 and 80 XP.
struct ThreeRanks : RankBarPort {
    struct Rank : RanksPort {
        explicit Rank(ThreeRanks& table) : ranks(table) {}
        // Adds up the thresholds reached: 59 XP gives 0, 60 gives 1 and 130 gives 2. The rank
        // follows from the XP and is not stored.
        int CachedRank() const override { return (ranks.xp >= 60) + (ranks.xp >= 130); }
        // A reward only becomes pending here; the XP changes when it is cashed in.
        void AddXpReward(int amount, const std::string&, float) override { ranks.reward += amount; }
        ThreeRanks& ranks;
    };

    // The connected Rank keeps a reference to this table, so the table has to live as long as the
    // port is used.
    ThreeRanks(int startXp, int pending) : xp(startXp), reward(pending) { RanksPort::Connect<Rank>(*this); }

    // The XP within the current rank, which is the total less the rank's threshold: 75 in all is
    // rank 1 with 15.
    int CachedXp() const override { return xp - std::array{0, 60, 130}[RanksPort::Get().CachedRank()]; }
    int XpReward() const override { return reward; }
    // The reward is emptied as it is added, so a second call adds nothing.
    void CashInXpReward() override { xp += std::exchange(reward, 0); }
    bool IsMaxRank(int rank) const override { return rank >= 2; }
    RankParameters GetRankParameters(int rank) const override { return {.xpRequired = 60 + 10 * rank}; }

    int xp;
    int reward;
};

TEST_F(ClassicHome, ARewardCountsUpAndANewRankShowsItsPopup) {
    Play("games 0");
    RankBarPort::Connect<ThreeRanks>(10, 20);
    Play("until Home\nwait 0.25");
    EXPECT_EQ(TextOf("bar/reward"), "+20");
    // The 10 XP and the pending 20 make 30, but after 0.25 s the label is still counting up to it.
    EXPECT_NE(TextOf("xp/label"), "30/60");
    Play("wait 1.1");
    EXPECT_EQ(TextOf("xp/label"), "30/60");
    EXPECT_FALSE(IsShown("bar/reward") || IsShown("nextMedal"));

    // 30 and 45 make 75, which passes the 60 of the first rank and leaves 15 of the next 70.
    HomeManager::Instance->AddXpExternal(45, "test");
    Play("wait 1.3");
    // The popup is there before its button can be tapped, which is why the tap waits another 0.4
    // s.
    EXPECT_FALSE(engine::ui::FindWidget("rankUp/popup/card/continue").value().tappable);
    Play("wait 0.4\ntap continue\nwait 0.4");
    EXPECT_EQ(TextOf("xp/label"), "15/70");
    EXPECT_FALSE(IsShown("nextMedal"));

    // The second reward arrives while the first is still being shown. One tap on continue must be
    // enough for both.
    HomeManager::Instance->AddXpExternal(500, "test");
    HomeManager::Instance->AddXpExternal(500, "test");
    Play("wait 1.2\ntap continue");
    EXPECT_EQ(TextOf("xp/label"), "Top rank");
}

TEST_F(Home, TheSecondHomeLeavesARewardPendingAndSkipsTheRankBar) {
    Play("games 0");
    const ThreeRanks& ranks = RankBarPort::Connect<ThreeRanks>(10, 20);
    Play("until Home\nwait 0.1");
    EXPECT_EQ(ranks.reward, 20);
    HomeManager::Instance->AddXpExternal(45, "test");
    HomeManager::Instance->DisplayHomeUI(false);
    // The 10 XP, the pending 20 and the new 45 are all there, so the reward left waiting is not
    // lost.
    EXPECT_EQ(ranks.xp, 75);
    EXPECT_TRUE(IsShown("play"));
}

} // namespace
} // namespace game
