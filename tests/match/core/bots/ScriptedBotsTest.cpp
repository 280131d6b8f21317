/*
 * Tests the timer bots and the battle royale bot: what they aim for, how fast they go and when
 * they give up a hunt. Most cases set out bait that can be targeted but not swallowed, add a bot
 * to a hole and run frames before reading its target or position. Holes added as still ones keep
 * their distances fixed while choices are compared. The number of bots hunting the player is
 * shared by the battle royale class, so the last tests follow it through the start and end of
 * hunts.
 */
#include "match/core/bots/BotBattleRoyale.h"
#include "match/core/bots/BotTest.h"
#include "match/core/bots/TimerBots.h"

namespace {

using namespace engine;
using namespace game;

using ScriptedBotsTest = BotTest;
using Targets = std::set<const FallingObjectBehaviour*>;

TEST_F(ScriptedBotsTest, ATargetIsAnyOfThoseAboutAsNearOrAsFarAsTheBest) {
    const Hole& hole = AddStillHole(1, 1);
    const auto *nearest = AddBait({3, 0, 0}), *near = AddBait({0, 0, 12}), *middling = AddBait({23, 0, 0});
    const auto *far = AddBait({0, 0, 59}), *furthest = AddBait({-60, 0, 0});
    // This crate is nearer than any bait but needs size 2, and the next is furthest but for the
    // player alone, so neither may appear in the results.
    AddThing("test_crate", {2, 0, 2}, {.sizeRequired = 2, .botSizeRequired = 2});
    AddThing("test_crate", {90, 0, 0}, {.onlyForPlayer = true});

    const TargetFinder::Items items = TargetFinder().Survey(hole);
    Targets closest, passingOver, distant;
    for (int i = 0; i < 100; ++i) {
        closest.insert(TargetFinder::AmongClosest(items));
        passingOver.insert(TargetFinder::AmongClosest(items, nearest));
        distant.insert(TargetFinder::AmongFurthest(items));
    }
    EXPECT_EQ(closest, (Targets{nearest, near}));
    // Passing over the nearest measures from the next one at 12, which brings 23 within reach. The
    // nearest itself stays eligible, as it is still no further than that range.
    EXPECT_EQ(passingOver, (Targets{nearest, near, middling}));
    EXPECT_EQ(distant, (Targets{far, furthest}));
}

TEST_F(ScriptedBotsTest, EveryKindEatsWhatTurnsUpOnAnEmptyMap) {
    const std::function<void(SceneObject&)> kinds[] = {
        &SceneObject::Add<BotTimerEasy>,  &SceneObject::Add<BotTimerMedium>,
        &SceneObject::Add<BotTimerHard>,  &SceneObject::Add<BotTimerExtreme>,
        &SceneObject::Add<BotTimerEvent>, &SceneObject::Add<BotBattleRoyale>};
    // Each hole is destroyed before the next arrives, so the capture count equals the current id
    // when its bot has eaten. SetBot(false) makes the later IsBot check prove that the controller
    // marks its own hole.
    for (int id = 1; const auto& addController : kinds) {
        Hole& hole = AddHole(id, 2);
        hole.SetBot(false);
        addController(hole.Object());
        RunFrames(3);
        AddThing("test_crate", {5, 0, 5});
        RunUntil([&] { return std::ssize(match->captures) == id; }, 5);
        EXPECT_TRUE(hole.IsBot());
        hole.Object().Destroy();
        ++id;
    }
    EXPECT_EQ(match->captures, (std::vector{1, 2, 3, 4, 5, 6}));
}

TEST_F(ScriptedBotsTest, TheyKeepTheirPaceAndOnlyABattleRoyaleBotIgnoresAPause) {
    AddBait({400, 0, 0});
    SceneObject& timed = AddHole(1, 1).Object().Add<BotTimerHard>().Object();
    SceneObject& royale = AddHole(2, 1).Object().Add<BotBattleRoyale>().Object();
    RunFrames(61);
    // In this time the timer bot covers 9 * 0.65 = 5.85 and the battle royale bot 10 * 0.65 = 6.5.
    EXPECT_NEAR(timed.Position().x, 9 * 0.65, 0.01);
    EXPECT_NEAR(royale.Position().x, 10 * 0.65, 0.01);
    EXPECT_NEAR(timed.Get<Hole>()->ForwardDirection().x, 1, 0.001);

    match->GameIsPaused = config->generalConfig.ModifySpeed = true;
    config->generalConfig.EndSpeedModifier = 21;
    RunSeconds(1);
    EXPECT_NEAR(timed.Position().x, 9 * 0.65, 0.01);
    // The paused second adds 13 to the earlier 6.5, for 19.5 in total: with ModifySpeed on, the
    // bot moves at twice its former pace.
    EXPECT_NEAR(royale.Position().x, 3 * 10 * 0.65, 0.01);
}

TEST_F(ScriptedBotsTest, ATargetThatLeavesTheWorldIsDisposedOf) {
    const Ref<FallingObjectBehaviour> bait = AddBait({9, 0, 0});
    AddStillHole(1, 1).Object().Add<BotTimerHard>();
    RunFrames(2);
    bait->Object().SetPosition({9, -301, 0});
    RunFrames(2);
    // The reference turns empty because the object is gone, and the capture is recorded under
    // NO_HOLE, so no hole is credited.
    EXPECT_FALSE(bait);
    EXPECT_EQ(match->captures, std::vector{FallingObjectBehaviour::NO_HOLE});
}

TEST_F(ScriptedBotsTest, AnEasyBotRunsFromACloseHoleOfAnotherSizeAndWalksOffWhileDead) {
    const auto* near = AddBait({0, 0, 5});
    Hole& hole = AddStillHole(1, 1);
    Hole& other = AddStillHole(2, 1, {4.9f, 0, 0});
    const auto& bot = hole.Object().Add<BotTimerEasy>();
    RunFrames(2);
    const auto* far = AddBait({0, 0, -80});
    RunFrames(5);
    // The other hole is just 4.9 away but of equal size, so the bot stays with its near bait.
    // Raising it to level 2 is what makes the bot run for the far one.
    EXPECT_EQ(bot.Target(), near);
    other.SetLevel(2);
    RunFrames();
    EXPECT_EQ(bot.Target(), far);

    hole.SetSpeedMultiplier(1);
    hole.Die(true);
    RunFrames(61);
    // Even dead, the hole keeps walking toward the far bait, at the timer bots' usual 5.85.
    EXPECT_NEAR(hole.Object().Position().z, -9 * 0.65, 0.01);
}

TEST_F(ScriptedBotsTest, AnExtremeBotLeavesABotForANearerObjectButNeverThePlayer) {
    const auto* snack = AddBait({0, 0, 5});
    const Hole& player = AddStillHole(0, 1, {-20, 0, 0});
    AddStillHole(1, 1, {30, 0, 0});
    const auto& nearPlayer = AddStillHole(2, 3, {-5, 0, 0}).Object().Add<BotTimerExtreme>();
    const auto& nearBot = AddStillHole(3, 3, {10, 0, 0}).Object().Add<BotTimerExtreme>();
    RunFrames(2);
    // The snack is about 7 from this bot and the player 15, yet the player is kept. The other bot
    // has the snack at about 11 and its prey at 20, and it drops the prey.
    EXPECT_EQ(nearPlayer.TargetHole(), &player);
    EXPECT_EQ(nearBot.TargetHole(), nullptr);
    EXPECT_EQ(nearBot.Target(), snack);

    // The hunt must end between 4.9 and 10.1 seconds. A second hunt that never starts would give
    // RunUntil's limit of 30 and break the upper bound below.
    EXPECT_NEAR(RunUntil([&] { return !nearPlayer.TargetHole(); }), 7.5, 2.6);
    const double rest = RunUntil([&] { return nearPlayer.TargetHole() != nullptr; });
    EXPECT_GT(rest, 10);
    EXPECT_LT(rest, 26);
}

TEST_F(ScriptedBotsTest, EventBotsGoForAFarChestTwoTimesInFive) {
    AddBait({0, 0, 5});
    const auto* chest = AddBait({0, 0, 90}, {"event_item"});
    SceneObject& hole = AddStillHole(1, 1).Object();
    int chests = 0;
    for (int i = 0; i < 200; ++i) {
        // A new bot each round makes a fresh choice. Two in five of 200 gives 80, and the
        // tolerance of 18 is about two and a half standard deviations.
        auto& bot = hole.Add<BotTimerEvent>();
        RunFrames();
        chests += bot.Target() == chest;
        bot.Destroy();
        RunFrames();
    }
    EXPECT_NEAR(chests, 80, 18);
}

TEST_F(ScriptedBotsTest, ThePlayerComesFirstUntilTwoBattleRoyaleBotsAreOnThem) {
    const Hole& player = AddStillHole(0, 1, {12, 0, 0});
    const Hole& nearer = AddStillHole(1, 1, {0, 0, 8});
    AddStillHole(2, 3, {-7, 0, 0});
    const auto& bot = AddStillHole(3, 3).Object().Add<BotBattleRoyale>();
    // The player wins at 12 although a smaller hole is at 8. The hole at 7 is of the bot's own
    // level and is passed over in each call.
    EXPECT_EQ(bot.FindClosestHole(true, 0), &player);
    EXPECT_EQ(bot.FindClosestHole(false, 0), &nearer);
    EXPECT_EQ(bot.FindClosestHole(true, 100), &nearer);
    // With the player preferred, the second argument settles the outcome: 0 gives the player, 60
    // nobody and 100 the closest prey.
    EXPECT_EQ(bot.FindClosestHole(true, 60), nullptr);
    BotBattleRoyale::nbTargetPlayer = 2;
    EXPECT_EQ(bot.FindClosestHole(true, 0), &nearer);
}

TEST_F(ScriptedBotsTest, HoweverAHuntOfThePlayerEndsItIsNoLongerCounted) {
    Hole& player = AddStillHole(0, 1, {12, 0, 0});
    Hole& hole = AddStillHole(1, 3);
    const auto& bot = hole.Object().Add<BotBattleRoyale>();
    // The ending that destroys both holes must stay last, because each pass begins by using them
    // again.
    const std::function<void()> endings[] = {[&] { player.SetLevel(3); }, [&] { hole.Die(false); },
                                             [&] { player.Object().Destroy(), hole.Object().Destroy(); }};
    for (const auto& end : endings) {
        player.SetLevel(1);
        hole.Respawn();
        EXPECT_GT(RunUntil([&] { return bot.TargetHole() == &player; }), 2.5);
        // This also catches a hunt that never began, since a timed-out RunUntil returns 30 and
        // would pass the check above.
        EXPECT_EQ(*BotBattleRoyale::nbTargetPlayer, 1);
        hole.SetLevel(17);
        // A level set during the hunt of the player does not take effect: the hole stays at 3.
        EXPECT_EQ(hole.Level(), 3);
        end();
        RunFrames();
        EXPECT_EQ(*BotBattleRoyale::nbTargetPlayer, 0);
    }
}

} // namespace
