/*
 * Plays the first hole belly from the home: the flight in and out, the lit tiers, the claim paid
 * by a video, the tutorial and the settings that replace the belly. Most tests bring the game to
 * its sixth match with PlaySixthMatch, return to the home and then look at the state, the camera
 * or the stored score. The helpers that wait for a state differ in one point: ComeHomeUntil taps
 * its way through screens, while ReachesWithin lets nothing but time pass. Loops over several
 * cases end each round with Quit, so that the next one begins a new run.
 */
#include "play/PlayTest.h"

#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "foundation/modes/MapManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/state/GameStateController.h"
#include "home/stage/HomeStage.h"
#include "home/tutorials/HoleBellyFTUEController.h"
#include "liveops/belly/BellyParticles.h"
#include "liveops/belly/BellyUI.h"
#include "liveops/belly/HoleBelly.h"
#include "liveops/belly/TierView.h"
#include "match/core/powerups/PowerUpManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {

constexpr std::string_view TUTORIAL_SHOWN = HoleBellyFTUEController::HOLE_BELLY_FTUE_SHOWN_KEY;
/// The first tier, which any belly past its first quarter lights.
constexpr std::string_view FIRST_TIER = "Magnet/tier/claim";

/// The sixth match played in this run, then the way home, which flies into the belly by itself.
class HoleBellyTest : public PlayTest {
protected:
    std::string State() { return Play("state")["state"]; }

    // Five games are written as already played, so the match that follows is the sixth. It stops
    // at the end of that match, and the caller chooses the way home. Passing false stores 0 for
    // the tutorial, which can then still appear.
    void PlaySixthMatch(bool tutorialShown = true) {
        Play(fmt::format("games 5\nset {} {}", TUTORIAL_SHOWN, tutorialShown ? 1 : 0));
        Play("match Timer City\nfinish");
    }
    /// Past the end screens, without touching the belly's own close.
    void ComeHomeUntil(std::string_view state) {
        // Gives up after 120 glances half a second apart, about a minute of play.
        for (int glance = 0; glance < 120 && State() != state; ++glance) {
            for (std::string_view way : {"continue", "decline", "claim", "close"}) {
                // The state is read again before each tap. Once the wanted screen is there,
                // "close" must not be tapped, as the belly has a close of its own.
                if (State() != state && Try(fmt::format("tap {}", way))["ok"]) {
                    break;
                }
            }
            Play("wait 0.5");
        }
        ASSERT_EQ(State(), state);
    }
    /// Only time passes: nothing is tapped on the way.
    bool ReachesWithin(std::string_view state, double seconds) {
        // Looks before it waits: a state already reached costs no time, and 4 seconds allow 16
        // steps of 0.25.
        for (; seconds > 0 && State() != state; seconds -= 0.25) {
            Play("wait 0.25");
        }
        // Read once more, because the state may arrive in the very last step.
        return State() == state;
    }
    /// The new items reported, leaving out the levels that share the event's name.
    std::vector<Json> NewItems() {
        // Taking the events also removes them, so a call whose result is ignored clears the list
        // for a later count.
        std::vector<Json> items = TakeEvents("analytics", "new_item");
        std::erase_if(items, [](const Json& item) { return !item["properties"].contains("type"); });
        return items;
    }
    static int Score() { return PlayerData::Instance().scoreInBelly; }
    static float CameraHeight() { return HomeStage::Instance->GetCamera().Object().Position().y; }
    /// How far down the camera looks: 1 straight down, 0 level.
    static float CameraDownLook() {
        // The height part of the direction in which the camera faces, with its sign turned.
        // Looking 53 degrees down gives the sine of 53 degrees, about 0.8.
        return -(HomeStage::Instance->GetCamera().Object().Rotation() * engine::FORWARD).y;
    }
    /// The visible widgets of the home's columns of side tiles.
    int SideTilesShown() {
        int shown = 0;
        const auto answer = Play("ui");
        for (const auto& widget : answer["widgets"]) {
            const std::string path = widget["path"];
            // Counts widgets and not tiles, so a tile made of several adds more than one. The
            // number is good for a comparison with zero.
            shown +=
                path.find("/sideLeft/") != std::string::npos || path.find("/sideRight/") != std::string::npos
                    ? 1
                    : 0;
        }
        return shown;
    }
    /// The copies under the spawn points, by model.
    static std::vector<std::string> Fallen() {
        std::vector<std::string> models;
        // The names are compared with the map's list of objects, so a fallen copy has to carry the
        // name of its model.
        for (const auto& point : HoleBelly::Instance->spawnPoints) {
            for (int i = 0; i < point->ChildCount(); ++i) {
                models.push_back(point->Child(i).Name());
            }
        }
        return models;
    }
};

