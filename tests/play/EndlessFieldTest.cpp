/*
 * Plays the endless field through the full game, opened by its button on the home, and compares
 * what is on screen with the live managers behind it. The first test steers the hole, counts what
 * it eats and waits for the field to fill up again. The second checks the objects the scene is
 * wired to, then saves a nearly finished level and restarts, so that the change to level 2 can be
 * seen soon. Managers belong to one run, and must be fetched again after Quit.
 */
#include "endless/core/GameManager.h"
#include "endless/field/EndlessHole.h"
#include "endless/field/FieldSettings.h"
#include "endless/field/GroundTile.h"
#include "endless/field/SpawnManager.h"
#include "endless/field/Wall.h"
#include "endless/hud/BannerContentFitter.h"
#include "endless/hud/ToastManager.h"
#include "play/PlayTest.h"

#include <fmt/format.h>

namespace {

using namespace engine;
using namespace game::endless;

/// The endless field as the whole game runs it, steered through the joystick.
class EndlessFieldTest : public PlayTest {
protected:
    /// From the home at the button's game count, by its button, past its one-time note.
    void Open() {
        Play("games 3\nuntil Home\nwait 1");
        if (IsShown("endlessTip/close")) {
            Play("tap endlessTip/close\nwait 0.3");
        }
        Play("tap endlessButton/endless\nwait 1.5");
        ASSERT_EQ(Play("state")["scene"], "Incremental");
    }

    /// The "+N" texts rising over the field now.
    std::vector<std::string> ScoreTexts() {
        std::vector<std::string> texts;
        const Json answer = Play("ui");
        for (const Json& widget : answer["widgets"]) {
            if (widget["path"].get<std::string>().ends_with("/score/text")) {
                texts.push_back(widget["text"]);
            }
        }
        return texts;
    }
};

TEST_F(EndlessFieldTest, TheHoleEatsAsItIsSteeredAndEverythingEatenComesBack) {
    Open();
    const SpawnManager& spawner = *SpawnManager::Instance();
    const int start = spawner.currentCount;
    ASSERT_GT(start, 0);
    std::size_t mostRisen = 0;
    // Each direction has length 1, as 0.8 and 0.6 squared add up to 1, and is held for five
    // quarter seconds. Looking every quarter catches texts that are on show only briefly; the
    // highest count in any one look is kept.
    for (const char* way : {"steer 0.8 0.6", "steer -0.6 -0.8", "steer -0.8 0.6"}) {
        Play(way);
        for (int quarter = 0; quarter < 5; ++quarter) {
            Play("wait 0.25");
            const std::vector<std::string> risen = ScoreTexts();
            mostRisen = std::max(mostRisen, risen.size());
            for (const std::string& text : risen) {
                EXPECT_TRUE(text.starts_with("+")) << text;
            }
        }
    }
    // The joystick is centred so that the hole stops sweeping the field before the refill is
    // measured.
    Play("steer 0 0");
    EXPECT_GT(mostRisen, 0u) << "what is eaten rises as a number over the field";
    EXPECT_LE(mostRisen, 8u);
    EXPECT_GT(GameManager::Instance()->LevelPoints, 0);
    const auto swallows = TakeEvents("sound");
    EXPECT_GT(std::ranges::count_if(swallows,
                                    [](const Json& event) {
                                        return event["name"].get<std::string>().starts_with("Swallow_Small_");
                                    }),
              3);
    EXPECT_LT(spawner.currentCount, start);
    // The wait grows with the number of objects missing: twice their count times the cooldown,
    // plus two seconds. With 10 missing and a cooldown of 0.5 that is 12 seconds.
    Play(fmt::format("wait {}", 2 * (start - spawner.currentCount) * spawner.cooldown + 2));
    EXPECT_GE(spawner.currentCount, start);
    EXPECT_EQ(EndlessHole::Instance()->Speed, 1);
}

/// How far the tile shows, through its own fade.
float OpacityOf(const Ref<SceneObject>& tile) {
    return tile->Get<GroundTile>()->Opacity();
}

TEST_F(EndlessFieldTest, TheLoopAndTheScreenUseTheFieldsOwnTilesWallAndModels) {
    Open();
    GameManager& game = *GameManager::Instance();
    ASSERT_TRUE(game.tile1 && game.tile2);
    // The first tile starts at scale 1, on the fade's way in: a little see-through.
    EXPECT_NEAR(OpacityOf(game.tile1), 0.91f, 0.01f);
    EXPECT_FLOAT_EQ(OpacityOf(game.tile2), 1);

    const BannerContentFitter& fitter = *BannerContentFitter::Instance();
    ASSERT_TRUE(fitter.bottomWall);
    EXPECT_EQ(fitter.bottomWall->Get<Wall>()->wallSide, Wall::WallSide::Bottom);

    const ToastManager& toast = *ToastManager::Instance();
    // The sizes must match before the loop, which reads both lists by the same index.
    ASSERT_EQ(toast.objects.size(), game::endless::Field().objects.size());
    for (std::size_t i = 0; i < toast.objects.size(); ++i) {
        EXPECT_EQ(toast.objects[i], game::endless::Field().objects[i].model) << i;
    }

    // The saved progress is one point short of the requirement, so the next thing eaten after the
    // restart wins the level. The requirement is read here, while the manager of this run is still
    // there.
    Play(fmt::format("set INC_LEVEL_POINTS {}", game.PointsToCompleteLevel - 1));
    Quit();
    Open();
    Play("autoplay on");
    // The manager is looked up on every pass, and the loop gives up after 120 seconds of play.
    for (int second = 0; second < 120 && GameManager::Instance()->Level < 2; ++second) {
        Play("wait 1");
    }
    Play("autoplay off\nwait 2");
    GameManager& next = *GameManager::Instance();
    ASSERT_EQ(next.Level, 2);
    // Models count from 0, so level 2 shows number 1.
    EXPECT_EQ(ToastManager::Instance()->ShownModel(), 1) << "the new level's ring model";
    EXPECT_NEAR(OpacityOf(next.tile1), 0.58f, 0.02f) << "shrunk by a quarter, it fades further";
}

} // namespace
