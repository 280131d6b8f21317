#include "match/core/powerups/PowerUpManager.h"

#include "engine/storage/Preferences.h"
#include "match/core/boosters/BuffsController.h"
#include "match/core/ports/AchievementsPort.h"
#include "match/core/ports/DailyMissionsPort.h"
#include "match/core/ports/PowerUpsPort.h"
#include "match/core/steering/HoleController.h"
#include "support/HoleFieldTest.h"

namespace {

using namespace engine;
using namespace game;
using enum PowerUpType;

struct ThreeOfEverything : PowerUpsPort {
    // The same stat for all types, so that the durations and strengths expected below stay fixed.
    int CurrentStat(PowerUpType) const override { return 3; }
};

struct RecordingMissions : DailyMissionsPort {
    std::vector<std::string> used;

    void MissionEventTriggered(DailyMissionKey, int, const Requirements& met) override {
        // at throws on an empty list, so an event without a requirement fails the test.
        used.push_back(met.at(0).value);
    }
};

struct CountingAchievements : AchievementsPort {
    int uses = 0;

    void IncrementTemporaryData(AchievementKeys key, int amount) override {
        uses += key == AchievementKeys::UsePowerUp ? amount : 0;
    }
};

class PowerUps : public HoleFieldTest {
protected:
    // The members below have initialisers, so the player's hole and the missions exist before this
    // body runs and starts the match.
    PowerUps() {
        PowerUpsPort::Connect<ThreeOfEverything>();
        config->rebornBoostersConfig.Version = 2;
        match->AddHole(player);
        match->Start();
    }

    bool IsRunning(const std::string& name) const {
        // The name must be that of an existing child, as the result is used unchecked.
        return player.references.powerUps->FindChild(name)->IsActive();
    }

