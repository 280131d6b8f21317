#include "match/core/maps/MapMeshes.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

/// Its red channel tells the patches apart.
Patch Square(float size, float red) {
    return {Contour::Rectangle(Vec2(size)), {red, 0, 0}};
}

bool Covers(const Mesh& mesh, std::size_t first, Vec2 point) {
    const auto corner = [&](std::size_t k) {
        const Vec3 at = mesh.vertices[mesh.indices[first + k]].position;
        return Vec2(at.x, at.z);
    };
    const auto side = [&](Vec2 a, Vec2 b) {
        return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    };
    const float sides[]{side(corner(0), corner(1)), side(corner(1), corner(2)), side(corner(2), corner(0))};
    return std::ranges::all_of(sides, [](float s) { return s >= 0; }) ||
           std::ranges::all_of(sides, [](float s) { return s <= 0; });
}

/// The layered drawing keeps, at each pixel, the first face that covers it.
int RedOfFirstFaceOver(const Mesh& mesh, Vec2 point) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        if (Covers(mesh, i, point)) {
            // A face takes its colour from its last corner.
            return mesh.vertices[mesh.indices[i + 2]].color.r;
        }
    }
    return -1;
}

// A patch written later lies on those before it, whether the ground is drawn as its patches lie or cut.
TEST(MapMeshesTest, TheGroundShowsThePatchWrittenLastWhereSeveralLieOnOneAnother) {
    const std::vector<Patch> ground{Square(200, 0.2f), Square(20, 0.6f), Square(4, 1)};
    const map_meshes::Item layeredItem = map_meshes::Ground(ground);
    const map_meshes::Item cutItem = map_meshes::CutGround(ground).get();
    const Mesh& layered = layeredItem.model->GetMesh();
    const Mesh& cut = cutItem.model->GetMesh();
    const std::pair<Vec2, int> SEEN[] = {
        {{0.5f, 0.5f}, 255}, {{-1.5f, 1}, 255}, {{6, -6}, 153}, {{60, 60}, 51}};
    for (const auto& [point, red] : SEEN) {
        EXPECT_EQ(RedOfFirstFaceOver(layered, point), red) << point.x << " " << point.y;
        EXPECT_EQ(RedOfFirstFaceOver(cut, point), red) << point.x << " " << point.y;
    }
}

} // namespace
} // namespace game
