#include "endless/core/GameManager.h"
#include "endless/field/EndlessHole.h"
#include "endless/field/SpawnManager.h"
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
    Play(fmt::format("wait {}", 2 * (start - spawner.currentCount) * spawner.cooldown + 2));
    EXPECT_GE(spawner.currentCount, start);
    EXPECT_EQ(EndlessHole::Instance()->Speed, 1);
}

} // namespace
