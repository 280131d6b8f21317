/*
 * Takes the magnet and the burst through their round: a cooldown, an offer on a button, the power
 * at work, the slide out and the next cooldown. An offer also needs the level and the object
 * count, which the manager reads through functions that the fixture supplies. Offered buttons
 * share two slots, 0 above and 1 below, and -1 means that a button has none. The state of each
 * cooldown is kept in the preferences, 1 when it has run out and 0 while it runs, and outlives a
 * restart.
 */
#include "endless/powerups/PowerUpManager.h"
#include "endless/core/EndlessPrefs.h"
#include "endless/core/EndlessScene.h"
#include "endless/powerups/PowerUpButton.h"
#include "engine/storage/Preferences.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "support/EngineTest.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {
namespace {

using namespace engine;
using Kind = PowerUpManager::Kind;

/// The two power-ups on an empty screen, at a level and an object count that the test sets, with their
/// shipped timings: 60 s of cooldown, 8 s of magnet, 6 s of burst.
class PowerUpManagerTest : public EngineTest {
protected:
    PowerUpManagerTest() { Build(); }

    // Kept apart from the constructor because a test calls it again after Restart, to set up the
    // next visit. It fetches the manager anew, while level and objects belong to the fixture and
    // keep their values.
    void Build() {
        SceneObject& root = World::MainScene().Root();
        EndlessPlaces places{root, root.CreateChild("World"), theme::AddCanvas(root, "endless").Object()};
        AddPowerUps(places);
        manager = PowerUpManager::Instance();
        manager->level = [this] { return level; };
        manager->objectCount = [this] { return objects; };
        manager->settings.minimumObjectsForMagnet = 50;
        manager->settings.maximumObjectsForSpawn = 300;
    }

    float AnchoredX(Kind kind) const { return manager->buttons[kind]->GetRect().AnchoredPosition().x; }

