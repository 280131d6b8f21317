/*
 * Covers a hole's life: gaining XP and points, growing, dying and coming back, killing, and how it
 * is drawn. Tests act on the hole directly, let time or a physics step pass, then read its
 * references or the match double, which records captures, kills and endings. Flow and Achievements
 * replace the game's ports, and a test that depends on one connects it before adding its holes.
 */
#include "engine/render/ModelRenderer.h"
#include "engine/render/Opening.h"
#include "engine/render/effects/Ribbon.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "engine/render/paint/WorldText.h"
#include "foundation/features/FeatureManager.h"
#include "match/core/hole/HoleSizingConfigProvider.h"
#include "match/core/hole/SkullEye.h"
#include "match/core/ports/AchievementsPort.h"
#include "match/core/ports/MatchFlowPort.h"
#include "support/HoleFieldTest.h"

using namespace engine;
using namespace game;

namespace {

struct Flow : MatchFlowPort {
    void ShowDeathPanel() override { panelShown = true; }
    void HideDeathPanel() override { panelShown = false; }
    // Kill counts on holes depend on this answer, so the kill test needs it to be true.
    bool ShowsKillsOnHoles() const override { return true; }

    bool panelShown = false;
};

struct Achievements : AchievementsPort {
    void IncrementTemporaryData(AchievementKeys key, int amount) override { counts[key] += amount; }

