#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Opening.h"
#include "engine/render/model/Models.h"
#include "engine/render/pass/MeshBatcher.h"
#include "engine/render/pass/Shot.h"
#include "support/EngineTest.h"

#include <glm/ext/matrix_transform.hpp>

#include <map>

using namespace engine;

namespace {

/// A triangle as drawn: where its corners land, its colour before light, and how it darkens.
struct Drawn {
    /// As the shader has it.
    static Drawn Of(const Mesh& mesh, std::size_t first, const Instance& instance) {
        const Mesh::Vertex& last = mesh.vertices[mesh.indices[first + 2]];
        const Color tint = last.color.a > 127 ? instance.tint * 2.0f : WHITE;
        const Color factor = tint * instance.color;
        Drawn drawn{{},
                    Vec3(last.color) / 255.0f * Vec3(factor.r, factor.g, factor.b),
                    instance.edgeHeight,
                    instance.darkening};
        for (std::size_t k = 0; k < 3; ++k) {
            drawn.corners[k] = instance.pose * Vec4(mesh.vertices[mesh.indices[first + k]].position, 1);
        }
        return drawn;
    }

    bool operator==(const Drawn& other) const {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            if (glm::distance(corners[i], other.corners[i]) > 1e-4f) {
                return false;
            }
        }
        // Colours are rounded to 8 bits at half their value.
        return glm::distance(paint, other.paint) < 2.5f / 255 && edgeHeight == other.edgeHeight &&
               darkening == other.darkening;
    }

    std::array<Vec3, 3> corners;
    Vec3 paint;
    float edgeHeight;
    float darkening;
};

/// Finds triangles quickly, by the first corner's x.
class DrawnSet {
public:
    explicit DrawnSet(const std::vector<Drawn>& all) {
        for (const Drawn& drawn : all) {
            _buckets[BucketOf(drawn)].push_back(drawn);
        }
    }

    bool Has(const Drawn& drawn) const {
        for (const int bucket : {BucketOf(drawn) - 1, BucketOf(drawn), BucketOf(drawn) + 1}) {
            const auto found = _buckets.find(bucket);
            if (found != _buckets.end() && std::ranges::find(found->second, drawn) != found->second.end()) {
                return true;
            }
        }
        return false;
    }

private:
    static int BucketOf(const Drawn& drawn) { return static_cast<int>(std::floor(drawn.corners[0].x * 10)); }

    std::map<int, std::vector<Drawn>> _buckets;
};

struct Tally {
    int draws = 0;
    int merged = 0;
    std::vector<Drawn> triangles;
};

Tally BatchAll(const MeshQueue& queue, Viewpoint viewpoint,
               MeshBatcher::Need need = MeshBatcher::Need::Looks) {
    Tally tally;
    MeshBatcher().Batch(queue, viewpoint, need,
                        [&](const Mesh& mesh, std::span<const Instance> instances, bool transient) {
                            ++tally.draws;
                            tally.merged += transient;
                            for (const Instance& instance : instances) {
                                for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                                    tally.triangles.push_back(Drawn::Of(mesh, i, instance));
                                }
                            }
                        });
    return tally;
}

class BatchingTest : public EngineTest {
protected:
    static constexpr int OPENINGS = 6;

    BatchingTest() {
        Models::Define("model test_crate\n  box 1 tint*1.6\n  box .5 red at 0 1 0\n"
                       "model test_barrel\n  cyl .5 1 blue sides 7\n"
                       "model test_cone\n  ball .6 green sides 6\n",
                       "test");
        camera.Object().SetPosition({0, 60, -50});
        camera.Object().LookAt(Vec3(0));
    }

    /// Openings of different sizes in a row, each with one of every model sinking into it, and a crate at
    /// rest beside it.
    void LayOutOpenings() {
        for (int i = 0; i < OPENINGS; ++i) {
            const Vec3 center((i - OPENINGS / 2) * 8.0f, 0, 0);
            World::Create("Opening").Add<Opening>(1.5f + 0.1f * i).Object().SetPosition(center);
            for (const char* model : {"test_crate", "test_barrel", "test_cone"}) {
                Place(model, center + Vec3(0, -1, 0), i * 20.0f);
            }
            Place("test_crate", center + Vec3(0, 0, 6), i * 35.0f);
        }
    }

    static void Place(const std::string& model, Vec3 position, float yaw) {
        SceneObject& object = World::Create(model);
        object.SetPosition(position);
        object.SetRotation(FromYaw(yaw));
        object.Add<ModelRenderer>(model);
    }

    Viewpoint Eye() const { return Viewpoint(camera.Object().Position(), 1); }

    Camera& camera = World::Create("Camera").Add<Camera>();
};

} // namespace

TEST_F(BatchingTest, WhatSinksIntoOneOpeningSharesADrawAndShadowsShareOne) {
    LayOutOpenings();
    const Shot shot = Shot::Through(camera);
    ASSERT_EQ(shot.pits.size(), std::size_t{OPENINGS});

    // One draw for each opening, and one for all that stands on the ground, however many kinds of model.
    // Openings of the same size and height would darken alike and share theirs.
    const Tally solids = BatchAll(shot.solids, Eye());
    EXPECT_EQ(solids.draws, OPENINGS + 1);
    EXPECT_EQ(solids.merged, solids.draws);
    std::vector<float> darkenings;
    for (const Drawn& drawn : solids.triangles) {
        darkenings.push_back(drawn.darkening);
    }
    std::ranges::sort(darkenings);
    EXPECT_EQ(std::ranges::unique(darkenings).begin() - darkenings.begin(), OPENINGS + 1);

    // A shadow is neither lit nor darkened.
    const Tally shadows =
        BatchAll(shot.shadows, Viewpoint(-shot.atmosphere.sunDirection, 0), MeshBatcher::Need::ShapeOnly);
    EXPECT_EQ(shadows.draws, 1);
    for (const Drawn& drawn : shadows.triangles) {
        EXPECT_EQ(drawn.darkening, 0);
    }
}

