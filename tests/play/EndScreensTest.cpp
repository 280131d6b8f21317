/*
 * Plays a short speed run to its end and watches the results screen frame by frame, checking that
 * the ladder stays inside its card and that the amounts shown match the reward the manager
 * reports.
 */
#include "match/core/BaseGameManager.h"
#include "match/flow/results/ContinueGroup.h"
#include "play/PlayTest.h"

namespace {

using namespace game;
using Rect = std::array<float, 4>;

// A rectangle is x, y, width and height, so the far edges are sums. Touching the outer edge still
// counts as inside.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner[0] >= outer[0] && inner[1] >= outer[1] && inner[0] + inner[2] <= outer[0] + outer[2] &&
           inner[1] + inner[3] <= outer[1] + outer[3];
}

class EndScreensTest : public PlayTest {
protected:
    EndScreensTest() {
        Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 15},
            "HalfTimeConfig": {"UseHalfTime": false}, "ExtraTimeConfig": {"ExtraTimeEnabled": false}})");
    }
};

TEST_F(EndScreensTest, TheSpeedRunsLadderBouncesInsideItsCardAndEndsOnTheRewardPaid) {
    Play("match SpeedRun City\nfinish");
    // Sixteen looks 0.2 seconds apart follow the bounce for 3.2 seconds.
    for (int frame = 0; frame < 16; ++frame) {
        const Json screen = Play("wait 0.2\nui");
        std::optional<Rect> card;
        for (const auto& widget : screen["widgets"]) {
            const std::string path = widget["path"];
            // The card is found anew in each frame. Rungs are compared only after it, so this
            // relies on the card being listed before them.
            if (path.ends_with("content/ladder")) {
                card = widget["rect"].get<Rect>();
            } else if (card && path.find("ladder/rung") != path.npos &&
                       path.find('/', path.find("rung")) == path.npos) {
                // A path with a slash after "rung" belongs to a child of the rung and was left out
                // above.
                EXPECT_TRUE(Inside(widget["rect"].get<Rect>(), *card)) << path << " at " << frame;
            }
        }
    }
    const int reward = BaseGameManager::Instance->Reward();
    EXPECT_EQ(TextOf("gameOver/content/reward"), RewardText(reward));
    if (IsShown("double")) {
        EXPECT_NE(TextOf("double")->find(std::to_string(reward)), std::string::npos);
    }
}

} // namespace
