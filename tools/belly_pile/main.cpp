// Records the pile of the belly's interior: drops spheres into the chamber with the engine's physics, lets
// them settle, and writes their centres, lowest first, as the data the interior lays its objects out at.
#include "ToolMain.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "liveops/belly/HoleBellyV2Layout.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

using namespace engine;

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr int WALL_PIECES = 24;

struct Options {
    int count = 520;
    float radiusMin = 0.55f;
    float radiusMax = 0.75f;
    /// Seconds between two drops, and to settle after the last.
    float every = 0.01f;
    float settle = 6;
    std::uint64_t seed = 7;
    std::filesystem::path out = "assets/belly_v2/pile.json";
};

/// Wider and taller than the chamber the game builds, and with more walls, so that no sphere escapes a run
/// that lasts thousands of frames. The spheres end up inside the game's walls all the same, since they rest
/// within innerRadius.
void AddChamber(const game::HoleBellyV2Layout& layout) {
    World::Create("Floor").Add<Collider>(
        ColliderShape::Box({4 * layout.innerRadius, 1, 4 * layout.innerRadius}, {0, -0.5f, 0}));
    const float width = 2 * PI * layout.innerRadius / WALL_PIECES * 1.3f;
    for (int i = 0; i < WALL_PIECES; ++i) {
        SceneObject& wall = World::Create("Wall");
        wall.SetLocalRotation(FromYaw(360.0f * i / WALL_PIECES));
        wall.SetLocalPosition(wall.LocalRotation() * FORWARD * (layout.innerRadius + 0.5f));
        wall.Add<Collider>(
            ColliderShape::Box({width, 3 * layout.wallHeight, 1}, {0, 1.5f * layout.wallHeight, 0}));
    }
}

std::vector<Ref<SceneObject>> DropSpheres(Application& application, const Options& options,
                                          const game::HoleBellyV2Layout& layout) {
    Random::Shared() = Generator(options.seed);
    std::vector<Ref<SceneObject>> spheres;
    for (int i = 0; i < options.count; ++i) {
        SceneObject& sphere = World::Create("Sphere");
        const Vec2 spread = Random::Shared().InsideUnitCircle() * (layout.innerRadius * 0.6f);
        sphere.SetLocalPosition({spread.x, layout.wallHeight + 4, spread.y});
        sphere.Add<Collider>(ColliderShape::Sphere(Random::Range(options.radiusMin, options.radiusMax)));
        sphere.Add<RigidBody>(RigidBodyDef{.drag = 0.2f, .friction = 0.6f});
        spheres.emplace_back(&sphere);
        for (double t = 0; t < options.every; t += FRAME_SECONDS) {
            application.Frame(FRAME_SECONDS);
            Physics::Step(static_cast<float>(FRAME_SECONDS));
        }
    }
    for (double t = 0; t < options.settle; t += FRAME_SECONDS) {
        application.Frame(FRAME_SECONDS);
        Physics::Step(static_cast<float>(FRAME_SECONDS));
    }
    return spheres;
}

void Write(std::ostream& out, const Options& options, const std::vector<Ref<SceneObject>>& spheres) {
    std::vector<Vec3> centres;
    for (const Ref<SceneObject>& sphere : spheres) {
        centres.push_back(sphere->Position());
    }
    std::ranges::stable_sort(centres, {}, [](Vec3 c) { return c.y; });
    out << fmt::format("{{\"sphereRadiusMin\": {}, \"sphereRadiusMax\": {}, \"positions\": [\n",
                       options.radiusMin, options.radiusMax);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        out << fmt::format("  {{\"x\": {:.3f}, \"y\": {:.3f}, \"z\": {:.3f}}}{}\n", centres[i].x,
                           centres[i].y, centres[i].z, i + 1 < centres.size() ? "," : "");
    }
    out << "]}\n";
    fmt::print("{} spheres, from {:.2f} to {:.2f} high\n", centres.size(), centres.front().y,
               centres.back().y);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App program("Records the resting places of the belly's pile");
    Options options;
    program.add_option("--count", options.count, "Spheres to drop");
    program.add_option("--seed", options.seed, "Of the drops");
    program.add_option("--out", options.out, "The file to write");
    return tools::RunTool(program, argc, argv, [&] {
        if (options.count < 1) {
            throw std::runtime_error(fmt::format("--count must be 1 or more, not {}", options.count));
        }
        std::ofstream out(options.out);
        if (!out) {
            throw std::runtime_error(fmt::format("cannot write {}", options.out.string()));
        }
        tools::Workbench workbench;
        const game::HoleBellyV2Layout& layout = game::HoleBellyV2Layout::Get();
        AddChamber(layout);
        Write(out, options, DropSpheres(workbench.application, options, layout));
        return 0;
    });
}