    std::map<AchievementKeys, int> counts;
};

using HoleTest = HoleFieldTest;

TEST_F(HoleTest, XpRaisesOneLevelAtATimeAndStopsShortOfTheLast) {
    config->improvedSpawnsConfig.IsEnabled = true;
    const auto table = HoleSizingConfigProvider::GetSizingConfig();
    const struct {
        // AddXp takes the sizing of the current and the next level. Level 1 needs 20 XP, so 19
        // fills 0.95 of the ring, and 30 leaves 10 of the 28 that level 2 needs. With 99 there is
        // still just one level gained: 79 XP remain and the ring stops at 1. Level 19 with cap 20
        // keeps its 400 XP without rising.
        int level, cap, gained, newLevel, newXp;
        float ring;
    } cases[] = {{1, 20, 19, 1, 19, 0.95f}, {1, 20, 20, 2, 0, 0},      {1, 20, 30, 2, 10, 10 / 28.0f},
                 {1, 20, 99, 2, 79, 1},     {19, 20, 400, 19, 400, 1}, {20, 20, 1, 20, 1, 1},
                 {16, 16, 297, 16, 0, 0}};
    for (const auto& c : cases) {
        Hole& hole = AddHole(0, c.level);
        hole.OverrideMaxLevel(c.cap);
        hole.AddXp(c.gained, table[c.level], table[c.level + 1]);
        EXPECT_EQ(hole.Level(), c.newLevel);
        EXPECT_EQ(hole.Xp(), c.newXp);
        EXPECT_FLOAT_EQ(hole.references.xpBarImage->fill.amount, c.ring);
    }
}

TEST_F(HoleTest, ALevelUpOvertakesAGrowthThatIsStillPlaying) {
    Hole& hole = AddHole(0, 1);
    hole.SetLevel(2, true, 1.5f);
    RunSeconds(1.4);
    EXPECT_FLOAT_EQ(hole.references.models->LocalScale().x, 2);

    hole.SetLevel(25);
    RunSeconds(1);
    // A leftover of the earlier growth would pull the scale away from 40. Models widen in x and z
    // alone, so y stays 1.
    EXPECT_EQ(hole.references.models->LocalScale(), Vec3(40, 1, 40));
    EXPECT_FLOAT_EQ(hole.Speed(), 2.5f);
    EXPECT_EQ(hole.references.crownObject->LocalPosition(), Vec3(0, 15, 0));
}

TEST_F(HoleTest, CatchUpMultipliesPointsByStandingButNotTheAchievement) {
    auto& achievements = AchievementsPort::Connect<Achievements>();
    config->catchUpConfig = {.UseCatchUp = true, .Mutlipliers = "9,1.5,2.2"};
    config->catchUpConfig.SetMultiplier();
    Hole& hole = AddHole(0, 1);
    // The multipliers apply to standings 1 and 2: 3 * 1.5 = 4.5 becomes 4 and 3 * 2.2 = 6.6
    // becomes 7. The leader ignores the 9, and standing 3 has no entry, so both gain the plain 3.
    for (const auto& [standing, gain] : {std::pair{0, 3}, {1, 4}, {2, 7}, {3, 3}}) {
        hole.SetPoints(0);
        hole.SetPosition(standing);
        hole.AddPoints(3);
        EXPECT_EQ(hole.Points(), gain);
    }
    // The achievement counts the four gains of 3 before any multiplier.
    EXPECT_EQ(achievements.counts[AchievementKeys::GetPoints], 12);
}

TEST_F(HoleTest, ABotIsClosedForFiveSecondsAndComesBackAsItWas) {
    Hole& bot = AddHole(1, 4);
    Hole& gone = AddHole(2, 1, {50, 0, 0});
    bot.Die(true);
    gone.Die(false);
    AddThing("test_crate");
    // XP given to a dead hole is lost. Otherwise the bot would come back larger than the 8 checked
    // below.
    bot.AddXp(99, 1, 1);
    RunSeconds(4.9);
    EXPECT_TRUE(bot.IsDead());
    EXPECT_EQ(bot.references.models->LocalScale().x, 0);
    // The crate lies right on the closed bot and is captured only after it has reopened, about 5
    // seconds on.
    EXPECT_TRUE(match->captures.empty());

    RunSeconds(1.2);
    EXPECT_FALSE(bot.IsDead());
    EXPECT_EQ(bot.references.models->LocalScale().x, 8);
    EXPECT_EQ(match->captures, std::vector{1});
    EXPECT_TRUE(gone.IsDead());
}

TEST_F(HoleTest, ThePlayersCountdownEndsTheMatchUnlessARevivalComesFirst) {
    const Flow& flow = MatchFlowPort::Connect<Flow>();
    Hole& hole = AddHole(0, 1);
    hole.SetPosition(4);

    hole.Die(true);
    RunSeconds(2.5);
    EXPECT_TRUE(flow.panelShown);
    // After 2.5 of the 5 seconds, 2.5 remain and are shown rounded up.
    EXPECT_EQ(hole.references.deathTimerText->text, "3");
    hole.Respawn();
    // This runs past the end of the first countdown, so one that survived the revival would show
    // up in the endings checked below.
    RunSeconds(3);
    EXPECT_FALSE(flow.panelShown);

    hole.Die(true);
    hole.WatchingRV();
    // WatchingRV holds off the ending: past 5 seconds the hole is still dead and the match goes
    // on.
    RunSeconds(5.2);
    EXPECT_TRUE(hole.IsDead());
    EXPECT_TRUE(match->endings.empty());

    hole.Die(true);
    RunSeconds(1);
    hole.Die(true);
    RunSeconds(5.2);
    // Dying twice in a row leads to one ending, not two, and it carries the standing of 4 set at
    // the start.
    EXPECT_EQ(match->endings, (RecordingMatch::Pairs{{true, 4}}));
}

TEST_F(HoleTest, AHoleKillsOneThatIsSmallerAndWhollyInsideIt) {
    const struct {
        int level;
        // At level 3 the smaller hole is wholly inside at distance 2 but sticks out at 2.5. Equal
        // size, a pause or a victim already dead each prevent the kill, even at distance 0.
        float distance;
        bool paused, dead, killed;
    } cases[] = {{3, 2, false, false, true},
                 {3, 2.5f, false, false, false},
                 {5, 0, false, false, false},
                 {3, 0, true, false, false},
                 {3, 0, false, true, false}};
    AddHole(1, 5);
    for (const auto& c : cases) {
        Hole& other = AddHole(2, c.level, RIGHT * c.distance, 3);
        match->GameIsPaused = c.paused;
        if (c.dead) {
            other.Die(false);
        }
        Physics::Step();
        // Exchanging empties the record for the next case. The Pairs constructor takes the flag as
        // a count, so it holds one {1, 2} or nothing.
        EXPECT_EQ(std::exchange(match->kills, {}), RecordingMatch::Pairs(c.killed, {1, 2}));
        // Switched off so that this hole cannot be killed in a later case.
        other.Object().SetActive(false);
    }
}

TEST_F(HoleTest, ABotIsCreditedWithAKillForEachGrowthOutOfSight) {
    MatchFlowPort::Connect<Flow>();
    FeatureManager::Config().EmphasizeKills.Override(true);
    Hole& player = AddHole(0, 1);
    Hole& bot = AddHole(1, 1);
    for (Hole* hole : {&player, &bot}) {
        hole->SetLevel(2);
        // The growth to level 2 happened in view and does not count; the two after this call do,
        // hence "2" for the bot. Death then takes the count to "1".
        hole->OnInvisible();
        hole->SetLevel(3);
        hole->SetLevel(4);
    }
    EXPECT_FALSE(player.references.killCountObject->IsActive());
    EXPECT_EQ(bot.references.killCountText->text, "2");

    bot.Die(true);
    bot.Respawn();
    EXPECT_EQ(bot.references.killCountText->text, "1");
}

TEST_F(HoleTest, WhereHolesMeetTheBiggerLiesOverAndThePlayerOverABotOfItsSize) {
    const auto orderOf = [](const Hole& hole) {
        const int order = hole.references.models->Get<Opening>()->order;
        // Each rim has to share its opening's order, or the parts of two overlapping holes would
        // interleave.
        for (const ModelRenderer* rim : hole.references.skinTransform->GetAllInChildren<ModelRenderer>()) {
            EXPECT_EQ(rim->material.order, order);
        }
        return order;
    };
    Hole& player = AddHole(0, 5);
    Hole& bot = AddHole(1, 5);
    Hole& otherBot = AddHole(2, 5);
    for (Hole* hole : {&player, &bot, &otherBot}) {
        hole->SetSkin(SkinParameters::Plain(WHITE));
    }
    EXPECT_GT(orderOf(player), orderOf(bot));
    // Between bots of the same size, the one with the lower id lies on top.
    EXPECT_GT(orderOf(bot), orderOf(otherBot));
    otherBot.SetLevel(6);
    EXPECT_GT(orderOf(otherBot), orderOf(player));
}

TEST_F(HoleTest, TheSkullLightsUpBeforeItFiresAndDeathPutsItOut) {
    Hole& hunter = AddHole(1, 3);
    Hole& prey = AddHole(0, 1, {20, 0, 0});
    // Search::All is needed because the lasers are still inactive here, and the list is reused
    // throughout.
    const auto lasers = hunter.Object().GetAllInChildren<Ribbon>(Search::All);
    hunter.PlayHuntMode(prey.Object());
    RunSeconds(0.35);
    // The two eyes start one after the other: at 0.35 seconds the first is lit but not firing, and
    // 0.2 later the second fires at the prey.
    EXPECT_TRUE(lasers[0]->Object().IsActive());
    EXPECT_FALSE(lasers[1]->Object().IsActive());
    EXPECT_FALSE(lasers[0]->IsRunning());

    RunSeconds(0.2);
    EXPECT_TRUE(lasers[1]->IsRunning());
    EXPECT_EQ(lasers[1]->points.back(), Vec3(20, 0, 0));
    EXPECT_NEAR(lasers[1]->Object().Forward().x, 1, 1e-4f);

    hunter.PlayHuntMode(prey.Object());
    hunter.Die(false);
    // Waiting well past the firing delay shows that death also cancels a start that was still
    // pending.
    RunSeconds(1);
    EXPECT_TRUE(std::ranges::none_of(lasers, &Ribbon::IsRunning));
}

} // namespace
