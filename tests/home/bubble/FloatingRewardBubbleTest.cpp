#include "home/bubble/FloatingRewardBubble.h"

#include "foundation/wallet/CoinAnimScript.h"
#include "support/CanvasTest.h"
#include "ui_toolkit/theme/Theme.h"

#include <cmath>

namespace game {
namespace {

using engine::Vec2;

class RewardBubble : public CanvasTest {
protected:
    static constexpr float WIDTH = 308;
    static constexpr float HEIGHT = 300;

    RewardBubble()
        : bounds(theme::AddRect(canvas->Object(), "area").Sized(WIDTH, HEIGHT).At(0, 120)),
          bubble(canvas->Object().AddChild<FloatingRewardBubble>(
              "bubble", *bounds, canvas->Object().AddChild<CoinAnimScript>("flight", theme::StarIcon()),
              engine::Ref<engine::SceneObject>{})) {}

    /// How far the bubble's centre lies beyond the room it may float in, along either axis; 0 inside.
    float Outside() const {
        const Vec2 offset = bubble->GetRect().AnchoredPosition() - bounds->GetRect().AnchoredPosition();
        const Vec2 room = Vec2{WIDTH, HEIGHT} / 2.0f - Vec2{FloatingRewardBubble::SIZE / 2};
        return std::max({std::abs(offset.x) - room.x, std::abs(offset.y) - room.y, 0.0f});
    }

    engine::Ref<engine::ui::Rect> bounds;
    engine::Ref<FloatingRewardBubble> bubble;
};

TEST_F(RewardBubble, DriftingForTwoMinutesItTurnsBackAtEveryEdgeOfItsRoom) {
    bubble->Show(100);
    RunSeconds(1.1);
    ASSERT_TRUE(bubble->IsMoving());
    float farthest = 0;
    int longestOut = 0;
    for (int frame = 0, out = 0; frame < 120 * 60; ++frame) {
        RunFrames();
        farthest = std::max(farthest, Outside());
        out = Outside() > 0 ? out + 1 : 0;
        longestOut = std::max(longestOut, out);
    }
    // It may graze an edge while its wobble swings, but turned back it never shivers there: a few units out
    // at the most (it moves one a frame), and in again within a second.
    EXPECT_LE(farthest, 4 * FloatingRewardBubble::SPEED / 60);
    EXPECT_LE(longestOut, 60);
}

TEST_F(RewardBubble, PushedOutsideItTurnsBackAtOnceIfItWasMakingForTheEdge) {
    bubble->Show(100);
    RunSeconds(1.1);
    for (const Vec2& push : {Vec2{WIDTH, 0}, Vec2{-WIDTH, 0}, Vec2{0, HEIGHT}, Vec2{0, -HEIGHT}}) {
        bubble->GetRect().SetAnchoredPosition(bounds->GetRect().AnchoredPosition() + push * 0.4f);
        const Vec2 before = bubble->Direction();
        bubble->Step(1 / 60.0f);
        const bool wasHeadingOut = before.x * push.x + before.y * push.y > 0;
        EXPECT_EQ(bubble->Direction(), wasHeadingOut ? -before : before) << push.x << ", " << push.y;
        RunSeconds(1);
    }
}

TEST_F(RewardBubble, ShownAgainMidWobbleItGrowsFromNothing) {
    bubble->Show(100);
    // The scale-in, then the first wobble's interval, and into the wobble.
    RunSeconds(1 + FloatingRewardBubble::WOBBLE_INTERVAL + 0.3);
    ASSERT_NE(bubble->Object().LocalScale().x, 1);
    bubble->Hide();
    bubble->Show(100);
    RunFrames(3);
    EXPECT_LT(bubble->Object().LocalScale().x, 0.2f);
}

} // namespace
} // namespace game
