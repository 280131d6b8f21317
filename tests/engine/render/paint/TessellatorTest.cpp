/*
 * Checks how a list of drawn items becomes batches of triangles. Each test fills the list, the
 * fixture turns it into batches and empties it, and the test looks at their number, order, shading
 * or area. The coordinates are set up so that one unit is one pixel, which lets areas be worked
 * out by hand. The last two tests cover the pages of the glyph atlas and the distance fields.
 */
#include "engine/render/paint/Tessellator.h"

#include "support/EngineTest.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

using namespace engine;

namespace {

class TessellatorTest : public EngineTest {
protected:
    static constexpr float SIDE = 1000;

    /// Empties the list.
    std::vector<PaintBatch> Tessellate() {
        PaintMesh mesh(glm::ortho(0.0f, SIDE, 0.0f, SIDE), Vec2(SIDE));
        for (const DrawList::Item& item : list.Items()) {
            Tessellator::Add(item, atlas, mesh);
        }
        // A test can fill the list again and see only the batches of its new items.
        list.Clear();
        return mesh.Batches();
    }

    // Undoes the projection: positions from -1 to 1 become pixels from 0 to 1000.
    static Vec2 PixelOf(const PaintVertex& vertex) { return (Vec2(vertex.position) + 1.0f) * SIDE / 2.0f; }

    static float AreaOf(const PaintBatch& batch) {
        float area = 0;
        for (std::size_t i = 0; i < batch.triangles.size(); i += 3) {
            const Vec2 a = PixelOf(batch.triangles[i + 1]) - PixelOf(batch.triangles[i]);
            // The absolute value makes the winding of a triangle irrelevant; overlapping triangles
            // count twice.
            const Vec2 b = PixelOf(batch.triangles[i + 2]) - PixelOf(batch.triangles[i]);
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    DrawList list;
    GlyphAtlas atlas;
    const Sprite picture = Sprite::FromTexture(Texture({4, 4}, PixelFormat::Rgba));
};

} // namespace

TEST_F(TessellatorTest, SeparateWidgetsShareDrawsButOverlappingOnesKeepTheirOrder) {
    const auto addButtons = [&](float spacing) {
        for (int i = 0; i < 5; ++i) {
            const Rect rect = Rect::Around({500, 100 + i * spacing}, {200, 40});
            list.Add(Sprite::Circle(), rect);
            list.Add(TextLayout("Play", {.size = 20, .outline = 0.1f}), rect.Center());
        }
    };
    addButtons(100);
    // Buttons 40 high and 100 apart do not touch, so all circles fit in one batch and all texts in
    // another. At 5 apart each must cover the one before, which takes a batch for every circle and
    // every text.
    EXPECT_EQ(Tessellate().size(), 2u);
    addButtons(5);
    EXPECT_EQ(Tessellate().size(), 10u);
}

TEST_F(TessellatorTest, MostOfALargeCardTakesTheFlatShader) {
    list.Add(Shape{.radius = 40, .shadow = {BLACK, {0, -6}, 20}}, {{100, 100}, {900, 900}});
    const auto batches = Tessellate();
    ASSERT_EQ(batches.size(), 2u);
    // The second batch is the plain inside of the card, which needs no work for the rounded
    // corners or the shadow.
    EXPECT_EQ(batches[1].shading, Shading::Flat);
    EXPECT_GT(AreaOf(batches[1]), 5 * AreaOf(batches[0]));
}

TEST_F(TessellatorTest, ClipsAndFillsCutTheGeometry) {
    const Rect rect{{0, 0}, {100, 100}};
    const Mat4 doubled = glm::scale(glm::translate(Mat4(1), {100, 100, 0}), Vec3(2));
    list.Add(picture, rect, {.transform = doubled, .clip = Clip{{{0, 0}, {260, 150}}}},
             {.amount = 0.25f, .reversed = true});
    // Doubled and moved, the picture spans 100 to 300 on both axes. The reversed fill keeps its
    // last quarter, x from 250, and the clip, which the transform does not affect, ends at 260 and
    // 150. That leaves 10 by 50.
    EXPECT_NEAR(AreaOf(Tessellate().at(0)), 10 * 50, 0.5f);

    const Brush rounded{.clip = Clip{{{0, 0}, {500, 500}}, 20}};
    list.Add(picture, rect, rounded);
    list.Add(picture, rect.Moved({200, 0}), rounded);
    list.Add(picture, rect.Moved({600, 0}), rounded);
    const auto batches = Tessellate();
    // The first picture touches a rounded corner of the clip, the second lies inside but clear of
    // the corners, and the third is wholly outside and adds no batch.
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_TRUE(batches[0].extras.roundedClip);
    EXPECT_FALSE(batches[1].extras.roundedClip) << "away from the corners the cheap shader will do";
}

TEST_F(TessellatorTest, EveryOutlineIsDrawnBeforeAnyLetter) {
    list.Add(TextLayout("ab", {.outline = 0.2f}), Vec2(500));
    std::vector<int> reds;
    for (const PaintBatch& batch : Tessellate()) {
        // Six vertices make the two triangles of one glyph, so this takes one colour for each. The
        // outlines are black and the letters white, and both outlines have to come first or the
        // second would cover part of the first letter.
        for (std::size_t i = 0; i < batch.triangles.size(); i += 6) {
            reds.push_back(batch.triangles[i].color.r);
        }
    }
    EXPECT_EQ(reds, (std::vector{0, 0, 255, 255}));
}

TEST_F(TessellatorTest, AFullPageIsFollowedByAnother) {
    const GlyphAtlas::Bitmap first = atlas.EmojiBitmap("😀");
    Texture last;
    for (char32_t code = U'😁'; code < U'😁' + 60; ++code) {
        last = atlas.EmojiBitmap(Fonts::Get().Shape(Face::Emoji, {&code, 1}).at(0).id).page;
    }
    EXPECT_NE(last, first.page);
    // A string without an emoji yields a bitmap with no page.
    EXPECT_FALSE(atlas.EmojiBitmap("x").page);
}

TEST(DistanceFieldTest, MeasuresBothSidesOfAnEdgeAndKeepsHoles) {
    // The second contour runs the other way round from the first, which makes it a hole.
    const Contour contours[] = {{{10, 10}, {40, 10}, {40, 40}, {10, 40}},
                                {{20, 20}, {20, 30}, {30, 30}, {30, 20}}};
    const DistanceField field = DistanceField::OfArea({50, 50}, contours);
    // Distances are measured from the middle of a pixel and are positive outside the shape. Pixel
    // 5 has its middle at 5.5, which is 4.5 from the edge at 10; pixel 22 is in the hole, 2.5 from
    // its edge at 20. Beyond a corner the distance runs to the corner itself, here over 2.5 and
    // 3.5.
    EXPECT_FLOAT_EQ(field.At({5, 25}), 4.5f);
    EXPECT_FLOAT_EQ(field.At({12, 25}), -2.5f);
    EXPECT_FLOAT_EQ(field.At({22, 25}), 2.5f);
    EXPECT_FLOAT_EQ(field.At({42, 43}), glm::length(Vec2(2.5f, 3.5f)));
}
