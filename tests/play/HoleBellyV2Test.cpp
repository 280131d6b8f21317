/*
 * Plays the second hole belly, which fills by one slice for each match and gives a power-up match
 * in return for slices and a video. A slice is a ScoreModel in the stored log, holding 550 points
 * and the id of its map; tests either earn slices through PlayMatch or write them with
 * SaveScoreData. The log is written once a run is up, then either a match adds to it or the belly
 * is opened on it. Twelve slices are a full belly, and the buttons unlock at thirds of that.
 */
#include "engine/scene/World.h"
#include "foundation/modes/MapManager.h"
#include "liveops/belly/HoleBellyV2Controller.h"
#include "liveops/belly/HoleBellyV2ObjectView.h"
#include "liveops/belly/HoleBellyV2Scores.h"
#include "match/core/powerups/PowerUpManager.h"
#include "play/PlayTest.h"

#include <fmt/format.h>

#include <set>

using namespace game;

namespace {

// These are ids as the slices store them, and the order is the one in which the long test plays
// the maps.
constexpr std::array<std::string_view, 6> MAPS{"City", "Farm", "Mars", "Pirates", "Jurassic", "Mall"};

/// Every switch of the full game on, and matches short enough to play a dozen.
class HoleBellyV2Play : public PlayTest {
protected:
    // The order matters: the file switches everything on, and the second call then overrides
    // single values of it.
    HoleBellyV2Play() {
        ConfigureFrom("everything.json");
        // The worlds shop and the rank road would otherwise take the home first after some matches, and the
        // endless mode's note would hold the belly's tutorial back.
        Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 15},
                      "EndlessModeConfig": {"IsEnabled": false},
                      "GeneralConfig": {"IsDailyRewardEnabled": false},
                      "MainMenuV2Config": {"WorldsAutoNavigation": false,
                                           "CharactersUnlockingAutoNavigation": false}})");
    }

    void PlayMatch(std::string_view map) { Play(fmt::format("match Timer {}\nfinish\nhome", map)); }

    // Loads the stored log anew at each call, so it shows what has been saved up to that moment.
    static std::vector<ScoreModel> Log() { return HoleBellyV2Scores::LoadScoreData(); }
    // An id that no map has gives the list of the first map, the same answer that GetMapObjectsFor
    // is expected to give.
    static const std::vector<std::string>& ModelsOf(std::string_view mapId) {
        for (const MapReference& map : MapManager::Instance->Maps()) {
            if (map.mapParameters->id == mapId) {
                return map.mapParameters->holeBellyV2Objects;
            }
        }
        return MapManager::Instance->Maps().front().mapParameters->holeBellyV2Objects;
    }
    // A set, because the same model can lie in the scene many times and only the kinds matter.
    static std::set<std::string> ModelsShown() {
        std::set<std::string> shown;
        for (const HoleBellyV2ObjectView* object :
             engine::World::FindAll<HoleBellyV2ObjectView>(engine::Search::All)) {
            shown.insert(object->Object().Name());
        }
        return shown;
    }
    /// Seven slices already in, and a match that brings the eighth.
    void PlayTheEighthSlice(std::string_view map) {
        // Seven games and seven slices stand before the match, so it is both the eighth game and
        // the eighth slice. The tutorial is marked as done, which keeps the belly from opening by
        // itself.
        Play("games 7\nset Kavrin_HoleBellyV2_TutorialCompleted 1\nhome");
        HoleBellyV2Scores::SaveScoreData(std::vector<ScoreModel>(7, ScoreModel{550, "City"}));
        PlayMatch(map);
    }

    /// The ids of the maps that have at least one of their models in the belly's pile, buried or not.
    static std::set<std::string> MapsInPile() {
        std::set<std::string> shown;
        for (const HoleBellyV2ObjectView* object :
             engine::World::FindAll<HoleBellyV2ObjectView>(engine::Search::All)) {
            // Goes through all the maps without stopping at the first hit, so a model listed by
            // two maps counts for both.
            for (const MapReference& map : MapManager::Instance->Maps()) {
                const auto& models = map.mapParameters->holeBellyV2Objects;
                if (std::ranges::find(models, object->Object().Name()) != models.end()) {
                    shown.insert(map.mapParameters->id);
                }
            }
        }
        return shown;
    }
};

