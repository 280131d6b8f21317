/*
 * Defines small models from lines of text, builds their meshes and compares geometry, colours,
 * parts, detail levels and error messages with values worked out by hand. Most tests go through
 * the fixture, which wraps the lines in a model of a fresh name, defines it and finds it again.
 * The helpers then read triangles back through the index buffer. The floor test at the end skips
 * the text and drives the mesh builder directly.
 */
#include "engine/render/model/Models.h"

#include "engine/core/Assets.h"
#include "engine/render/model/MeshBuilder.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ModelsTest : public EngineTest {
protected:
    /// A new model of these lines; `head` follows its name.
    SharedModel Make(const std::string& lines, const std::string& head = "") {
        // GoogleTest builds a new fixture for each test, so the count starts again and the first
        // model of every test is test1. Tests rely on this when they write 'use test1' or expect a
        // name in a message. The count rises before anything can throw, so a rejected model uses
        // up its number too.
        const std::string name = "test" + std::to_string(++_made);
        Models::Define("model " + name + " " + head + "\n  " + lines, name);
        return Models::Find(name);
    }

private:
    int _made = 0;
};

Face Triangle(const Mesh& mesh, int index) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[3 * index + k]].position; };
    return {corner(0), corner(1), corner(2)};
}

// A triangle's normal and colour are read from its third corner alone.
const Mesh::Vertex& Looks(const Mesh& mesh, int triangle) {
    return mesh.vertices[mesh.indices[3 * triangle + 2]];
}

/// Comes out right only for a mesh that is closed and faces outward.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (int i = 0; i < mesh.TriangleCount(); ++i) {
        const Face triangle = Triangle(mesh, i);
        // Each triangle adds the signed volume of the tetrahedron between it and one common point.
        // The area vectors of a closed mesh sum to zero, so the shift by (1, 2, 3) cancels out;
        // with a face missing it does not, and the result is wrong even if the gap lies in a plane
        // through the origin.
        volume += glm::dot(AreaVector(triangle), triangle[0] + Vec3(1, 2, 3)) / 3;
    }
    return volume;
}

} // namespace

TEST_F(ModelsTest, SolidsAreClosedFaceOutwardAndAreLitByTheirOwnNormals) {
    // The volumes follow from the shapes: the box tapered to a point is a pyramid of 2 * 2 * 3 / 3
    // = 4, the pipe is PI * (4 - 1) * 1, and the rod is 5 long because its end lies at (0, 3, 4).
    // The prism and the extrusion share an L of area 3, but list its corners in opposite
    // directions, and the extrusion has one extra corner in the middle of a straight edge.
    const std::pair<const char*, float> cases[] = {
        {"box 1 2 3", 6},
        {"box 2 bevel .1", 7.885f},
        {"box 2 3 2 taper 0", 4},
        {"box 1 x 2 mirror x", 2},
        {"cyl 1 2 sides 48", 2 * PI},
        {"cyl 1 2 sides 48 arc 90", PI / 2},
        {"cone 1 3 sides 48", PI},
        {"ball 1 sides 48", 4 * PI / 3},
        {"dome 1 sides 48", 2 * PI / 3},
        {"lathe 1 2  1 0 sides 48", 2 * PI},
        {"rod 1  0 0 0  0 3 4 sides 48", 5 * PI},
        {"pipe 2 1 1 sides 48", 3 * PI},
        {"torus 2 .5 sides 48 arc 180", 4.08f},
        {"roof 2 1 3", 3},
        {"wedge 2 1 3", 3},
        {"star 2 1 1", 5.878f},
        {"prism 2  0 0  2 0  2 1  1 1  1 2  0 2", 6},
        {"extrude 2  0 2  1 2  1 1  2 1  2 0  1 0  0 0", 6},
    };
    for (const auto& [line, volume] : cases) {
        SCOPED_TRACE(line);
        const SharedModel model = Make(std::string(line) + " red");
        const Mesh& mesh = model->GetMesh();
        // One percent leaves room for 48 flat sides in place of a circle, which lose about 0.3
        // percent of its area.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.01f);
        for (int i = 0; i < mesh.TriangleCount(); ++i) {
            // Normals are stored as whole numbers up to 127. The limit of 0.97 lets a smoothed
            // normal lean about 14 degrees from its flat triangle.
            const Vec3 normal = Vec3(Looks(mesh, i).normal) / 127.0f;
            ASSERT_GT(glm::dot(glm::normalize(AreaVector(Triangle(mesh, i))), normal), 0.97f);
        }
    }
}

