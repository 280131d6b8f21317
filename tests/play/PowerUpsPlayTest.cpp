/*
 * Plays matches in which power-ups come from pickups on the map, from boosters bought before the
 * match or from a starter set by the test, and checks level, speed, clock and coins afterwards.
 * Each test writes its configuration before its first command, then mixes driver commands with
 * direct access to the running game's objects. Swallow and PressBubble supply the two gestures the
 * commands lack: dropping a pickup into the hole and pressing a bubble that has a place in the
 * world.
 */
#include "play/PlayTest.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "foundation/services/App.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/core/BaseGameManager.h"
#include "match/core/boosters/GameBuffItem.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/powerups/PowerUpManager.h"
#include "progression/powerups/InGamePickablePowerup.h"

#include <fmt/format.h>

namespace {

using namespace engine;
using namespace game;

constexpr const char* POWERUP_MARKER = "indicators/marker/badge";

class PowerUpsPlayTest : public PlayTest {
protected:
    static Hole& Player() { return *BaseGameManager::Instance->CurrentHole(); }
    static std::vector<InGamePickablePowerup*> Pickups() { return World::FindAll<InGamePickablePowerup>(); }

    /// Gives a pickup the time to drop in, and no more.
    void Swallow(InGamePickablePowerup& pickup) {
        // Moves the hole under the pickup and then plays up to 60 short frames, just under a
        // second. It stops at the first frame in which the pickup is eaten, so little of the
        // effect has run when the caller measures it. Running out of frames is not reported here;
        // the caller's checks have to show it.
        Player().Object().SetPosition(pickup.Object().Position());
        for (int frame = 0; frame < 60 && !pickup.IsEaten(); ++frame) {
            Play("wait 0.016");
        }
    }

    void PressBubble(float seconds) {
        const Vec3 at =
            Camera::Main()->WorldToScreen(World::Find<GameBuffItem>()->Object().Child(0).Position());
        // The vertical axis is turned over between projection and press: a projected y of 200 is
        // pressed at 760. The length of the press matters, since a long one does not count as a
        // tap.
        Play(fmt::format("press {:.0f} {:.0f}\nwait {}\nrelease\nwait 0.1", at.x, 960 - at.y, seconds));
    }
};

TEST_F(PowerUpsPlayTest, FromTheSixthMatchAPickupWorksAtItsSavedStrength) {
    Configure(R"({"UpgradablePowerupsConfig": {"EnabledPowerups": [1, 0, 0, 0, 0], "Interval": 1},
                  "GameDurationConfig": {"GameDurationInSeconds": 2}})");
    // Four games are already counted, so this is the fifth match and has no pickup yet; the next
    // one is the sixth.
    Play("games 4\nset Kavrin.Optimization.UP.LevelOfBigger 2\nmatch Timer City");
    EXPECT_TRUE(Pickups().empty());

    Play("match Timer City");
    ASSERT_EQ(Pickups().size(), 1u);
    Swallow(*Pickups().front());
    // The saved strength shows in the level: AStarterComesIntoOneMatch, with nothing saved,
    // expects Bigger to reach only 2.
    EXPECT_EQ(Player().Level(), 4);

    Play("match Timer City");
    EXPECT_TRUE(Pickups().empty()) << "one match without, after one has been collected";
    EXPECT_EQ(Pref("Kavrin.Optimization.UP.missingLevelsForPowerup"), 0);
}

TEST_F(PowerUpsPlayTest, EachOfSeveralPickupsAddsItsSecondsOnce) {
    Configure(R"({"UpgradablePowerupsConfig": {"EnabledPowerups": [0, 0, 0, 0, 1], "EnhanceVisibility": true,
                                               "MoreTimeStats": [20]}})");
    const int start = Play("games 9\nmatch Timer City\nstate")["clock"];
    // Taken once, before any is eaten, so that the loop below does not depend on a list that
    // shrinks.
    const auto pickups = Pickups();
    ASSERT_EQ(pickups.size(), 3u);
    Play("wait 1");
    EXPECT_TRUE(IsShown(POWERUP_MARKER));
    for (InGamePickablePowerup* pickup : pickups) {
        Swallow(*pickup);
    }
    // Three pickups of 20 seconds add 60, and the waits take about 5. The margin of 3 allows for
    // the frames spent swallowing, yet one pickup missed or counted twice would be 20 off.
    EXPECT_NEAR(Play("wait 4.5\nstate")["clock"].get<int>(), start + 60 - 5, 3);
    EXPECT_TRUE(Pickups().empty());
    // Far from where the last one was swallowed, so that a marker still pointing there would show.
    Player().Object().SetPosition({-60, 0, -60});
    Play("wait 1.5");
    EXPECT_FALSE(IsShown(POWERUP_MARKER)) << "no pickup is left to point at";
}