TEST_F(HoleBellyV2Play, TwelveMatchesFillTheBellyAndAThirdPaysForAPowerupMatch) {
    Play("games 2\nset Kavrin_HoleBellyV2_TutorialCompleted 1\nhome");
    for (int i = 0; i < 12; ++i) {
        // Twelve matches go through the six maps twice: match 6 is in the City again, as 6 % 6 is
        // 0.
        PlayMatch(MAPS[i % MAPS.size()]);
    }
    // The loop below reads the log by index, so the size has to be certain first.
    ASSERT_EQ(Log().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(Log()[i].p, 550);
        EXPECT_EQ(Log()[i].m, MAPS[i % MAPS.size()]);
    }
    Play("wait 2");
    EXPECT_TRUE(IsShown("bellyButton/belly/face/full"));
    EXPECT_FALSE(IsShown("bellyButton/belly/face/new"));

    Play("tap belly\nwait 3.5");
    EXPECT_EQ(Play("state")["state"], "HoleBellyV2");
    EXPECT_EQ(HoleBellyV2Controller::Instance->GetProgress(true), 1.0f);
    std::set<std::string> expected(MAPS.begin(), MAPS.end());
    EXPECT_EQ(MapsInPile(), expected);

    // The match starts on the ordinary road, through its lobby.
    Play("tap speed\nuntil StartPopup");
    WaitFor("start_popup/popup/content/card/start/continue");
    Play("tap start_popup/popup/content/card/start/continue\nuntil Gameplay\nwait 2");
    EXPECT_EQ(TakeEvents("video", "HoleBellyV2Claim").size(), 1u);
    // A third of 12 is 4, which leaves 8.
    EXPECT_EQ(Log().size(), 8u) << "a third of twelve slices";
    EXPECT_EQ(*PowerUpManager::CurrentPowerUp, PowerUpType::Speed);
}

TEST_F(HoleBellyV2Play, TheBellyOpensByItselfOnceAtTwoThirdsFromTheEighthGame) {
    struct Case {
        int gamesBefore;
        int slicesBefore;
        bool seenBefore;
        bool opens;
    };
    // The match adds one game and one slice to the numbers given. With 7 and 7 it becomes the
    // eighth game and 8 of 12 slices, two thirds, so the belly opens. Each other case changes one
    // condition: only the seventh game, only 7 of 12 slices, or a tutorial already seen.
    for (const Case& c : {Case{7, 7, false, true}, Case{6, 7, false, false}, Case{7, 6, false, false},
                          Case{7, 7, true, false}}) {
        std::vector<ScoreModel> slices(c.slicesBefore, ScoreModel{550, "Farm"});
        Play(fmt::format("games {}\nset Kavrin_HoleBellyV2_TutorialCompleted {}\nhome", c.gamesBefore,
                         c.seenBefore ? 1 : 0));
        // Replaces the whole log, so slices from the round before do not count in this one.
        HoleBellyV2Scores::SaveScoreData(slices);
        PlayMatch("City");
        Play("wait 4");
        EXPECT_EQ(Play("state")["state"] == "HoleBellyV2", c.opens)
            << c.gamesBefore << " games, " << c.slicesBefore << " slices";
        if (c.opens) {
            // Opening by itself is what marks the tutorial as completed, so it happens once.
            EXPECT_EQ(Pref("Kavrin_HoleBellyV2_TutorialCompleted"), 1);
            Play("tap close\nwait 3");
            EXPECT_EQ(Play("state")["state"], "Home");
        }
    }
}

TEST_F(HoleBellyV2Play, AnUnpaidClaimTakesNothingAndLeavesTheBellyUsable) {
    options.channel = "store";
    Play("games 12\nset Kavrin_HoleBellyV2_TutorialCompleted 1\nhome");
    HoleBellyV2Scores::SaveScoreData(std::vector<ScoreModel>(12, ScoreModel{550, "Mars"}));
    // The full log is written in one run and read in the next, so the belly is already full as the
    // home starts.
    Quit();
    // The store channel shows its placeholder for a few seconds before the video fails.
    Play("home\nads fail\ntap belly\nwait 1.6\ntap close\nwait 2");
    EXPECT_EQ(Play("state")["state"], "HoleBellyV2") << "the way out is ignored while the camera flies in";
    Play("tap magnet\nwait 6");
    // The video was asked for, so the event is there, yet all twelve slices stay because it
    // failed.
    EXPECT_EQ(TakeEvents("video", "HoleBellyV2Claim").size(), 1u);
    EXPECT_EQ(Log().size(), 12u);
    EXPECT_EQ(Play("state")["state"], "HoleBellyV2");
    Play("tap close\nwait 3");
    EXPECT_EQ(Play("state")["state"], "Home");
}

