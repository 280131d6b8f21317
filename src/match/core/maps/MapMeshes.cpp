/*
 * Turns a map's plan into drawable items: flat ground, scenery merged into square chunks, and the
 * slab of a diorama. Ground and scenery are given their bounds at once and a function that builds
 * the mesh later, and that function owns its input. The cut ground and the slab have their meshes
 * built straight away, the former on another thread.
 */
#include "match/core/maps/MapMeshes.h"

#include "engine/core/Vectors.h"
#include "engine/render/model/Models.h"
#include "engine/render/model/Shapes.h"
#include "match/core/maps/format/Paving.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <future>
#include <map>
#include <ranges>

namespace game::map_meshes {

using namespace engine;

namespace {

constexpr float CHUNK_SIZE = 48;
constexpr float TURF_DEPTH = 0.5f;
constexpr float SLAB_DEPTH = 2.4f;

/// Uppermost first, for the layered drawing lets each pixel take the first face that covers it.
Mesh MergeGround(const std::vector<Patch>& patches) {
    MeshBuilder mesh;
    for (const Patch& patch : patches) {
        // Every patch lies at height 0, so only their order decides which one is seen.
        mesh.AddFloor(patch.outline.points, 0, patch.color);
    }
    return mesh.ToMesh();
}

Mesh MergeThings(const std::vector<Thing>& things, int /*piece*/, int detail) {
    MeshBuilder mesh;
    for (const Thing& thing : things) {
        // A scaled thing needs its detail chosen in its model's own units: at scale 2, a pixel
        // size of 0.1 becomes 0.05, which asks for a finer model.
        mesh.AddModel(*Models::Find(thing.kind->model), thing.Pose(), thing.tint,
                      Model::DetailFor(Model::PIXEL_SIZES[detail] / thing.scale));
    }
    return mesh.ToMesh();
}

// Needs at least one thing, for the bounds start from the first. They must be worked out before
// `things` is moved into the build function.
Item Chunk(std::vector<Thing> things) {
    const auto boundsOf = [](const Thing& thing) { return thing.kind->bounds.Transformed(thing.Pose()); };
    Bounds bounds = boundsOf(things.front());
    for (const Thing& thing : things) {
        bounds = bounds.United(boundsOf(thing));
    }
    return {std::make_shared<Model>(Model::Definition{
        .name = "Scenery", .build = std::bind_front(MergeThings, std::move(things)), .bounds = bounds})};
}

/// Only the sides: its top is ground.
Item Slab(const Contour& edge, Color turf, Color soil) {
    MeshBuilder mesh;
    // The prism is moved to `bottom`, and its caps are dropped: their normals have a y of 1 or -1,
    // those of the sides 0.
    const auto addCourse = [&](float top, float bottom, Color color) {
        std::vector<Face> faces = shapes::Prism(edge.points, top - bottom);
        std::erase_if(faces,
                      [](const Face& face) { return std::abs(Normalized(AreaVector(face)).y) > 0.5f; });
        mesh.AddFaces(faces, color, glm::translate(Mat4(1), UP * bottom));
    };
    // Three bands from the top down: 0 to -0.5, -0.5 to -1.68 and -1.68 to -2.4. Each starts where
    // the last one ends, so no gap shows.
    addCourse(0, -TURF_DEPTH, turf * 0.9f);
    addCourse(-TURF_DEPTH, -SLAB_DEPTH * 0.7f, soil);
    addCourse(-SLAB_DEPTH * 0.7f, -SLAB_DEPTH, soil * 0.82f);
    return {mesh.ToModel("Slab"), {.surface = Surface::Ground}};
}

} // namespace

Item Ground(std::vector<Patch> patches) {
    Rect box;
    for (const Patch& patch : patches) {
        box = box.United(patch.box);
    }
    // Patches are painted in the order written, so the last one written lies uppermost.
    std::ranges::reverse(patches);
    // The same mesh serves every piece and level of detail.
    auto build = [patches = std::move(patches)](int, int) { return MergeGround(patches); };
    Model::Definition ground{
        .name = "Ground", .build = std::move(build), .bounds = Bounds{OnGround(box.min), OnGround(box.max)}};
    return {std::make_shared<Model>(std::move(ground)), {.surface = Surface::Ground, .layered = true}};
}

std::future<Item> CutGround(std::vector<Patch> patches) {
    // An exception in the cutting comes out of the future's `get`. Destroying the future unread
    // waits for the thread to finish.
    return std::async(std::launch::async, [patches = std::move(patches)] {
        auto model = std::make_shared<Model>("Ground", MergeGround(paving::Uncovered(patches)));
        return Item{std::move(model), {.surface = Surface::Ground, .layered = true}};
    });
}

std::vector<Item> Scenery(std::span<const Thing> things, MapVariant variant) {
    // A square gets an entry only with its first thing, so Chunk is never handed an empty list.
    std::map<std::pair<int, int>, std::vector<Thing>> squares;
    for (const Thing& thing : things) {
        if (thing.isScenery && thing.variant == variant) {
            // Rounds down rather than towards zero: x of 47 falls in square 0, 48 in square 1 and
            // -1 in square -1.
            const IVec2 square = glm::floor(ToVector2(thing.position) / CHUNK_SIZE);
            squares[{square.x, square.y}].push_back(thing);
        }
    }
    std::vector<Item> chunks;
    for (auto& [square, members] : squares) {
        chunks.push_back(Chunk(std::move(members)));
    }
    return chunks;
}

// The plan must have a wall and a ground patch. The first patch is taken whole and colours the
// slab's turf; the others are clipped to the edge, and dropped if fewer than three points remain.
std::vector<Item> Diorama(const MapPlan& plan) {
    const Contour& edge = plan.walls.front().line;
    std::vector<Patch> ground{plan.ground.front()};
    for (const Patch& patch : plan.ground | std::views::drop(1)) {
        if (Contour kept = patch.outline.ClippedTo(edge); kept.points.size() >= 3) {
            ground.push_back({std::move(kept), patch.color});
        }
    }
    std::vector<Item> items{Ground(std::move(ground)), Slab(edge, plan.ground.front().color, plan.slabSides)};
    for (const Thing& thing : plan.things) {
        // Things stay separate items here, whatever their variant, each with its own pose.
        items.push_back({Models::Find(thing.kind->model), {.tint = thing.tint}, thing.Pose()});
    }
    return items;
}

} // namespace game::map_meshes