TEST_F(ModelsTest, ScalesTurnsMovesAndRepeatsInThatOrder) {
    // In the first case the box grows to 4 by 2 by 8, turns so that its 8 lies along x, and only
    // then moves to x 10, giving 6 to 14; scaling last would have moved it to 20. A row starts at
    // its place and runs on, a grid is centred in x but rises from the ground, and a ring of 180
    // degrees spreads evenly to both sides of its place.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"box 2 1 4 red x 10 ry 90 scale 2", {6, 0, -2}, {14, 2, 2}},
        {"box 2 4 2 red rx 90", {-1, -1, 0}, {1, 1, 4}},
        {"box 2 4 2 red along x y 5", {-2, 4, -1}, {2, 6, 1}},
        {"box 2 red y 1\n  box 2 blue on", {-1, 1, -1}, {1, 5, 1}},
        {"box 2 red row 3 0 0 -5", {-1, 0, -11}, {1, 2, 1}},
        {"box 2 red grid 3 2 1 4 4 0", {-5, 0, -1}, {5, 6, 1}},
        {"box 2 red ring 3 180 z 5", {-6, 0, -1}, {6, 2, 6}},
        {"group ry 90\n    box 2 red z 5", {4, 0, -1}, {6, 2, 1}},
    };
    for (const auto& [lines, min, max] : cases) {
        const Bounds bounds = Make(lines)->LocalBounds();
        EXPECT_LT(glm::distance(bounds.min, min) + glm::distance(bounds.max, max), 1e-3f) << lines;
    }
}

TEST_F(ModelsTest, TintsPassThroughAUseOnlyWhenAskedTo) {
    // The colour in the head is what the model's tint falls back on when a use gives none. Half of
    // 255 rounds to 128 in whichever channel the tint fills.
    Make("box 1 tint*0.5", "#00ff00");
    const auto shown = [&](const char* line) {
        return Looks(Make(line)->GetMesh(), 0).Resolved(Color::Hex(0x0000FF), WHITE);
    };
    EXPECT_EQ(shown("use test1"), glm::u8vec4(0, 128, 0, 0));
    EXPECT_EQ(shown("use test1 #ff0000"), glm::u8vec4(128, 0, 0, 0));
    EXPECT_EQ(shown("use test1 tint"), glm::u8vec4(0, 0, 128, 0));
    EXPECT_EQ(shown("box 1 red\npalette\n  red #102030"), glm::u8vec4(16, 32, 48, 0));
}

TEST_F(ModelsTest, CopiesOfAPartAreNumberedAndBuiltAroundTheirOwnPivots) {
    const SharedModel model = Make("box 1 red y 2\n  part leg 1 2 0 mirror x\n    box .5 2 .5 blue x 1");
    ASSERT_EQ(model->Parts().size(), 2u);
    EXPECT_EQ(model->Parts()[1].name, "leg2");
    EXPECT_EQ(model->Parts()[1].pivot, Vec3(-1, 2, 0));
    // Lines of a part are written in the model's space, while its mesh is relative to the pivot:
    // the box centre (1, 1, 0) less the pivot (1, 2, 0) gives (0, -1, 0). The mirrored copy gives
    // the same.
    EXPECT_EQ(model->GetMesh(0, 1).bounds.Center(), Vec3(0, -1, 0));
    EXPECT_EQ(model->GetMesh(0, Model::WITHOUT_PARTS).bounds.min.y, 2);
}

TEST_F(ModelsTest, LeavesOutOnlyWhatCannotBeSeen) {
    // A closed box has 12 triangles. A box standing on another loses the 2 underneath, and one
    // sunk flush into it keeps just the 2 on top. The bevelled box has 12 on its faces, 24 along
    // its edges and 8 at its corners, 44 in all. Open levels drop the bottom, leaving 10. Small
    // boxes vanish at level 4 unless marked to be kept or unless the model has nothing else.
    const std::tuple<const char*, int, int> cases[] = {
        {"box 2 red\n  box 1 blue on", 0, 22},
        {"box 2 red\n  box 1 blue y 1", 0, 14},
        {"box 4 red bevel .1", 0, 44},
        {"box 4 red bevel .1", 2, 12},
        {"box 4 red", Model::FIRST_OPEN_LEVEL, 10},
        {"box 4 red\n  box 1 blue x 5 detail", 1, 12},
        {"box 4 red\n  box .2 blue x 5", 4, 10},
        {"box 4 red\n  box .2 blue x 5 keep", 4, 20},
        {"box .2 red", 4, 10},
    };
    for (const auto& [lines, detail, triangles] : cases) {
        EXPECT_EQ(Make(lines)->GetMesh(detail).TriangleCount(), triangles) << lines << " at level " << detail;
    }
}

