/*
 * Renders small scenes offscreen and checks the colours of single pixels. The fixture puts an
 * orthographic camera above a green ground, and each test adds blocks, openings or canvas widgets.
 * Drawing runs frames, draws and captures a picture, which the colour helpers then read, so a test
 * has to draw again after each change before it looks. Offsets count pixels from the middle, with
 * x to the right and y up, and for the default camera up in the picture is z in the world.
 */
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Opening.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/model/Models.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "engine/render/paint/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <ranges>

namespace engine {
namespace {

constexpr IVec2 PICTURE_SIZE{120, 160};
constexpr Color PURE_RED{1, 0, 0};
constexpr Color PURE_GREEN{0, 1, 0};
constexpr Color PURE_BLUE{0, 0, 1};

/// A base of its own, so that it outlives the application.
struct OffscreenWindow {
    Window window{{.size = PICTURE_SIZE, .offscreen = true}};
};

/// Looks straight down on green ground, ten pixels to a unit, with the origin in the middle. It draws without
/// a display or a GPU.
class PixelsTest : private OffscreenWindow, public EngineTest {
protected:
    PixelsTest() {
        // The size is set before any drawing, as the pixel helpers index the captured picture by
        // this same constant.
        Screen::Get().SetSurfaceSize(PICTURE_SIZE);
        Models::Define("model test_block\n  box 2 #FFFFFF", "test");
        // The block is 2 units high and stands at -2, so the top of the ground lies at height 0.
        // Scaled by 20 it is 40 units wide, well past the 12 by 16 units in view.
        Block({0, -2, 0}, {.color = PURE_GREEN, .surface = Surface::Ground}).SetLocalScale({20, 1, 20});
    }

    static Camera& AddCamera() {
        SceneObject& object = World::Create("Camera");
        object.SetPose({0, 20, 0}, FromEuler({90, 0, 0}));
        // A half height of 8 units shows 16 units on 160 pixels, which makes the ten pixels to a
        // unit that the offsets in the tests count on.
        return object.Add<Camera>(Lens{.orthographicSize = 8});
    }

    /// Two units a side, standing on `foot`, in exactly its material's colour.
    static SceneObject& Block(Vec3 foot, Material material) {
        // Lighting would shift the colour, so this overrides whatever the caller passed in the
        // material.
        material.unlit = true;
        SceneObject& object = World::Create("Block");
        object.SetPosition(foot);
        object.Add<ModelRenderer>("test_block", material);
        return object;
    }

    /// One unit to a pixel.
    static SceneObject& AddCanvas() { return World::Create("Canvas").Add<ui::Canvas>(0, PICTURE_SIZE); }

    void Draw() {
        RunFrames();
        Application::Get().Draw();
        // The picture is kept until the next call, and everything that reads pixels reads this
        // copy rather than the live window.
        _picture = Renderer::Capture();
    }

    /// In pixels from the middle, y up.
    Color At(IVec2 offset) const {
        // Rows of the picture run downwards, hence the flip: offset (0, 25) is column 60, row 80 -
        // 25 - 1 = 54. Offsets run from -60 to 59 across and from -80 to 79 upwards; beyond that
        // the index leaves the picture or lands in another row.
        const IVec2 pixel = PICTURE_SIZE / 2 + IVec2(offset.x, -offset.y - 1);
        const auto bytes = _picture.Pixels().subspan((pixel.y * PICTURE_SIZE.x + pixel.x) * 4);
        return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f};
    }

    testing::AssertionResult Shows(IVec2 offset, Color wanted) const {
        const Color seen = At(offset);
        // The limit of 0.03 is between 7 and 8 steps of 255 if a single channel differs.
        return testing::AssertionResult(
                   glm::distance(Vec3(seen.r, seen.g, seen.b), Vec3(wanted.r, wanted.g, wanted.b)) < 0.03f)
               << fmt::format("it shows {:.2f} {:.2f} {:.2f}", seen.r, seen.g, seen.b);
    }

    /// Where that point of the world is drawn.
    IVec2 OffsetOf(Vec3 point) const {
        const Vec3 pixel = camera.WorldToScreen(point);
        return IVec2(std::floor(pixel.x), std::floor(pixel.y)) - PICTURE_SIZE / 2;
    }

    int CountAlongRow(int y, Color color) const {
        return std::ranges::count_if(std::views::iota(-PICTURE_SIZE.x / 2, PICTURE_SIZE.x / 2), [&](int x) {
            return static_cast<bool>(Shows({x, y}, color));
        });
    }