TEST_F(HoleBellyTest, AfterTheSixthMatchTheCameraDivesInAndTheLastMapsObjectsFall) {
    PlaySixthMatch();
    ComeHomeUntil("HoleBelly");
    Play("wait 4");
    // Heights below zero lie inside the belly; a quarter of its depth is enough to show that the
    // camera went in.
    EXPECT_LT(CameraHeight(), -HoleBelly::FLOOR_DEPTH / 4) << "down through the mouth";
    const std::vector<std::string> fallen = Fallen();
    // With nothing fallen, the loop below would pass without having checked a single model.
    ASSERT_FALSE(fallen.empty());
    const auto& city = MapManager::Instance->CurrentMap().bellyFallObjects;
    for (const std::string& model : fallen) {
        EXPECT_NE(std::ranges::find(city, model), city.end()) << model;
    }
    EXPECT_TRUE(IsShown(FIRST_TIER));

    // Out through the mouth it looks down the throat, as on the way in, and faces nothing that stands by it.
    Play("tap close");
    // Holds the flattest look met near the mouth: it starts at 1, the most that CameraDownLook can
    // give, and std::min only ever lowers it.
    float steepestNearMouth = 1;
    // Thirty steps of 0.05 s follow the first 1.5 s of the way out closely, as the camera is
    // within 2 units of the mouth only briefly.
    for (int step = 0; step < 30; ++step) {
        Play("wait 0.05");
        if (std::abs(CameraHeight()) < 2) {
            steepestNearMouth = std::min(steepestNearMouth, CameraDownLook());
        }
    }
    EXPECT_GT(steepestNearMouth, 0.8f) << "more than 53 degrees down";
    Play("wait 1.5");
    EXPECT_NE(State(), "HoleBelly") << "the home, or a popup that it opened";
    EXPECT_GT(CameraHeight(), 20) << "back over the diorama";
    EXPECT_TRUE(Fallen().empty());
}

TEST_F(HoleBellyTest, TheHomesStartSparklesAndFliesInOnlyPastTheFirstTierAndAfterAMatchOfThisRun) {
    struct Case {
        // Of 900, a score of 225 is one quarter and lights one tier, and 450 is one half and
        // lights two. The first case shows that reaching the first tier exactly is not enough to
        // sparkle or fly in. The other two share a score and differ only in whether a match was
        // played in this run.
        int score;
        bool matchThisRun;
        bool sparkles;
        std::string_view state;
        long lit;
    };
    // The stored score alone fills the belly here: 900 is full, so 225 is exactly its first tier.
    for (const Case& c : {Case{225, true, false, "Home", 1},
                          {450, false, true, "Home", 2},
                          {450, true, true, "HoleBelly", 2}}) {
        Configure(R"({"HoleBellyImprovementsConfig": {"HoleBellyNewRequirementsActive": false}})");
        if (c.matchThisRun) {
            PlaySixthMatch();
            // Once the match has paid into the belly; the home reads it as it starts.
            PlayerData::Instance().scoreInBelly = c.score;
        } else {
            Play(fmt::format("games 6\nset {} 1\nset c}} {}", TUTORIAL_SHOWN, c.score));
        }
        Play("home\nwait 2.5");
        // The tiers follow from the score, so anything added to it on the way would make the
        // checks below meaningless.
        ASSERT_EQ(PlayerData::Instance().scoreInBelly, c.score);
        EXPECT_EQ(BellyParticles::Instance->content->IsPlaying(), c.sparkles) << c.score;
        EXPECT_EQ(State(), c.state) << c.score << (c.matchThisRun ? " after a match" : " with no match");
        // In the case that flies in, the belly is already open; in the others it has to be opened
        // by hand before its tiers are counted.
        if (c.state == "Home") {
            Play("tap belly");
        }
        Play("wait 3");
        EXPECT_EQ(
            std::ranges::count_if(BellyUI::Instance->tiers, [](const auto& tier) { return tier->IsLit(); }),
            c.lit)
            << c.score;
        Quit();
    }
}