TEST_F(ModelsTest, ReportsMistakesWithTheirPlace) {
    // The order of the cases matters, since the number of each model appears in its message, and
    // the last case needs test1 to be taken already.
    const std::pair<const char*, const char*> cases[] = {
        {"use test1", "test1:2: 'test1' uses itself"},
        {"box 1 red\n  cube 1 red", "test2:3: there is no shape 'cube'"},
        {"cyl 1 red", "test3:2: expected 'cyl radius height [top-radius]'"},
        {"box 1 rde", "test4:2: 'rde' is neither a colour nor a word that this line can take"},
        {"box 1", "test5:2: a shape needs a colour"},
        {"box 1 red grid 99 99 99 1 1 1", "test6:2: a line cannot make more than 4096 copies"},
        {"use nothing", "test7:2: there is no model 'nothing'"},
        {"box 1 red\nmodel test1", "test8: a model 'test1' is already in test1"},
    };
    for (const auto& [lines, message] : cases) {
        try {
            Make(lines);
            ADD_FAILURE() << "Accepted: " << lines;
        } catch (const AssetError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST_F(ModelsTest, EveryShippedModelBuilds) {
    // Without this, an empty list of models would let the loop below pass without checking
    // anything.
    ASSERT_FALSE(Models::Names().empty());
    for (const std::string& name : Models::Names()) {
        EXPECT_GT(Models::Find(name)->GetMesh().TriangleCount(), 0) << name;
    }
}

/// A software rasteriser pays for each tile that an edge crosses, so a floor cut into a fan of long slivers
/// costs many times one cut evenly.
TEST_F(ModelsTest, FloorsAreCoveredOnceAndWideOnesWithShortEdges) {
    std::vector<Vec2> circle;
    for (int i = 0; i < 96; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / 96;
        circle.emplace_back(200 * std::sin(angle), 200 * std::cos(angle));
    }
    // A comb, whose teeth only a careful clipper keeps.
    const std::vector<Vec2> comb{{0, 0}, {0, 4}, {1, 4}, {1, 1}, {2, 1}, {2, 4},
                                 {3, 4}, {3, 1}, {4, 1}, {4, 4}, {5, 4}, {5, 0}};
    // A fan round one corner of the circle would have edges 50,000 long.
    const std::tuple<const char*, std::vector<Vec2>, float, float> cases[] = {
        {"circle", circle, 48 * 40000 * std::sin(6.2831853f / 96), 16000},
        {"comb", comb, 14, INFINITY},
    };
    for (const auto& [name, corners, area, longest] : cases) {
        MeshBuilder builder;
        builder.AddFloor(corners, 0, WHITE);
        const Mesh mesh = builder.ToMesh();
        // A simple polygon of n corners splits into n - 2 triangles: 94 for the circle and 10 for
        // the comb.
        EXPECT_EQ(mesh.TriangleCount(), std::ssize(corners) - 2) << name;
        float covered = 0;
        float edges = 0;
        for (int i = 0; i < mesh.TriangleCount(); ++i) {
            const Face triangle = Triangle(mesh, i);
            // With every triangle facing up, no area can cancel another, so an overlap would push
            // the sum above the expected area. The comb's 14 is a base of 5 by 1 and three teeth
            // of 1 by 3.
            EXPECT_GT(AreaVector(triangle).y, 0) << name << ", triangle " << i;
            covered += AreaVector(triangle).y;
            edges += glm::distance(triangle[0], triangle[1]) + glm::distance(triangle[1], triangle[2]) +
                     glm::distance(triangle[2], triangle[0]);
        }
        EXPECT_NEAR(covered, area, area * 1e-4f) << name;
        EXPECT_LT(edges, longest) << name;
    }
}