TEST_F(PowerUpsPlayTest, ABattleRoyaleHasNoPickupOfTimeAndNoneThatGrowsBack) {
    Configure(
        R"({"UpgradablePowerupsConfig": {"EnabledPowerups": [0, 0, 0, 1, 1], "EnhanceVisibility": true}})");
    Play("games 9\nmatch BattleRoyale City");
    // The last two switches are on, but the last one, which alone gave the pickups of time in the
    // test above, yields no candidate here.
    EXPECT_EQ(InGamePickablePowerup::Candidates(), std::vector{PowerUpType::Speed});
    ASSERT_EQ(Pickups().size(), 3u);
    // Read before swallowing, as the baseline for the comparison at the end.
    const float speed = Player().Speed();
    InGamePickablePowerup& pickup = *Pickups().front();
    EXPECT_NE(pickup.Object().Get<DeactivableFallingObject>(), nullptr);
    Swallow(pickup);
    EXPECT_GT(Player().Speed(), 1.5f * speed);
}

TEST_F(PowerUpsPlayTest, ABoosterIsPaidOnceAndActsWhenItsBubbleIsTapped) {
    // Without a store, which a booster beyond the coins would open.
    Configure(R"({"RebornBoostersConfig": {"Version": 2, "SpeedBuffPrice": 30, "MagnetBuffPrice": 40},
                 "StoreConfig": {"IsEnabled": false}})");
    Play("until Home\nwait 2.1\ntap play\nuntil StartPopup");
    WaitFor("Speed/buy");
    Play("wait 0.3\ntap Speed/buy\ntap Magnet/buy");
    // Try and not Play, because the refusal is the expected result and Play would throw on it.
    EXPECT_EQ(Try("tap Speed/buy")["ok"], false);
    // The two prices take 30 + 40 = 70, so the new player must have started with 90. A second
    // charge for Speed would not leave 20.
    EXPECT_EQ(CurrencyV2Controller::Coins(), 20);

    WaitFor("start/continue");
    Play("tap start/continue\nuntil Gameplay\nwait 2.5");
    ASSERT_EQ(World::FindAll<GameBuffItem>().size(), 1u);
    const float speed = Player().Speed();
    // Held too long to be a tap: the speed stays as it was and the bubble remains for the short
    // press that follows.
    PressBubble(0.6f);
    EXPECT_EQ(Player().Speed(), speed);
    PressBubble(0.1f);
    EXPECT_EQ(Player().Speed(), 2 * speed);
    EXPECT_EQ(World::Find<GameBuffItem>(), nullptr);
}

TEST_F(PowerUpsPlayTest, AStarterComesIntoOneMatch) {
    Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 2}})");
    Play("until Home");
    PowerUpManager::starter = PowerUpType::Bigger;
    // The match lasts 2 seconds, so after 1.3 it is still running when the level is read.
    Play("match Timer City\nwait 1.3");
    EXPECT_EQ(Player().Level(), 2);

    Play("home");
    // Set again because a match uses the starter up, as the check for None below confirms.
    PowerUpManager::starter = PowerUpType::Magnet;
    Play("match Timer City\nwait 1.3");
    // The reference is kept past the end of the match, to see the same object switched off by it.
    const SceneObject& magnet = *Player().references.powerUps->FindChild("Magnet");
    EXPECT_TRUE(magnet.IsActive());
    EXPECT_EQ(*PowerUpManager::starter, PowerUpType::None);
    Play("finish");
    EXPECT_FALSE(magnet.IsActive());
}

TEST_F(PowerUpsPlayTest, AVideoForABigStartIsNotLostWhenNothingIsOnOffer) {
    Configure(R"({"GeneralConfig": {"IsPowerUpsEnabled": true}, "RebornMainScreenConfig": {"Version": 1}})");
    Play("until Home");
    for (const PowerUpType offer : {PowerUpType::None, PowerUpType::Shrink}) {
        // Set anew in each round, since a round with a real offer clears it. With None nothing is
        // activated and the flag must survive for a later match.
        App::Instance->enableBigStart = true;
        PowerUpManager::AvailablePoweUp = offer;
        PowerUpManager::ActivatePowerUp();
        EXPECT_EQ(*PowerUpManager::CurrentPowerUp, offer);
        EXPECT_EQ(App::Instance->enableBigStart, offer == PowerUpType::None);
    }
}

} // namespace