    int level = 4;
    int objects = 100;
    Ref<PowerUpManager> manager;
};

TEST_F(PowerUpManagerTest, NothingIsOfferedBelowLevelFourWhateverTheCooldown) {
    level = 3;
    // Seventy seconds is past the cooldown of 60 s, so the level is the only thing in the way.
    // Raising it to 4 brings both offers within two frames, without another wait.
    RunSeconds(70);
    EXPECT_FALSE(manager->IsEnabled(PowerUpManager::MAGNET));
    EXPECT_FALSE(manager->IsEnabled(PowerUpManager::SPAWN));
    EXPECT_EQ(Preferences::GetInt(keys::MAG_COOLDOWN), 1) << "the wait has run out, only the level holds it";
    level = 4;
    RunFrames(2);
    EXPECT_TRUE(manager->IsEnabled(PowerUpManager::MAGNET));
    EXPECT_TRUE(manager->IsEnabled(PowerUpManager::SPAWN));
}

struct CountCase {
    int objects;
    bool magnet;
    bool spawn;
};

class PowerUpCountTest : public PowerUpManagerTest, public testing::WithParamInterface<CountCase> {};

TEST_P(PowerUpCountTest, EachWaitsForItsObjectCount) {
    objects = GetParam().objects;
    RunSeconds(61);
    EXPECT_EQ(manager->IsEnabled(PowerUpManager::MAGNET), GetParam().magnet);
    EXPECT_EQ(manager->IsEnabled(PowerUpManager::SPAWN), GetParam().spawn);
}

// Both limits are inclusive: 50 objects are enough for the magnet, and 300 still allow the burst.
INSTANTIATE_TEST_SUITE_P(Counts, PowerUpCountTest,
                         testing::Values(CountCase{49, false, true}, CountCase{50, true, true},
                                         CountCase{300, true, true}, CountCase{301, true, false}));

TEST_F(PowerUpManagerTest, TheFirstOfferedTakesTheUpperSlotTheSecondTheLowerAndTheOneLeftMovesUp) {
    objects = 40; // the burst alone
    RunSeconds(61);
    ASSERT_EQ(manager->SlotOf(PowerUpManager::SPAWN), 0);
    EXPECT_EQ(manager->UpperPower(), manager->buttons[PowerUpManager::SPAWN]);
    // The magnet's cooldown is over as well, so the count alone kept it back. It gets the lower
    // slot because it is offered second, not because of its kind.
    objects = 100;
    RunFrames(2);
    EXPECT_EQ(manager->SlotOf(PowerUpManager::MAGNET), 1);
    RunSeconds(0.6);
    const Vec2 upper = manager->buttons[PowerUpManager::SPAWN]->GetRect().AnchoredPosition();
    const Vec2 lower = manager->buttons[PowerUpManager::MAGNET]->GetRect().AnchoredPosition();
    EXPECT_FLOAT_EQ(upper.x, lower.x) << "both on screen";
    EXPECT_GT(upper.y - lower.y, PowerUpButton::HEIGHT) << "one above the other, apart";

    manager->Use(PowerUpManager::SPAWN);
    // The burst's 6 s are over and its slot is free at once, while the button is still sliding.
    // The magnet therefore moves up without waiting for it, and the 0.6 s below lets both
    // movements end.
    RunSeconds(6.1);
    EXPECT_EQ(manager->SlotOf(PowerUpManager::SPAWN), -1);
    EXPECT_EQ(manager->SlotOf(PowerUpManager::MAGNET), 0);
    EXPECT_EQ(manager->UpperPower(), manager->buttons[PowerUpManager::MAGNET]);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(manager->buttons[PowerUpManager::MAGNET]->GetRect().AnchoredPosition().y, upper.y);
    EXPECT_LT(AnchoredX(PowerUpManager::SPAWN), 0) << "off screen";
}

TEST_F(PowerUpManagerTest, TheBarDrainsOverItsTimeAndTheNextOfferComesNoSoonerThanAMinuteAfter) {
    RunSeconds(61);
    manager->Use(PowerUpManager::MAGNET);
    EXPECT_TRUE(manager->isMagnetActive);
    EXPECT_FALSE(manager->buttons[PowerUpManager::MAGNET]->ShowsVideo());
    // Half of the magnet's 8 s leaves half of the bar. The press that follows must not restart it,
    // or it would still be working 4.1 s later.
    RunSeconds(4);
    EXPECT_NEAR(manager->buttons[PowerUpManager::MAGNET]->Fill(), 0.5f, 0.02f);
    manager->AvtivateMagnet(); // pressing a working power-up does nothing
    RunSeconds(4.1);
    EXPECT_FALSE(manager->isMagnetActive);
    EXPECT_FALSE(manager->IsEnabled(PowerUpManager::MAGNET));
    EXPECT_EQ(Preferences::GetInt(keys::MAG_COOLDOWN), 0);

    // The cooldown counts from the end of the power, 0.1 s before this point. The first check so
    // falls at about 59.6 s and the second at about 60.3 s, on either side of the minute.
    RunSeconds(59.5);
    EXPECT_FALSE(manager->IsEnabled(PowerUpManager::MAGNET));
    RunSeconds(0.7);
    EXPECT_TRUE(manager->IsEnabled(PowerUpManager::MAGNET));
    EXPECT_TRUE(manager->buttons[PowerUpManager::MAGNET]->ShowsVideo());
}

TEST_F(PowerUpManagerTest, TimersAndCooldownsStandStillWhileTheGameIsStopped) {
    Time::SetScale(0);
    RunSeconds(120);
    EXPECT_FALSE(manager->IsEnabled(PowerUpManager::MAGNET));
    Time::SetScale(1);
    RunSeconds(61);
    manager->Use(PowerUpManager::SPAWN);
    Time::SetScale(0);
    // Thirty seconds is far more than the burst's 6 s, so a full bar afterwards shows that its
    // timer does not run on real time.
    RunSeconds(30);
    EXPECT_TRUE(manager->isSpawnActive);
    EXPECT_FLOAT_EQ(manager->buttons[PowerUpManager::SPAWN]->Fill(), 1);
    Time::SetScale(1);
    RunSeconds(6.1);
    EXPECT_FALSE(manager->isSpawnActive);
}

TEST_F(PowerUpManagerTest, APressDuringTheSlideOutCountsForNothing) {
    RunSeconds(61);
    manager->Use(PowerUpManager::SPAWN);
    RunSeconds(6.1);
    ASSERT_EQ(manager->SlotOf(PowerUpManager::SPAWN), -1) << "on its way out";
    // No video is asked for (this engine has no ads at all, so asking would fail the test).
    manager->ActivateSpawn();
    EXPECT_FALSE(manager->rvProcessor->IsHandleInProgress());
    RunSeconds(1);
    EXPECT_FALSE(manager->isSpawnActive);
}

TEST_F(PowerUpManagerTest, ACooldownThatHadRunOutStartsTheNextVisitAtOnce) {
    RunSeconds(61);
    EXPECT_EQ(Preferences::GetInt(keys::FILL_COOLDOWN), 1);
    // Only the magnet is used, so its saved state goes back to 0 while the burst's stays at 1.
    // That difference decides what each of them does after the restart.
    manager->Use(PowerUpManager::MAGNET);
    RunSeconds(8.1);
    ASSERT_EQ(Preferences::GetInt(keys::MAG_COOLDOWN), 0);
    Restart();
    Build();
    RunSeconds(0.1);
    EXPECT_TRUE(manager->IsEnabled(PowerUpManager::SPAWN));
    // The magnet left during its cooldown, which starts over in full.
    RunSeconds(59);
    EXPECT_FALSE(manager->IsEnabled(PowerUpManager::MAGNET));
    RunSeconds(1.1);
    EXPECT_TRUE(manager->IsEnabled(PowerUpManager::MAGNET));
}

} // namespace
} // namespace game::endless
