/*
 * Runs a small match without its rules: it lays striped ground, fills a square field plot by plot
 * with swallowable things, and sends holes across it. Each update drives the holes that have no
 * controller, and the late update keeps the camera on the first hole, farther away as that hole's
 * level rises. Captures come back through ProcessCapture, which counts them and gives XP. Hole ids
 * double as indices into the list of holes, so holes must be added in the order of their ids and
 * stay in place.
 */
#include "opening_demo/Playground.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/render/model/Models.h"
#include "match/core/MatchLayers.h"
#include "match/core/camera/TransparencyManager.h"
#include "match/core/hole/HoleSizingConfigProvider.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/objects/Swallowable.h"
#include "match/core/steering/HoleKeyboardController.h"

#include <fmt/format.h>

namespace tools {

using namespace engine;
using namespace game;

namespace {

// Also the width of a ground stripe, so the stripes' edges fall on multiples of it.
constexpr float PLOT_SIDE = 10;
constexpr float FULL_SPEED = 12.5f;
constexpr std::array HOLE_COLORS{"blue", "orange", "magenta", "purple", "red"};

constexpr const char* MODELS = R"(model demo_tower cream sky pink
  box 6 20 6 tint
  box 6.4 .5 6.4 white on
  panel 1 1.4 window at 0 1.5 3 grid 3 7 1 1.7 2.6 0 ring 4
)";

/// What stands on one plot: so many by so many of a model.
struct Plot {
    const char* model;
    int size;
    int perSide;
};

// Must stay sorted by size, because FillPlot counts the entries that are small enough and picks
// among that many from the front. Repeated models make a pick more likely: five of the eight are
// people or trees.
constexpr std::array<Plot, 8> PLOTS{{{"basic_person", 1, 3},
                                     {"basic_person", 1, 4},
                                     {"basic_person", 1, 3},
                                     {"basic_tree", 2, 2},
                                     {"basic_tree", 2, 2},
                                     {"basic_car", 3, 2},
                                     {"basic_house", 6, 1},
                                     {"demo_tower", 7, 1}}};
// The mean of perSide squared over PLOTS: (9 + 16 + 9 + 4 + 4 + 4 + 1 + 1) / 8 = 6. Change it
// along with the table.
constexpr float THINGS_PER_PLOT = 6;

// The model must have at least one tint, since one is picked by index.
void AddThing(SceneObject& parent, const std::string& model, int size, Vec3 position, float yaw) {
    const std::vector<Color>& tints = Models::Find(model)->Tints();
    const Color tint = tints[Random::Range(0, static_cast<int>(tints.size()))];
    // Anything taller than a person may hide the hole, and then turns see-through.
    const FallingObjectData data{.sizeRequired = size, .points = size, .canBeTransparent = size > 1};
    MakeSwallowable(parent, {model, data, position, yaw, 1, tint});
}

void FillPlot(SceneObject& parent, Vec3 corner, int level) {
    // Anything much larger than the hole would fill the picture.
    const auto choices =
        std::ranges::count_if(PLOTS, [=](const Plot& plot) { return plot.size <= level + 2; });
    // At level 1 sizes up to 3 qualify, which are the first six entries; the house joins at level
    // 4 and the tower at level 5.
    const Plot& plot = PLOTS[Random::Range(0, static_cast<int>(choices))];
    const float yaw = 90.0f * Random::Range(0, 4);
    // Goes row by row and puts each thing at the middle of its share of the plot. With perSide 2
    // the shares are 5 wide, so things stand 2.5 and 7.5 from the corner.
    for (int i = 0; i < plot.perSide * plot.perSide; ++i) {
        const Vec3 place =
            Vec3(i % plot.perSide + 0.5f, 0, i / plot.perSide + 0.5f) * (PLOT_SIDE / plot.perSide);
        AddThing(parent, plot.model, plot.size, corner + place, yaw);
    }
}

} // namespace

void Playground::RegisterFallingObject(FallingObject& fo) {
    fo.AddBehaviour<DestroyableFallingObject>(*this);
}

// Counts every capture, but gives XP only when a hole made it. NO_HOLE has to be ruled out before
// the id is used as an index.
void Playground::ProcessCapture(FallingObjectBehaviour& fob, int holeId) {
    ++_captures;
    if (holeId != FallingObjectBehaviour::NO_HOLE) {
        Hole& hole = *_holes[holeId];
        const auto& table = HoleSizingConfigProvider::CLASSIC;
        hole.AddXp(fob.FallingObject().Points(), table[hole.Level()], table[hole.Level() + 1]);
    }
}

void Playground::ProcessKill(int killerHoleId, int victimHoleId) {
    _holes[killerHoleId]->references.killParticles->Play();
    _holes[victimHoleId]->Die(true);
}

// Rounds up to whole plots along each side. For 400 things, 400 / 6 is 66.7, whose root is 8.2, so
// the field is 9 plots or 90 units wide. The number of things is therefore approximate.
float Playground::FieldSide() const {
    return PLOT_SIDE * std::ceil(std::sqrt(_options.things / THINGS_PER_PLOT));
}