    // As a member initialiser this runs before the constructor's body, so the camera exists before
    // the ground does.
    Camera& camera = AddCamera();

private:
    Texture _picture;
};

TEST_F(PixelsTest, AnOpeningCutsOnlyTheGroundAndShowsWhatIsMeantForIt) {
    SceneObject& hole = World::Create("Hole").Add<Opening>(3.0f).Object();
    Block({3, 0, 0}, {.color = PURE_RED, .castsShadow = false});
    // Above the ground, so that nothing but the opening can cut it.
    Block({-3, 0, 0}, {.color = PURE_BLUE, .surface = Surface::InOpening});
    Draw();
    // The opening reaches 3 units from its centre, so 25 pixels is inside and 35 outside. The red
    // block spans both and stays whole, while the blue one shows only on the inner half.
    EXPECT_LT(At({0, 25}).g, 0.3f);
    EXPECT_TRUE(Shows({0, 35}, PURE_GREEN));
    EXPECT_TRUE(Shows({25, 0}, PURE_RED));
    EXPECT_TRUE(Shows({35, 0}, PURE_RED));
    EXPECT_TRUE(Shows({-25, 0}, PURE_BLUE));
    EXPECT_TRUE(Shows({-35, 0}, PURE_GREEN));

    // Halved, the opening reaches 1.5 units around z 5. The point at 50 pixels up is now in the
    // pit, and the one at 25 is ground again.
    hole.SetPosition({0, 0, 5});
    hole.SetLocalScale(0.5f);
    Draw();
    EXPECT_LT(At({0, 50}).g, 0.3f);
    EXPECT_TRUE(Shows({0, 25}, PURE_GREEN));
    EXPECT_TRUE(Shows({-25, 0}, PURE_GREEN));
}

TEST_F(PixelsTest, WhereTwoOpeningsMeetEachPitStillDarkensAsItsOwnWallDoes) {
    // From above and behind, with the sun straight down, a pit looks the same on its left and on its right,
    // even where its right side runs into another's, whose far wall lies much deeper.
    World::Create("Air").Add<Environment>(Atmosphere{.sunDirection = -UP});
    camera.lens = Lens{};
    camera.Object().SetPose({0, 12, -12}, FromEuler({45, 0, 0}));
    World::Create("Hole").Add<Opening>(3.0f).wall = WHITE;
    SceneObject& other = World::Create("Other").Add<Opening>(3.0f).Object();
    // The centres are about 4.6 units apart, less than twice 3, so the two openings run into each
    // other on the right.
    other.SetPosition({3.5f, 0, 3});
    Draw();
    const Color left = At(OffsetOf({-1.5f, 0, 0}));
    // Two black pixels would also match, so the wall must first be seen to be light.
    EXPECT_GT(left.r, 0.3f);
    EXPECT_TRUE(Shows(OffsetOf({1.5f, 0, 0}), left));
}

TEST_F(PixelsTest, ASolidOfAHigherOrderLiesOverALowerOneWhereverTheyMeet) {
    // Red covers x from -1 to 1 with its top at 3, blue covers 0 to 2 with its top at 2. Where
    // they share x 0.5, depth alone would show red, but the higher order shows blue.
    Block({0, 1, 0}, {.color = PURE_RED, .castsShadow = false, .order = 1});
    Block({1, 0, 0}, {.color = PURE_BLUE, .castsShadow = false, .order = 2});
    // Nearer the camera than both, and of no order, so depth alone decides against it.
    Block({2.5f, 2, 0}, {.color = WHITE, .castsShadow = false});
    Draw();
    EXPECT_TRUE(Shows({-5, 0}, PURE_RED));
    EXPECT_TRUE(Shows({5, 0}, PURE_BLUE));
    EXPECT_TRUE(Shows({12, 0}, PURE_BLUE));
    EXPECT_TRUE(Shows({25, 0}, WHITE));
}

TEST_F(PixelsTest, ShadowsDarkenTheGroundOnceHoweverManyOverlap) {
    World::Create("Air").Add<Environment>(
        Atmosphere{.sunDirection = Normalized(Vec3(1, -1, 0)), .shadow = {0.5f, 0.5f, 0.5f}});
    Block({0, 0, 0}, {.color = PURE_RED});
    Block({0, 0.5f, 0}, {.color = PURE_RED});
    Draw();
    // At 45 degrees the shadows reach x 3 and x 3.5, so both cover x 2. Darkened once, green is
    // 0.5; darkened twice it would be 0.25.
    EXPECT_TRUE(Shows({20, 0}, {0, 0.5f, 0}));
    EXPECT_TRUE(Shows({0, 0}, PURE_RED));
    EXPECT_TRUE(Shows({-20, 0}, PURE_GREEN));
}

TEST_F(PixelsTest, ASeeThroughModelIsBlendedOnceAndGreyscaleSparesTheCanvas) {
    Models::Define("model test_tower\n  box 2 #FFFFFF\n  box 2 #FFFFFF y 3", "test");
    Block({0, 0, 0}, {.color = PURE_RED.WithAlpha(0.5f), .castsShadow = false})
        .Get<ModelRenderer>()
        ->SetModel(Models::Find("test_tower"));
    AddCanvas().AddChild<ui::Image>("patch", Sprite::Solid(PURE_BLUE)).Sized(20).At(0, 50);
    Draw();
    // From above, both boxes of the tower cover this pixel. Blending once gives half red and half
    // green, while blending each box would give 0.75 and 0.25.
    EXPECT_TRUE(Shows({0, 0}, {0.5f, 0.5f, 0}));

    camera.greyscale = 1;
    Draw();
    // The exact grey is left open: it need only be brighter than 0.4 and equal in all three
    // channels.
    const float grey = At({0, -50}).g;
    EXPECT_TRUE(grey > 0.4f && Shows({0, -50}, {grey, grey, grey}));
    EXPECT_TRUE(Shows({0, 50}, PURE_BLUE));
}

TEST_F(PixelsTest, AMirroredModelStillShowsItsOutside) {
    // Inside out, its top would be missing and the ground would hide its bottom.
    for (const float x : {-3.0f, 0.0f, 3.0f}) {
        // A negative scale on one axis reverses the winding of the triangles, which decides the
        // side that is shown. The middle block stays unmirrored for comparison.
        Block({x, -1, 0}, {.color = PURE_RED, .castsShadow = false}).SetLocalScale({x == 0 ? 1 : -1, 1, 1});
    }
    Block({0, -1, 4}, {.color = PURE_RED.WithAlpha(0.5f), .castsShadow = false}).SetLocalScale({1, 1, -1});
    Draw();
    // Three blocks side by side, each 2 units wide, make 60 pixels without a gap.
    EXPECT_EQ(CountAlongRow(0, PURE_RED), 60);
    EXPECT_TRUE(Shows({0, 40}, {0.5f, 0.5f, 0}));

    for (ModelRenderer* renderer : World::FindAll<ModelRenderer>()) {
        renderer->material.unlit = false;
    }
    Draw();
    // With lighting on, the mirrored block must come out as bright as the plain one, which also
    // needs its normals to be right.
    EXPECT_TRUE(Shows({30, 0}, At({0, 0})));
}

TEST_F(PixelsTest, ACameraDrawsIntoATextureThatACanvasShowsUprightInTheSameFrame) {
    Block({-4, 0, 4}, {.color = PURE_RED, .castsShadow = false});
    camera.target = Texture::Target({64, 64});
    AddCanvas().AddChild<ui::Image>("monitor", Sprite::FromTexture(camera.target)).Sized(80);
    Draw();
    // The square target shows 16 units on 80 pixels, 5 to a unit, so the block at (-4, 4) belongs
    // at (-20, 20). Upside down, it would be at (-20, -20).
    EXPECT_TRUE(Shows({-20, 20}, PURE_RED));
    EXPECT_TRUE(Shows({-20, -20}, PURE_GREEN));
    EXPECT_TRUE(Shows({20, 20}, PURE_GREEN));
    // This lies outside the image, and since the only camera draws into the texture, the window
    // stays black there.
    EXPECT_TRUE(Shows({0, 60}, BLACK));
}

TEST_F(PixelsTest, ABackdropDrawnOnceAPixelLooksAsIfItWereDrawnAmongTheRest) {
    // The ground is the only model so far, so it is the one found. It has to go, or it would hide
    // the sky behind it.
    World::Find<ModelRenderer>()->Object().SetActive(false);
    Quality::SetLevel(Quality::COUNT - 1);
    // With one sample a pixel there would be no smoothed edges to compare.
    ASSERT_GT(Quality::Current().samples, 1);
    // Turned, so that its edges need smoothing against the backdrop.
    Block({0, 0, 0}, {.color = PURE_RED, .castsShadow = false}).SetLocalRotation(FromYaw(30));
    SceneObject& sky = camera.Object().CreateChild("Sky");
    sky.SetLocalPosition(FORWARD * 30.0f);
    auto& backdrop = sky.Add<SpriteRenderer>(Shape{.color = PURE_BLUE, .bottomColor = PURE_GREEN}, Vec2(40));
    std::vector<std::vector<std::uint8_t>> pictures;
    for (const bool apart : {true, false}) {
        backdrop.SetBackdrop(apart);
        Draw();
        const Texture picture = Renderer::Capture();
        const auto pixels = picture.Pixels();
        pictures.emplace_back(pixels.begin(), pixels.end());
    }
    EXPECT_TRUE(Shows({0, 0}, PURE_RED));
    EXPECT_LT(At({0, 70}).g, At({0, -70}).g) << "the gradient";
    int most = 0;
    for (std::size_t i = 0; i < pictures[0].size(); ++i) {
        // The largest difference is kept rather than a mean, so that a single wrong pixel along
        // the block's edge is enough to fail.
        most = std::max(most, std::abs(pictures[0][i] - pictures[1][i]));
    }
    EXPECT_LE(most, 2);
}

TEST_F(PixelsTest, TextIsDrawnInItsColoursInTheWorldAndOnACanvas) {
    const TextStyle style{.size = 60, .color = PURE_RED, .outline = 4, .outlineColor = PURE_BLUE};
    AddCanvas().AddChild<ui::Label>("label", "II", style).Sized(120, 80).At(0, 40);
    SceneObject& sign = World::Create("Sign").Add<WorldText>("II", style).Object();
    sign.SetPosition({0, 1, -4});
    // One unit of text becomes a tenth of a world unit, which is one pixel, so the sign comes out
    // as large as the label and both rows can share the same limits.
    sign.SetLocalScale(0.1f);
    Draw();
    for (const int row : {40, -40}) {
        EXPECT_NEAR(CountAlongRow(row, PURE_RED), 18, 8) << row;
        EXPECT_GT(CountAlongRow(row, PURE_BLUE), 5) << row;
    }
}

TEST_F(PixelsTest, AMaskCutsWhatIsBelowItToItsRoundedRectangle) {
    SceneObject& mask = AddCanvas().AddChild<ui::Mask>("mask", 20.0f).Sized(60);
    mask.AddChild<ui::Image>("sheet", Sprite::Solid(PURE_RED)).Sized(200);
    Draw();
    EXPECT_NEAR(CountAlongRow(0, PURE_RED), 60, 2);
    // The corner's arc has its centre at (10, 10) and a radius of 20. The point (22, 22) is about
    // 17 away and inside; (28, 28) is about 25 away and cut off.
    EXPECT_TRUE(Shows({22, 22}, PURE_RED));
    EXPECT_TRUE(Shows({28, 28}, PURE_GREEN));
}

TEST_F(PixelsTest, ADieCutPictureHasAWhiteEdgeAroundItsModelsAndAShadowOnlyBelow) {
    // From above, the block is a red square of about 40 pixels, in a picture of 60.
    const ModelPicture picture{
        .items = {{Models::Find("test_block"), {.color = PURE_RED, .unlit = true, .castsShadow = false}}},
        .size = {60, 60},
        .yaw = 0,
        .pitch = 90,
        .dieCut = {.edge = 4, .shadowDrop = 3, .shadowSpread = 2, .shadowColor = BLACK.WithAlpha(0.6f)}};
    AddCanvas().AddChild<ui::Image>("sticker", Sprite::FromTexture(picture.ToTexture())).Sized(60);
    Draw();
    EXPECT_TRUE(Shows({0, 0}, PURE_RED));
    // The block ends 20 pixels from the middle and the edge adds 4, so 22 is the middle of the
    // white band.
    for (const IVec2& edge : {IVec2(22, 0), IVec2(-22, 0), IVec2(0, 22), IVec2(0, -22)}) {
        EXPECT_TRUE(Shows(edge, WHITE)) << edge.x << " " << edge.y;
    }
    // Below the white band, which ends at 24, the dropped shadow still shows at 26. Both the band
    // and the bare ground have full green, so a value under 0.8 can only come from the shadow.
    const Color shadow = At({0, -26});
    EXPECT_LT(shadow.g, 0.8f);
    EXPECT_GT(shadow.g, 0.05f);
    EXPECT_TRUE(Shows({0, 27}, PURE_GREEN));
    EXPECT_TRUE(Shows({28, 28}, PURE_GREEN));
}

} // namespace
} // namespace engine
