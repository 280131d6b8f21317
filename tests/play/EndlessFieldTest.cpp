#include "endless/core/GameManager.h"
#include "endless/field/EndlessHole.h"
#include "endless/field/SpawnManager.h"
#include "engine/scene/SceneManager.h"
#include "play/PlayTest.h"

namespace {

using namespace engine;
using namespace game::endless;

/// The endless field as the whole game runs it, steered through the joystick.
class EndlessFieldTest : public PlayTest {
protected:
    void Open() {
        Play("home");
        SceneManager::Load("Incremental");
        Play("wait 1.5");
    }
};

TEST_F(EndlessFieldTest, TheHoleEatsAsItIsSteeredAndEverythingEatenComesBack) {
    Open();
    const SpawnManager& spawner = *SpawnManager::Instance();
    const int start = spawner.currentCount;
    ASSERT_GT(start, 0);
    Play("steer 0.8 0.6\nwait 1\nsteer -0.6 -0.8\nwait 1.5\nsteer -0.8 0.6\nwait 1\nsteer 0 0");
    EXPECT_GT(GameManager::Instance()->LevelPoints, 0);
    const auto swallows = TakeEvents("sound");
    EXPECT_GT(std::ranges::count_if(swallows,
                                    [](const Json& event) {
                                        return event["name"].get<std::string>().starts_with("Swallow_Small_");
                                    }),
              3);
    EXPECT_LT(spawner.currentCount, start);
    Play(fmt::format("wait {}", 2 * (start - spawner.currentCount) * spawner.cooldown + 2));
    EXPECT_GE(spawner.currentCount, start);
    EXPECT_EQ(EndlessHole::Instance()->Speed, 1);
}

} // namespace
