/*
 * Completes missions by feeding progress straight into the achievements and mission manager, then
 * checks what the end screen pays and reports. CompleteOne brings a match to the paying screen;
 * the tests then tap a button and compare the balance before and after. Other tests cover which
 * missions a battle royale draws and a mission left unfinished.
 */
#include "foundation/modes/MapParameters.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/core/BaseGameManager.h"
#include "match/core/BaseUIManager.h"
#include "match/core/ports/MapMissionsPort.h"
#include "play/PlayTest.h"
#include "progression/missions/Missions2Manager.h"

using namespace game;

namespace {

class MissionsTest : public PlayTest {
protected:
    MissionsTest() { Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 2}})"); }

    // A reference to the manager's own list, so a test can replace a mission in place.
    static std::vector<Mission>& Missions() { return Missions2Manager::Instance->CurrentMissions; }

    static void Advance(const Mission& mission, int steps) {
        for (int step = 0; step < steps; ++step) {
            // A mission with a landmark counts by the object's tag, the others by their
            // achievement key. Each step adds one either way.
            if (mission.uniqueObjectTag == UniqueObject::None) {
                AchievementsPort::Get().IncrementTemporaryData(mission.achievementKey, 1);
            } else {
                AchievementsPort::Get().SetUniqueObjMission(mission.uniqueObjectTag);
            }
        }
    }

    /// Completes the match's last mission and no other, and stops at the screen that pays for it.
    Mission CompleteOne() {
        Play("match Timer City\nwait 0.1");
        // Copied, so the caller can still compare its reward after the match and its list are
        // gone.
        const Mission mission = Missions().back();
        Advance(mission, mission.achievementThreshold);
        Play("finish");
        BaseUIManager::BaseInstance->CALLBACK_BUTTON_ReloadGame();
        WaitFor("missions/card/buttons/double");
        return mission;
    }
};

// One way out of the paying screen; times is the expected multiple of the mission's reward.
struct Payout {
    int version;
    const char* button;
    const char* ads;
    int times;
};

// GoogleTest finds this by its name and prints a failing case as, say, v1_double_fail.
void PrintTo(const Payout& payout, std::ostream* out) {
    *out << fmt::format("v{}_{}_{}", payout.version, payout.button, payout.ads);
}

class MissionPayoutTest : public MissionsTest, public testing::WithParamInterface<Payout> {};

TEST_P(MissionPayoutTest, ACompletedMissionPaysOnceEvenOnADoubleTap) {
    const Payout payout = GetParam();
    // Doubled braces are fmt's escape for single ones.
    Configure(fmt::format(R"({{"RebornMissionsConfig": {{"Version": {}}}}})", payout.version));
    options.channel = "store";
    Play(fmt::format("games 5\nads {}", payout.ads));
    const Mission mission = CompleteOne();
    // Read after the match, so the difference holds only what the button pays.
    const int gems = CurrencyV2Controller::Gems();

    DoubleTap(fmt::format("missions/card/buttons/{}", payout.button));
    Play("home");
    EXPECT_EQ(CurrencyV2Controller::Gems() - gems, payout.times * mission.reward.quantity);
    const std::vector<Json> reported = TakeEvents("analytics", "mission_completed");
    EXPECT_EQ(reported.size(), 1u);
}

// A failed video on the double button must still pay the single reward.
INSTANTIATE_TEST_SUITE_P(Gems, MissionPayoutTest,
                         testing::Values(Payout{1, "continue", "reward", 1}, Payout{1, "double", "reward", 2},
                                         Payout{1, "double", "fail", 1}, Payout{2, "double", "reward", 2},
                                         Payout{2, "double", "fail", 1}));

TEST_F(MissionsTest, BeforeGemsAVideoEarnsTheXp) {
    ConfigureFrom("classic.json");
    const Mission mission = CompleteOne();
    const int xp = PlayerData::Instance().xp;
    const int gems = CurrencyV2Controller::Gems();
    // Here the video pays the mission's XP once, and no gems.
    DoubleTap("missions/card/buttons/double");
    Play("wait 0.1");
    EXPECT_EQ(PlayerData::Instance().xp - xp, mission.awardedXp);
    EXPECT_EQ(CurrencyV2Controller::Gems(), gems);
}

TEST_F(MissionsTest, ABattleRoyaleDrawsOnlyWhatItCounts) {
    Play("games 5\nmatch BattleRoyale City\nwait 0.1");
    EXPECT_EQ(TextOf("missionProgress/rows/mission/patch/name"), Missions().at(0).description);
    // Drawn twenty times, since one draw could pass by luck.
    for (int draw = 0; draw < 20; ++draw) {
        Missions2Manager::Instance->InitializeMissions({.id = "City"});
        EXPECT_NE(MapMissionsPort::Get().GetSpecificLandmark().tag, UniqueObject::None);
    }
}

TEST_F(MissionsTest, AMissionThatFallsShortShowsItsProgressAndNoEndScreen) {
    Play("games 5\nmatch Timer City\nwait 0.1");
    // One step out of two gives a label starting with "1/" and leaves the mission open.
    Missions().front() = {.achievementKey = AchievementKeys::EatGhost, .achievementThreshold = 2};
    Advance(Missions().front(), 1);
    EXPECT_TRUE(TextOf("missionProgress/rows/mission/patch/bar/label").value_or("").starts_with("1/"));
    Play("home");
    EXPECT_TRUE(TakeEvents("analytics", "mission_completed").empty());
}

} // namespace