TEST_F(BatchingTest, MergedDrawsShowTheSameTrianglesAsInstancedOnes) {
    // One of each way to be drawn: plain, darkened by either of two openings, mirrored, and too large to
    // merge.
    std::string big = "model test_big\n";
    for (int i = 0; i < 110; ++i) {
        big += "  box 0.1 at " + std::to_string(i % 10) + " 0 " + std::to_string(i / 10) + " red\n";
    }
    Models::Define(big, "big");
    const auto models =
        std::array{Models::Find("test_crate"), Models::Find("test_cone"), Models::Find("test_big")};
    const Mesh& crate = models[0]->GetMesh();
    const Mesh& cone = models[1]->GetMesh();
    const Mesh& large = models[2]->GetMesh();
    ASSERT_GT(large.TriangleCount(), MeshBatcher::MAX_MERGED_TRIANGLES);

    const auto posed = [](Vec3 at, float yaw, Vec3 scale = Vec3(1)) {
        return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(FromYaw(yaw)), scale);
    };
    MeshQueue queue;
    // A tint that brightens a colour past white.
    queue.Add(crate, {.pose = posed({0, 0, 0}, 10), .tint = {0.9f, 0.8f, 0.5f}});
    queue.Add(cone, {.pose = posed({3, -1, 0}, 50, Vec3(2)), .edgeHeight = 0, .darkening = 0.25f});
    queue.Add(
        crate,
        {.pose = posed({-3, -1, 0}, 80), .color = {0.5f, 1, 0.8f}, .edgeHeight = 0.5f, .darkening = 0.2f});
    queue.Add(cone, {.pose = posed({-3, -2, 1}, 0), .edgeHeight = 0.5f, .darkening = 0.2f});
    queue.Add(crate, {.pose = posed({0, 0, 4}, 0, {-1, 1, 1})});
    queue.Add(large, {.pose = posed({0, 0, -9}, 30), .edgeHeight = 0.5f, .darkening = 0.2f});
    queue.Add(large, {.pose = posed({0, 0, -12}, 60)});

    const Tally batched = BatchAll(queue, Eye());
    // Three merged (plain and each opening), the mirrored crate, and the large model shown twice.
    EXPECT_EQ(batched.merged, 3);
    EXPECT_EQ(batched.draws, 5);
    // For its shadow, or shown once, a large model is merged too.
    EXPECT_EQ(BatchAll(queue, Viewpoint(0, 1, 0, 0), MeshBatcher::Need::ShapeOnly).draws, 2);
    MeshQueue once;
    once.Add(large, {.pose = posed({0, 0, -9}, 30)});
    EXPECT_EQ(BatchAll(once, Eye()).merged, 1);

    // Every triangle drawn is one of an instance, in its colour; and every one that clearly faces the eye is
    // drawn.
    std::vector<Drawn> whole;
    std::vector<Drawn> facing;
    for (const MeshQueue::Group& group : queue.Groups()) {
        for (const Instance& instance : group.instances) {
            const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(instance.pose)));
            for (std::size_t i = 0; i < group.mesh->indices.size(); i += 3) {
                const Drawn drawn = Drawn::Of(*group.mesh, i, instance);
                whole.push_back(drawn);
                const Vec3 normal =
                    glm::normalize(normals * Vec3(group.mesh->vertices[group.mesh->indices[i + 2]].normal));
                if (glm::dot(normal, glm::normalize(Vec3(Eye()) - drawn.corners[2])) > 0.2f) {
                    facing.push_back(drawn);
                }
            }
        }
    }
    const DrawnSet shown(batched.triangles);
    const DrawnSet possible(whole);
    EXPECT_TRUE(
        std::ranges::all_of(batched.triangles, [&](const Drawn& drawn) { return possible.Has(drawn); }));
    EXPECT_TRUE(std::ranges::all_of(facing, [&](const Drawn& drawn) { return shown.Has(drawn); }));
    EXPECT_LT(batched.triangles.size(), whole.size());
}

TEST_F(BatchingTest, WhatIsSqueezedOntoALineCostsNoDrawButSomethingFlatDoes) {
    const SharedModel model = Models::Find("test_crate");
    const auto trianglesOf = [&](Vec3 scale) {
        MeshQueue queue;
        queue.Add(model->GetMesh(), {.pose = glm::scale(Mat4(1), scale)});
        queue.Add(model->GetMesh(), {.pose = glm::scale(Mat4(1), scale * Vec3(1, 1, -1))});
        return BatchAll(queue, Viewpoint(0, 10, -10, 1)).triangles.size();
    };
    EXPECT_EQ(trianglesOf(Vec3(0)), 0u);
    EXPECT_EQ(trianglesOf({0, 0.2f, 0}), 0u);
    EXPECT_GT(trianglesOf({1, 0, 1}), 0u);
}
