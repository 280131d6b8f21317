#include "endless/giftcar/Giftcar.h"

#include "endless/core/GameManager.h"
#include "endless/core/Utility.h"
#include "endless/field/EndlessHole.h"
#include "endless/giftcar/ArcadeVehicle.h"
#include "endless/giftcar/GiftcarManager.h"
#include "endless/hud/AddScoreText.h"
#include "engine/motion/Tween.h"
#include "engine/physics/FloorGap.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Trigger.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/sound/SoundManager.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"
#include "match/core/hole/HoleTrigger.h"

#include <fmt/format.h>

namespace game::endless {

using namespace engine;

namespace {

/// The layer of a car that drives on the ground.
constexpr std::string_view DRIVING_LAYER = "carbody";

/// While it is over the opening but not yet in, a car is drawn toward the middle at this speed, in units a
/// second: a car that came in slowly, or was stopped by what stood round the hole, would stay on the rim.
constexpr float PULL_SPEED = 4;
/// Deeper than this the gap carries it on its own.
constexpr float PULL_DEPTH = -0.6f;

/// How long the prize's "+N" stays, in seconds: longer than an eaten thing's, since it is worth more.
constexpr float PRIZE_TEXT_SECONDS = 2;

/// The gap of the hole that a trigger belongs to: the nearest one found going up from the trigger.
FloorGap* GapOf(Collider* trigger) {
    if (!trigger) {
        return nullptr;
    }
    if (const Hole* hole = trigger->Object().GetInParents<Hole>()) {
        return hole->references.gap.Get();
    }
    for (SceneObject* above = &trigger->Object(); above; above = above->Parent()) {
        if (FloorGap* gap = above->GetInChildren<FloorGap>()) {
            return gap;
        }
    }
    return nullptr;
}

/// What a hole takes goes to the set of layers of its triggers: "InHole0" for the first set.
Layer InHoleLayerOf(const Collider* trigger) {
    for (int set = 0; trigger && set < MatchLayers::SET_COUNT; ++set) {
        if (trigger->Object().GetLayer() == MatchLayers::Hole(set)) {
            return MatchLayers::InHole(set);
        }
    }
    return MatchLayers::InHole(0);
}

} // namespace

void Giftcar::InstallLayers() {
    LayerMask met = Layer().Mask() | MatchLayers::Ground().Mask() | MatchLayers::OnGround().Mask();
    for (int set = 0; set < MatchLayers::SET_COUNT; ++set) {
        met |= MatchLayers::Hole(set).Mask();
    }
    Physics::SetLayersMet(Layer::Named(DRIVING_LAYER), met);
}

void Giftcar::Build() {
    // A sensor a little larger than the body, which hears the hole's triggers.
    Trigger& sensor = Object().Add<Trigger>(ColliderShape::Box({1.6f, 1.6f, 2.6f}, {0, 0.8f, 0}));
    sensor.Entered.Connect(this, &Giftcar::OnContact);
    sensor.Left.Connect(this, [this](Collider& other) {
        OnTriggerExit(other.Object().Get<HoleTrigger>() ? HOLE_TRIGGER
                                                        : std::string_view(other.Object().Tag()));
    });
}

void Giftcar::OnEnable() {
    // Whatever settled the layers since (a hole settles its own as it is made), a car that drives onto the
    // field meets the ground and every hole's triggers.
    InstallLayers();
    if (!_inHole) {
        SetLayers(Layer::Named(DRIVING_LAYER));
    }
}

void Giftcar::OnContact(Collider& other) {
    // The match's hole names its swallowing trigger by its component, not by a tag.
    const bool swallows = other.Object().Get<HoleTrigger>() != nullptr;
    OnTriggerEnter(swallows ? HOLE_TRIGGER : std::string_view(other.Object().Tag()), &other);
}

void Giftcar::OnTriggerEnter(std::string_view tag, Collider* other) {
    // A parked car is off the field: whatever still reports it, it pays nothing.
    if (!Object().IsActive()) {
        return;
    }
    if (tag == HOLE_TRIGGER && !_inHole) {
        EnterHole(other);
    } else if (tag == PIPE_BOTTOM && !_collected) {
        OnCollected();
    } else if (tag == PIPE_DESTROY && !_collected) {
        // Past the bottom without a word from it, the car is lost, unpaid. It is parked for its next run,
        // never destroyed, since the manager holds it.
        if (GiftcarManager* manager = GiftcarManager::Instance()) {
            manager->Reset(true);
        }
    }
}

void Giftcar::OnPhysicsTick() {
    RigidBody* body = Object().Get<RigidBody>();
    if (!_inHole || !_gap || !body || Object().Position().y < PULL_DEPTH) {
        return;
    }
    Vec3 toMiddle = _gap->Object().Position() - Object().Position();
    toMiddle.y = 0;
    if (glm::length(toMiddle) > 0.05f) {
        const Vec3 pull = glm::normalize(toMiddle) * PULL_SPEED;
        body->SetVelocity({pull.x, body->Velocity().y, pull.z});
    }
}

void Giftcar::OnTriggerExit(std::string_view tag) {
    const GameManager* game = GameManager::Instance();
    if (tag == HOLE_TRIGGER && _inHole && !_collected && (!game || game->CanPlay)) {
        LeaveHole();
    }
}

void Giftcar::EnterHole(Collider* trigger) {
    _inHole = true;
    SetLayers(InHoleLayerOf(trigger));
    if (cleaner) {
        cleaner->SetActive(false);
    }
    if (carController) {
        carController->SetEnabled(false);
    }
    RigidBody* body = Object().Get<RigidBody>();
    if (FloorGap* gap = GapOf(trigger); gap && body) {
        gap->Take(*body);
        _gap = gap;
    }
}

void Giftcar::LeaveHole() {
    _inHole = false;
    ReleaseFromGaps();
    SetLayers(Layer::Named(DRIVING_LAYER));
    if (cleaner) {
        cleaner->SetActive(true);
    }
    if (carController) {
        carController->SetEnabled(true);
    }
}

void Giftcar::OnCollected() {
    _collected = true;
    const GameManager* game = GameManager::Instance();
    const Vec3 hole = game && game->Player ? game->Player->CurrentPosition() : Object().Position();
    if (holeParticle) {
        holeParticle->Object().SetPosition(hole);
        holeParticle->Play();
    }
    if (particle) {
        particle->Object().SetPosition(hole + Vec3(0, 7, 0));
        After(
            0.5f,
            [particle = particle] {
                if (particle) {
                    particle->Play();
                }
            },
            TimeBase::Unscaled);
    }
    SoundManager::PlaySound("reward_small_02");
    ShowScore(hole);
    SetLayers(Layer::Named(DRIVING_LAYER));
    collected.Fire();
    const int level = game ? game->Level : 1;
    if (GiftcarManager* manager = GiftcarManager::Instance()) {
        manager->Reset(true);
    }
    OptimizationCustomEventTrackerWrapper::TrackNewItem("endless_gift_box", "endless_mode", "",
                                                        {{"current_level", level}});
}

void Giftcar::Reset() {
    if (carController) {
        carController->SetEnabled(false);
        carController->Place(parked, NO_ROTATION);
    }
    ReleaseFromGaps();
    _collected = false;
    _inHole = false;
    SetLayers(Layer::Named(DRIVING_LAYER));
    if (cleaner) {
        cleaner->SetActive(true);
    }
}

void Giftcar::ReleaseFromGaps() {
    RigidBody* body = Object().Get<RigidBody>();
    if (FloorGap* gap = std::exchange(_gap, nullptr).Get(); gap && body) {
        gap->Release(*body);
    }
}

void Giftcar::SetLayers(Layer layer) {
    Object().SetLayer(layer);
    for (SceneObject* child : Object().Children()) {
        child->SetLayer(layer);
    }
}

void Giftcar::ShowScore(Vec3 hole) {
    const GiftcarManager* manager = GiftcarManager::Instance();
    if (!manager) {
        return;
    }
    const std::string text = fmt::format("+{}<sprite name=Star>", Utility::ToShortString(manager->Reward()));
    if (AddScoreText* shown = AddScoreText::Show(hole, text)) {
        // Pops up on real time, since the win panel may stop the game's clock while it shows.
        shown->duration = PRIZE_TEXT_SECONDS;
        Tween::Scale(shown->Object(), 1, 0.6f).From(0).Eased(Ease::OutBounce).Unscaled();
    }
}

} // namespace game::endless