TEST_F(HoleBellyV2Play, TheHomeDropShowsTheMapJustPlayedOnceAHomeLoad) {
    PlayTheEighthSlice("Mars");
    Play("wait 0.3");
    const std::set<std::string> shown = ModelsShown();
    // An empty set would pass the loop below without a check.
    ASSERT_FALSE(shown.empty());
    const auto& mars = ModelsOf("Mars");
    for (const std::string& model : shown) {
        EXPECT_NE(std::ranges::find(mars, model), mars.end()) << model << " is not of Mars";
    }
    EXPECT_EQ(HoleBellyV2Controller::GetMapObjectsFor("Atlantis"),
              MapManager::Instance->Maps().front().mapParameters->holeBellyV2Objects);

    // The home before the match and the one after it. The home asks again as its popups close; only a new
    // load of the home runs the sequence again.
    EXPECT_EQ(TakeEvents("analytics", "HoleBellyV2Home").size(), 2u);
    // Stands for a popup closing over the home: the home reports itself again without having been
    // loaded.
    HoleBellyV2Controller::Instance->OnHomeShown();
    Play("wait 2");
    EXPECT_TRUE(TakeEvents("analytics", "HoleBellyV2Home").empty());
    PlayMatch("City");
    // A new load runs the sequence once more, and the counts above have already been taken off the
    // list.
    EXPECT_EQ(TakeEvents("analytics", "HoleBellyV2Home").size(), 1u);
}

TEST_F(HoleBellyV2Play, RightAfterAMatchTheButtonsWaitForTheNewestSliceToFallIn) {
    PlayTheEighthSlice("Farm");
    // Early enough that the eighth slice has not landed: 7 / 12 is about 0.58, above the third
    // that magnet needs and below the two thirds of shrink.
    Play("wait 2\ntap belly\nwait 1.4");
    EXPECT_FALSE(IsShown("magnet/face/lock"));
    EXPECT_TRUE(IsShown("shrink/face/lock")) << "seven twelfths before the fall";
    Play("wait 1.5");
    EXPECT_FALSE(IsShown("shrink/face/lock")) << "two thirds once it lies in";
    // Speed needs a full belly, and 8 of 12 is not one.
    EXPECT_TRUE(IsShown("speed/face/lock"));
}

TEST_F(HoleBellyV2Play, TheBackKeyInsideLeavesTheBellyAsItsCloseButtonDoes) {
    Play("games 12\nset Kavrin_HoleBellyV2_TutorialCompleted 1\nhome");
    HoleBellyV2Scores::SaveScoreData(std::vector<ScoreModel>(6, ScoreModel{550, "Mall"}));
    // The key comes one second after the tap on the belly, while the camera is still moving, and
    // must be swallowed without bringing up the quit question either.
    Play("tap belly\nwait 1\nkey escape\nwait 2.5");
    EXPECT_EQ(Play("state")["state"], "HoleBellyV2") << "ignored while the camera flies in";
    EXPECT_FALSE(IsShown("quit"));
    Play("key escape\nwait 3");
    EXPECT_EQ(Play("state")["state"], "Home");
    EXPECT_FALSE(IsShown("quit"));
    // On the home itself the key still asks whether to quit.
    Play("key escape\nwait 0.2");
    EXPECT_TRUE(IsShown("quit"));
}

/// A belly configured to hold nothing has nothing to fill, whatever its log says.
TEST_F(HoleBellyV2Play, ABellyOfNoSizeNeverReadsFullAndItsClaimsTakeNothing) {
    // With zero games to fill it, a share of the belly cannot be worked out by dividing; the
    // progress has to be 0 even with six slices in the log.
    Configure(R"({"HoleBellyV2Config": {"isEnabled": true, "gamesToFillCompletely": 0}})");
    Play("games 12\nset Kavrin_HoleBellyV2_TutorialCompleted 1\nhome");
    HoleBellyV2Scores::SaveScoreData(std::vector<ScoreModel>(6, ScoreModel{550, "Pirates"}));
    Quit();
    Play("home\nwait 2");
    EXPECT_FALSE(IsShown("bellyButton/belly/face/full"));
    EXPECT_FALSE(IsShown("bellyButton/belly/face/new"));
    Play("tap belly\nwait 3.5");
    EXPECT_EQ(HoleBellyV2Controller::Instance->GetProgress(true), 0);
    for (const char* powerup : {"magnet", "shrink", "speed"}) {
        EXPECT_TRUE(IsShown(fmt::format("{}/face/lock", powerup))) << powerup;
        // Each locked button is tapped all the same, to show that a tap starts no video and takes
        // no slice.
        Play(fmt::format("tap {}\nwait 1", powerup));
    }
    EXPECT_TRUE(TakeEvents("video", "HoleBellyV2Claim").empty());
    EXPECT_EQ(Log().size(), 6u);
    EXPECT_EQ(Play("state")["state"], "HoleBellyV2");
}

} // namespace
