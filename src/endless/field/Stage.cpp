#include "endless/field/Stage.h"

#include "endless/core/GameManager.h"
#include "endless/field/Collectable.h"
#include "endless/field/SpawnManager.h"
#include "engine/core/Random.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/render/model/Models.h"

#include <array>

namespace game::endless {

using namespace engine;

namespace {

/// The disc of a ring reaches this many times its radius.
constexpr float DISC_REACH = 1.5f;
constexpr int DISC_SIDES = 72;
/// Each level's ring has its own calm tone, so that the rings read as a target from above.
constexpr std::array DISC_TONES{"grass*1.08", "mint*0.95", "sand*1.04", "lime*0.88"};
/// A darker band round each disc's edge, as the rim of a toy board, this share of its radius.
constexpr float RIM_SHARE = 0.035f;
constexpr float RIM_SHADE = 0.82f;

SharedModel DiscModel(float reach, Color tone) {
    MeshBuilder mesh;
    std::vector<Vec2> corners;
    for (int side = 0; side < DISC_SIDES; ++side) {
        corners.push_back(reach *
                          Vec2(std::cos(2 * PI * side / DISC_SIDES), std::sin(2 * PI * side / DISC_SIDES)));
    }
    mesh.AddFloor(corners, 0, tone);
    return mesh.ToModel("Ring");
}

} // namespace

void Stage::OnStart() {
    AddDisc();
    Fill();
    if (GameManager* manager = GameManager::Instance()) {
        manager->collectables = SpawnManager::ShownCollectables();
    }
}

void Stage::AddDisc() {
    const Color tone =
        Models::NamedColor(DISC_TONES[static_cast<std::size_t>(thingLevel) % DISC_TONES.size()]);
    // Inner rings, of earlier levels, lie over the outer ones.
    Object().AddChild<ModelRenderer>("Disc", DiscModel(DISC_REACH * radius, tone),
                                     Material{.surface = Surface::Ground, .order = -thingLevel});
}

void Stage::Fill() {
    SpawnManager* spawner = SpawnManager::Instance();
    for (int i = 0; spawner && i < count; ++i) {
        const Vec2 p = Random::Shared().InsideUnitCircle();
        if (firstStage) {
            Collectable& made =
                spawner->MakeCollectable(*this, thing, CollectableType::Object, p * radius * DISC_REACH);
            made.isPreSpawned = made.restore = true;
            continue;
        }
        const Vec2 d = glm::length(p) > 0.00001f ? glm::normalize(p) : Vec2(0);
        spawner->MakeCollectable(*this, thing, CollectableType::Object,
                                 d * Random::Range(radius, outerRadius), false);
    }
}

void Stage::EnableObjects() {
    // Each object rides on a carrier, and the carrier is what is hidden.
    for (SceneObject* child : Object().Children()) {
        if (child->GetInChildren<Collectable>(Search::All)) {
            child->SetActive(true);
        }
    }
}

} // namespace game::endless