    /// A hole of diameter 10.
    Hole& player = AddHole(0, 5);
    RecordingMissions& missions = DailyMissionsPort::Connect<RecordingMissions>();
};

TEST_F(PowerUps, TheMagnetFeedsTheHoleEverythingNearThatFits) {
    for (int i = 0; i < 12; ++i) {
        AddThing("test_crate", FromYaw(30.0f * i) * FORWARD * 10.0f, {.sizeRequired = 5});
    }
    // Each is spared for a different reason: one needs size 6 at level 5, one lies too far off at
    // 16, and one can turn transparent. The first and last are about 11.4 away, so distance alone
    // does not explain them.
    const std::vector<Ref<FallingObject>> spared{
        AddThing("test_crate", {3, 0, 11}, {.sizeRequired = 6}), AddThing("test_crate", {0, 0, 16}),
        AddThing("test_crate", {-3, 0, 11}, {.canBeTransparent = true})};
    PowerUpManager::Grant(Magnet);
    RunSeconds(2.9);
    EXPECT_EQ(match->captures, std::vector<int>(12, 0));
    for (const auto& thing : spared) {
        EXPECT_GT(thing->Object().Position().z, 10.9f);
    }
}

// At level 5 the limit is 10, so 10 becomes 5 and 11 is left alone. The second grant finds 5
// within the limit but does not halve it again. At level 6 the limit is 12, and 11 becomes 5.
TEST_F(PowerUps, TheShrinkHalvesOnceWhatIsUpToTwiceTheLevel) {
    const FallingObject& fitting = AddThing("test_crate", {9, 0, 0}, {.sizeRequired = 10});
    const FallingObject& tooLarge = AddThing("test_crate", {-9, 0, 0}, {.sizeRequired = 11});
    for (int i = 0; i < 2; ++i) {
        PowerUpManager::Grant(Shrink);
        RunSeconds(3.1);
        EXPECT_FALSE(IsRunning("Shrink"));
    }
    EXPECT_EQ(fitting.SizeRequired(), 5);
    EXPECT_EQ(tooLarge.SizeRequired(), 11);

    player.SetLevel(6);
    PowerUpManager::Grant(Shrink);
    RunSeconds(0.1);
    EXPECT_EQ(tooLarge.SizeRequired(), 5);
    // Death ends a power-up that still has time to run.
    player.Die(false);
    EXPECT_FALSE(IsRunning("Shrink"));
}

TEST_F(PowerUps, ASecondOneStartsTheTimeOverAndCountsForMissionsButNotAchievements) {
    const auto& achievements = AchievementsPort::Connect<CountingAchievements>();
    const float speed = player.Speed();
    for (int i = 0; i < 2; ++i) {
        PowerUpManager::Grant(Speed);
        PowerUpManager::Grant(Magnet);
        RunSeconds(2.5);
        // Still twice the speed after the second grant, not four times: a repeat renews the time
        // without adding to the effect.
        EXPECT_EQ(player.Speed(), 2 * speed);
        EXPECT_TRUE(IsRunning("Magnet"));
    }
    RunSeconds(1);
    // One grant lasts between 2.5 and 3.5 seconds, so without a fresh start both would have ended
    // before the second check at 5.
    EXPECT_EQ(player.Speed(), speed);
    EXPECT_FALSE(IsRunning("Magnet") || IsRunning("Speed"));
    EXPECT_EQ(missions.used, (std::vector<std::string>{"Speed", "Magnet", "Speed", "Magnet"}));
    // Four grants were made, the last three while a power-up was already running, and only one use
    // is counted.
    EXPECT_EQ(achievements.uses, 1);
}

TEST_F(PowerUps, WithoutUpgradesOnlyTheFieldsStartAndTheyLastLong) {
    config->rebornBoostersConfig.Version = 0;
    for (const PowerUpType type : {Bigger, Speed, MoreTime, Magnet}) {
        PowerUpManager::Grant(type);
    }
    // Bigger acts at once, taking the level from 5 to 6, yet is not reported as used.
    EXPECT_EQ(player.Level(), 6);
    EXPECT_EQ(missions.used, std::vector<std::string>{"Magnet"});
    RunSeconds(47.7);
    EXPECT_TRUE(IsRunning("Magnet"));
    RunSeconds(0.2);
    EXPECT_FALSE(IsRunning("Magnet"));
}

TEST_F(PowerUps, AChosenSpeedStartsWithThePlayerAndNotWithABot) {
    PowerUpManager::CurrentPowerUp = Speed;
    // The bot moves first, while the chosen speed is still waiting, so it has the chance to take
    // it wrongly.
    AddHole(1, 5, {50, 0, 0}).Object().Add<HoleController>().StartMoving();
    EXPECT_FALSE(IsRunning("Speed"));
    player.Object().Add<HoleController>().StartMoving();
    EXPECT_TRUE(IsRunning("Speed"));
}

TEST_F(PowerUps, BoostersRunOneAtATimeAndNeverOnADeadHole) {
    using Types = std::vector<BuffType>;
    auto& boosters = World::Create("Boosters").Add<BuffsController>();
    boosters.Initialize({*BuffsListConfig::Get(BuffType::Size), *BuffsListConfig::Get(BuffType::Magnet)});
    RunSeconds(1);
    boosters.ApplyBuff(BuffType::Speed);
    player.Die(false);
    boosters.ApplyBuff(BuffType::Magnet);
    // Speed was not among the boosters given, and the magnet was asked for while the hole was
    // dead, so neither call uses anything up.
    EXPECT_EQ(boosters.GetBuffTypes(), (Types{BuffType::Magnet, BuffType::Size}));

    player.Respawn();
    boosters.ApplyBuff(BuffType::Magnet);
    RunFrames(20);
    EXPECT_FALSE(IsRunning("Magnet")) << "a bubble at the side has further to go";
    RunFrames(1);
    EXPECT_TRUE(IsRunning("Magnet"));
    EXPECT_EQ(Preferences::GetInt("tutorial_buff_Magnet"), 1);

    RunSeconds(3.4);
    boosters.ApplyBuff(BuffType::Size);
    // The magnet is spent, but size is still held, because it was asked for while the magnet ran.
    EXPECT_EQ(boosters.GetBuffTypes(), Types{BuffType::Size});
    RunSeconds(0.2);
    boosters.ApplyBuff(BuffType::Size);
    RunFrames(1);
    EXPECT_EQ(player.Level(), 8);
}

} // namespace
