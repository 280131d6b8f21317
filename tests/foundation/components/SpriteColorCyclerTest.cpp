#include "foundation/components/SpriteColorCycler.h"

#include "engine/render/paint/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace game;

using SpriteColorCyclerTest = EngineTest;

TEST_F(SpriteColorCyclerTest, RunsThroughTheGradientAndStartsOver) {
    auto& sprite = World::Create("Glint").Add<SpriteRenderer>(Sprite::Circle(), Vec2(1));
    // Far past the longest cycle, which is 20 seconds.
    sprite.Object().Add<SpriteColorCycler>(std::vector{BLACK, WHITE}, 60);
    std::vector<float> reds;
    for (int step = 0; step < 5; ++step) {
        RunSeconds(5);
        reds.push_back(sprite.tint.r);
    }
    // After a whole cycle the colour is where it was, and it grows steadily in between.
    EXPECT_NEAR(reds[4], reds[0], 0.02f);
    EXPECT_NEAR(reds[1] - reds[0], 0.25f, 0.02f);
    EXPECT_NEAR(reds[2] - reds[1], 0.25f, 0.02f);
}

} // namespace
