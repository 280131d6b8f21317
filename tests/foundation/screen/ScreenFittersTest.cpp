/*
 * Checks how the user interface adapts to the shape of the screen: the nearest named aspect ratio,
 * the match value of each canvas, and which persistent canvases survive. The fitters sit on the
 * same object as their canvas and set its match when the surface size changes.
 */
#include "foundation/screen/ScreenFitters.h"

#include "engine/platform/Screen.h"
#include "foundation/screen/AspectRatioUtility.h"
#include "foundation/screen/DontDestroyCanvas.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

using ScreenFittersTest = EngineTest;

TEST(AspectRatioTest, TakesTheNearestShapeAndTheEarlierOfTwo) {
    using enum AspectRatio;
    const std::pair<float, AspectRatio> cases[] = {
        {1.7699f, sediciNoni}, {0.7f, dueTerzi},     {0.4f, iPhoneXP},
        {2.05f, diciottoNoni}, {0.471f, ultrawideP},
    };
    for (const auto& [value, shape] : cases) {
        EXPECT_EQ(AspectRatioUtility::ToAspectRation(value), shape) << value;
    }
}

TEST_F(ScreenFittersTest, TheMatchFollowsTheShapeOfTheWindow) {
    auto& menu = World::Create("Menu").Add<ui::Canvas>();
    auto& shop = World::Create("Shop").Add<ui::Canvas>();
    menu.Object().Add<MainMenuV2CanvasSizeFitter>();
    shop.Object().Add<TabletMatchFitter>(0.5f);
    // The widths are 0.5625, 0.75 and 0.625 of the heights. The menu switches to 1 only at 0.75,
    // while the shop takes its 0.5 from 0.625 on.
    const struct {
        IVec2 size;
        float menuMatch;
        float shopMatch;
    } cases[] = {{{540, 960}, 0, 0}, {{768, 1024}, 1, 0.5f}, {{600, 960}, 0, 0.5f}};
    for (const auto& c : cases) {
        Screen::Get().SetSurfaceSize(c.size);
        EXPECT_EQ(menu.Match(), c.menuMatch);
        EXPECT_EQ(shop.Match(), c.shopMatch);
    }
}

TEST_F(ScreenFittersTest, EachKindOfPersistentCanvasKeepsItsFirst) {
    const Ref first = World::Create("First").Add<DontDestroyCanvas>();
    const Ref second = World::Create("Second").Add<DontDestroyCanvas>();
    // Uniqueness is counted per type, so this canvas stays beside the first. The V2 attacher gives
    // its camera to this one and leaves the older kind without.
    const Ref other = World::Create("Other").Add<DontDestroyCanvasV3>();
    auto& camera = World::Create("Camera").Add<Camera>();
    camera.Object().Add<DontDestroyCanvasCameraAttacherV2>(camera);
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(first->UICamera(), nullptr);
    EXPECT_EQ(other->UICamera(), &camera);
}

} // namespace