TEST_F(HoleBellyTest, AScreenThatHandsTheHomeBackTakesTheCameraHomeFromAnywhereOnItsWay) {
    // Seconds after the tap on the belly, from a flight hardly begun to one well under way or
    // over.
    for (const double after : {0.2, 0.9, 3.0}) {
        Play(fmt::format("games 7\nset {} 1\nhome\nwait 2.1\ntap belly\nwait {}", TUTORIAL_SHOWN, after));
        ASSERT_EQ(State(), "HoleBelly") << after;
        // Sets the state directly instead of tapping close, as another screen would when it gives
        // the home back. The camera and the belly's screen have to follow the state by themselves.
        GameStateController::Instance()->SetCurrentState(GameState::Home);
        Play("wait 2.5");
        EXPECT_EQ(State(), "Home") << after;
        EXPECT_GT(CameraHeight(), 20) << after;
        EXPECT_FALSE(IsShown("bellyScreen/belly/content")) << after;
        EXPECT_TRUE(IsShown("bellyButton/belly")) << after;
        Quit();
    }
}

TEST_F(HoleBellyTest, AFailedVideoLeavesTheBellyAndALitTierStartsTheMatchWithItsPowerUp) {
    ConfigureFrom("classic.json");
    PlaySixthMatch();
    ComeHomeUntil("HoleBelly");
    const int score = Score();
    // From a score of zero, the check for zero after the paid claim would prove nothing.
    ASSERT_GT(score, 0);
    WaitFor(FIRST_TIER, 5);

    Play(fmt::format("ads fail\ntap {}\nwait 2.5", FIRST_TIER));
    EXPECT_EQ(Score(), score) << "nothing is taken for a video that failed";
    EXPECT_EQ(State(), "HoleBelly");
    // Also takes the failed video off the list, so that the count after the second attempt is 1
    // again.
    ASSERT_EQ(TakeEvents("video").size(), 1U);

    // Clears the items reported so far, which leaves only those of the claim for the check below.
    NewItems();
    Play(fmt::format("ads reward\ntap {}\nuntil Gameplay 15", FIRST_TIER));
    // A paid claim empties the whole belly, not just the part that lit the tier.
    EXPECT_EQ(Score(), 0);
    const auto items = NewItems();
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items.front()["properties"]["name"], "magnet");
    EXPECT_EQ(items.front()["properties"]["type"], "hole_belly");
    EXPECT_EQ(items.front()["properties"]["source"], "powerup");
    EXPECT_EQ(*PowerUpManager::CurrentPowerUp, PowerUpType::Magnet);
    const auto videos = TakeEvents("video");
    ASSERT_EQ(videos.size(), 1U);
    EXPECT_EQ(videos.front()["name"], "level_fail_mfzs");
}

TEST_F(HoleBellyTest, TheTutorialsHandPointsAtTheBellysTileAndEitherOpensTheBelly) {
    for (const std::string_view way : {"bellyTutorial/overlay/close", "bellyButton/belly"}) {
        // Stores the tutorial as not shown again, since the round before it has set the key to 1.
        PlaySixthMatch(false);
        Play("home");
        ASSERT_TRUE(ReachesWithin("HoleBellyTutorial", 4)) << "by itself, as the home comes to the front";
        Play("wait 1");
        EXPECT_TRUE(IsShown("bellyButton/belly/pointer/hand")) << "the tile stays in sight under the hand";
        Play(fmt::format("tap {}\nwait 1.5", way));
        EXPECT_EQ(State(), "HoleBelly") << way;
        EXPECT_FALSE(IsShown("bellyTutorial/overlay/dim")) << way;
        // Whichever way is tapped, the tutorial counts as shown and does not come back.
        EXPECT_EQ(Pref(std::string(TUTORIAL_SHOWN)), 1) << way;
        // The special offer's tile among them, which does not leave with the home's screen.
        EXPECT_EQ(SideTilesShown(), 0) << "nothing of the home's columns over the belly";
        Quit();
    }
}

TEST_F(HoleBellyTest, TheSecondBellyOrTheStartPowerUpTakesItsPlace) {
    // The second belly has a home button of its own, in the same place.
    const std::pair<std::string_view, bool> cases[] = {
        {R"({"HoleBellyV2Config": {"isEnabled": true}})", true},
        {R"({"StartPowerupConfig": {"IsEnabled": true}})", false}};
    // The flag tells whether a tile named belly is still on the home: the second belly brings one,
    // the start power-up does not. In neither case does the first belly exist.
    for (const auto& [config, button] : cases) {
        Configure(config);
        PlaySixthMatch();
        Play("home\nwait 3");
        EXPECT_EQ(State(), "Home") << config;
        EXPECT_EQ(IsShown("belly"), button) << config;
        EXPECT_FALSE(HoleBelly::Instance) << config;
        Quit();
        // Settings from one round would stay in force for the next. Without this, the start
        // power-up would be tried with the second belly still switched on.
        Configure(
            R"({"HoleBellyV2Config": {"isEnabled": false}, "StartPowerupConfig": {"IsEnabled": false}})");
    }
}

} // namespace
} // namespace game