// The order matters: demo_tower must be defined before the field looks it up, and the camera's
// target is the first hole, so at least one must exist by then. Starting _cameraLevel at the
// chosen level spares the camera a long glide from level 1.
void Playground::OnStart() {
    Models::Define(MODELS, "demo.models");
    LayGround();
    FillField();
    for (int id = 0; id < _options.holes; ++id) {
        AddHole(id);
    }
    _camera = Object().AddChild<Camera>("Camera").Object();
    _camera->Add<TransparencyManager>().SetTarget(_holes.front()->Object());
    _cameraLevel = static_cast<float>(_options.level);
}

void Playground::LayGround() {
    constexpr int REACH = 30;
    MeshBuilder lawn;
    // Lies slightly below the stripes, since surfaces at the same height would flicker through
    // each other.
    lawn.AddRectangle(Vec2(-900), Vec2(900), -0.03f, Models::NamedColor("grass"));
    for (int stripe = -REACH; stripe < REACH; stripe += 2) {
        lawn.AddRectangle({-900, stripe * PLOT_SIDE}, {900, (stripe + 1) * PLOT_SIDE}, 0,
                          Models::NamedColor("grass*0.94"));
    }
    MakeGround(Object()).Add<ModelRenderer>(lawn.ToModel(), Material{.surface = Surface::Ground});
}

void Playground::FillField() {
    if (!_options.model.empty()) {
        AddThing(Object(), _options.model, 1, {0, 0, _options.level * 0.3f}, 70);
        return;
    }
    const float half = FieldSide() / 2;
    for (float z = -half; z < half; z += PLOT_SIDE) {
        for (float x = -half; x < half; x += PLOT_SIDE) {
            FillPlot(Object(), {x, 0, z}, _options.level);
        }
    }
}

void Playground::AddHole(int id) {
    Hole& hole = *_holes.emplace_back(Object().AddChild<Hole>(fmt::format("Hole {}", id)));
    // Spreads the holes evenly by angle, so four of them stand 90 degrees apart, each at 20 to 45
    // percent of the field's side from the centre.
    const Vec3 start =
        FromYaw(360.0f * id / _options.holes) * -RIGHT * FieldSide() * Random::Range(0.2f, 0.45f);
    // With a single model, the start is further off for a higher level: 5 units at level 1, 24 at
    // level 20.
    hole.Object().SetPosition(_options.model.empty() ? start : -RIGHT * (_options.level + 4.0f));
    hole.SetPlayerId(id);
    hole.SetPseudo(hole.Object().Name());
    hole.SetSkin(SkinParameters::Plain(Models::NamedColor(HOLE_COLORS[id % HOLE_COLORS.size()])));
    hole.SetLevel(_options.level);
    hole.SetHoleLayerIndex(id % MatchLayers::SET_COUNT);
    hole.ShowCrown(id == 0 && _options.model.empty());
    hole.SetRotation(FromYaw(90));
    if (id == 1) {
        hole.PlayHuntMode(_holes.front()->Object());
    }
    if (id == 0 && _options.keys) {
        hole.Object().Add<HoleKeyboardController>().SetCanMove(true);
    }
}

void Playground::OnUpdate() {
    for (const Ref<Hole>& hole : _holes) {
        // A hole with a controller is skipped, so that it isn't steered from here as well.
        if (hole->Object().Get<HoleController>()) {
            continue;
        }
        const Vec3 position = hole->CurrentPosition();
        const float heading = YawOf(LookRotation(hole->ForwardDirection()));
        // On a field 90 wide, a hole strays once it is more than 37.8 from the centre. Until then
        // it keeps its heading.
        const bool isStraying = _options.model.empty() && glm::length(position) > FieldSide() * 0.42f;
        // Aims 25 degrees beside the centre, so that holes curve round it instead of all crossing
        // the same point. The direction to the centre is worked out only for a straying hole,
        // whose position can't be zero.
        const float turn = isStraying ? DeltaAngle(heading, YawOf(LookRotation(-position)) + 25) : 0;
        // Closes the gap at twice its size per second: 90 degrees off gives a turn of 3 degrees in
        // a frame of 1/60 s.
        hole->SetRotation(FromYaw(heading + turn * 2 * Time::Delta()));
        hole->TranslatePosition(hole->ForwardDirection() * FULL_SPEED * hole->Speed() * Time::Delta());
    }
}

void Playground::OnLateUpdate() {
    const Hole& followed = *_holes.front();
    // Moves by at most two levels a second, so a jump from level 1 to 5 takes the camera two
    // seconds to follow.
    _cameraLevel = MoveTowards(_cameraLevel, followed.Level(), 2 * Time::Delta());
    const float ratio = InverseLerp(Hole::HOLE_LEVEL_MIN, Hole::HOLE_LEVEL_MAX, _cameraLevel);
    _camera->SetPosition(followed.CurrentPosition() + Lerp(Vec3(0, 16, -13), Vec3(0, 130, -175), ratio));
    _camera->LookAt(followed.CurrentPosition());
}

} // namespace tools
