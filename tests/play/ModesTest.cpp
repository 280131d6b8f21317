#include "play/PlayTest.h"

#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/flow/results/ContinueGroup.h"

namespace {

using game::BaseGameManager;

/// The parameter says whether every feature is on.
class ModesTest : public PlayTest, public testing::WithParamInterface<bool> {
protected:
    ModesTest() {
        if (GetParam()) {
            ConfigureFrom("everything.json");
            // The calendar pays XP of its own on the way home.
            Configure(R"({"GeneralConfig": {"IsDailyReward2Enabled": false}})");
        }
        Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 4}})");
    }

    void ExpectTheShownRewardAtHome() {
        Play("finish\nwait 2.5");
        const std::optional<std::string> shown = TextOf("reward");
        Play("home");
        EXPECT_GT(Pref("c"), 0);
        EXPECT_EQ(shown, game::RewardText(Pref("c")));
    }
};

TEST_P(ModesTest, ASpeedRunPaysWhatItShows) {
    EXPECT_EQ(Play("match SpeedRun City\nstate")["holes"].size(), 1u);
    // A head start, or so short a match would earn nothing.
    const BaseGameManager::FallingObjects objects = BaseGameManager::Instance->CurrentFallingObjects();
    for (std::size_t i = 0; i < objects.size(); i += 3) {
        objects[i]->ForceDisableObject();
    }
    ExpectTheShownRewardAtHome();
}

TEST_P(ModesTest, ABattleRoyalePaysWhatItShows) {
    const Json start = Play("match BattleRoyale City\nstate");
    EXPECT_EQ(start["holes"].size(), 20u);
    EXPECT_TRUE(start["clock"].is_null());
    // One rival is left, for a short match.
    for (int id = 2; id < 20; ++id) {
        BaseGameManager::Instance->ProcessKill(0, id);
    }
    BaseGameManager::Instance->MaxPlayerSize();
    ExpectTheShownRewardAtHome();
}

INSTANTIATE_TEST_SUITE_P(, ModesTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Everything" : "Defaults"; });

} // namespace
