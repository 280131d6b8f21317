/*
 * Times how long a field full of models takes to draw, and returns the views it was timed on.
 * MeasureCrowd lays the ground, scatters the models at random, and then looks at the same field
 * from the camera distance of three levels. At each it prints the median time with the draw and
 * triangle counts, and adds the picture to a row.
 */
#include "Crowd.h"

#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Opening.h"
#include "engine/render/Renderer.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/render/model/Models.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <chrono>

namespace tools {

using namespace engine;

namespace {

constexpr float HALF_FIELD = 150;
constexpr float BLOCK = 50;
constexpr int LEVELS[] = {1, 10, 20};
// An odd number, so that the median is one of the measured times: the 21st of 41.
constexpr int TIMED_FRAMES = 41;

// Each layer lies slightly above the one before, from the water at -0.5 to the road markings at
// 0.02; at equal heights they would flicker through each other.
void LayGround() {
    MeshBuilder ground;
    ground.AddRectangle(Vec2(-10 * HALF_FIELD), Vec2(10 * HALF_FIELD), -0.5f, Models::NamedColor("water"));
    ground.AddRectangle(Vec2(-HALF_FIELD), Vec2(HALF_FIELD), 0, Models::NamedColor("grass"));
    // Roads run at -100, -50, 0, 50 and 100 in both directions, each 8 wide.
    for (float at = BLOCK - HALF_FIELD; at < HALF_FIELD; at += BLOCK) {
        ground.AddRectangle({at - 4, -HALF_FIELD}, {at + 4, HALF_FIELD}, 0.01f,
                            Models::NamedColor("asphalt"));
        ground.AddRectangle({-HALF_FIELD, at - 4}, {HALF_FIELD, at + 4}, 0.01f,
                            Models::NamedColor("asphalt"));
        for (float along = -HALF_FIELD; along < HALF_FIELD; along += 5) {
            ground.AddRectangle({at - 0.15f, along}, {at + 0.15f, along + 2}, 0.02f, WHITE);
        }
    }
    World::Create("Ground").Add<ModelRenderer>(ground.ToModel(), Material{.surface = Surface::Ground});
}

/// Each model covers about as much of the field as any other.
const SharedModel& Pick(const std::vector<SharedModel>& models) {
    // Draws a model at random and keeps it with a chance of 1 in its footprint plus 1, or else
    // draws again. A model of 3 by 3 is kept once in 10 times, so large ones turn up less often.
    // The list must not be empty.
    while (true) {
        const SharedModel& model = models[Random::Range(0, static_cast<int>(models.size()))];
        const Vec3 size = model->LocalBounds().Size();
        if (Random::Value() * (size.x * size.z + 1) <= 1) {
            return model;
        }
    }
}

void Scatter(const std::vector<SharedModel>& models, int count) {
    for (int i = 0; i < count; ++i) {
        const SharedModel& model = Pick(models);
        SceneObject& object = World::Create(model->Name());
        object.SetPose({Random::Range(-HALF_FIELD, HALF_FIELD), 0, Random::Range(-HALF_FIELD, HALF_FIELD)},
                       FromYaw(90.0f * (i % 4)));
        // The tint changes after every four objects and the heading with each one, so a tint is
        // seen from all sides. Object 5 is turned by 90 degrees and has the second tint, if there
        // is one.
        object.Add<ModelRenderer>(model, Material{.tint = model->Tints()[i / 4 % model->Tints().size()]});
    }
}

// The median keeps a few slow frames, such as the first, from shifting the result.
double MedianDrawMilliseconds() {
    std::vector<double> times;
    for (int i = 0; i < TIMED_FRAMES; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Application::Get().Draw();
        // Inside the timed span, so that drawing work still under way is counted too.
        Renderer::Finish();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

Texture MeasureCrowd(const std::vector<SharedModel>& models, int count) {
    LayGround();
    Scatter(models, count);
    Opening& opening = World::Create("Opening").Add<Opening>();
    SceneObject& camera = World::Create("Camera").Add<Camera>().Object();
    Texture views(Screen::Size() * IVec2(std::size(LEVELS), 1), PixelFormat::Rgba);
    for (int column = 0; const int level : LEVELS) {
        // Runs from 0 at level 1 to 1 at level 20, where the hole has a radius of 21.5 and the
        // camera is 130 up and 175 back.
        const float growth = (level - 1) / 19.0f;
        opening.radius = 1.5f + 20 * growth;
        camera.SetPosition({0, 16 + 114 * growth, -13 - 162 * growth});
        camera.LookAt(Vec3(0));
        const double milliseconds = MedianDrawMilliseconds();
        fmt::print("level {:2}: {:5.1f} ms, {} draws, {} triangles\n", level, milliseconds,
                   Renderer::Statistics().drawCalls, Renderer::Statistics().triangles);
        // Captures the last of the timed frames, the same one that the printed counts describe.
        views.Write({Screen::Width() * column++, 0}, Screen::Size(), Renderer::Capture().Pixels());
    }
    return views;
}

} // namespace tools
