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

constexpr std::array<std::string_view, 6> MAPS{"City", "Farm", "Mars", "Pirates", "Jurassic", "Mall"};

/// Every switch of the full game on, and matches short enough to play a dozen.
class HoleBellyV2Play : public PlayTest {
protected:
    HoleBellyV2Play() {
        ConfigureFrom("everything.json");
        // The worlds shop and the rank road would otherwise take the home first after some matches.
        Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 15},
                      "GeneralConfig": {"IsDailyRewardEnabled": false},
                      "MainMenuV2Config": {"WorldsAutoNavigation": false,
                                           "CharactersUnlockingAutoNavigation": false}})");
    }

    void PlayMatch(std::string_view map) { Play(fmt::format("match Timer {}\nfinish\nhome", map)); }

    static std::vector<ScoreModel> Log() { return HoleBellyV2Scores::LoadScoreData(); }

    /// The ids of the maps that have at least one of their models in the belly's pile, buried or not.
    static std::set<std::string> MapsInPile() {
        std::set<std::string> shown;
        for (const HoleBellyV2ObjectView* object :
             engine::World::FindAll<HoleBellyV2ObjectView>(engine::Search::All)) {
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
        PlayMatch(MAPS[i % MAPS.size()]);
    }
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
    for (const Case& c : {Case{7, 7, false, true}, Case{6, 7, false, false}, Case{7, 6, false, false},
                          Case{7, 7, true, false}}) {
        std::vector<ScoreModel> slices(c.slicesBefore, ScoreModel{550, "Farm"});
        Play(fmt::format("games {}\nset Kavrin_HoleBellyV2_TutorialCompleted {}\nhome", c.gamesBefore,
                         c.seenBefore ? 1 : 0));
        HoleBellyV2Scores::SaveScoreData(slices);
        PlayMatch("City");
        Play("wait 4");
        EXPECT_EQ(Play("state")["state"] == "HoleBellyV2", c.opens)
            << c.gamesBefore << " games, " << c.slicesBefore << " slices";
        if (c.opens) {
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
    Quit();
    // The store channel shows its placeholder for a few seconds before the video fails.
    Play("home\nads fail\ntap belly\nwait 1.6\ntap close\nwait 2");
    EXPECT_EQ(Play("state")["state"], "HoleBellyV2") << "the way out is ignored while the camera flies in";
    Play("tap magnet\nwait 6");
    EXPECT_EQ(TakeEvents("video", "HoleBellyV2Claim").size(), 1u);
    EXPECT_EQ(Log().size(), 12u);
    EXPECT_EQ(Play("state")["state"], "HoleBellyV2");
    Play("tap close\nwait 3");
    EXPECT_EQ(Play("state")["state"], "Home");
}

} // namespace
