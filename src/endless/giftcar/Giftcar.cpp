#include "endless/giftcar/Giftcar.h"

#include "endless/core/GameManager.h"
#include "endless/core/Utility.h"
#include "endless/field/EndlessHole.h"
#include "endless/giftcar/ArcadeVehicle.h"
#include "endless/giftcar/GiftcarManager.h"
#include "engine/motion/Tween.h"
#include "engine/physics/FloorGap.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Trigger.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/sound/SoundManager.h"
#include "ui_toolkit/theme/Theme.h"

#include <fmt/format.h>

namespace game::endless {

using namespace engine;

namespace {

/// The layers of a car that drives on the ground, and of one that the hole has taken.
constexpr std::string_view DRIVING_LAYER = "carbody";
constexpr std::string_view IN_HOLE_LAYER = "InHole0";

/// The held place of a car between runs.
constexpr Vec3 PARKED{0, 1, -40};

FloorGap* GapOf(Collider* trigger) {
    if (!trigger) {
        return nullptr;
    }
    SceneObject& object = trigger->Object();
    if (FloorGap* gap = object.GetInParents<FloorGap>()) {
        return gap;
    }
    SceneObject* hole = object.Parent() ? object.Parent() : &object;
    return hole->GetInChildren<FloorGap>();
}

} // namespace

void Giftcar::Build() {
    // A sensor a little larger than the body, which hears the hole's triggers by their tags.
    Trigger& sensor = Object().Add<Trigger>(ColliderShape::Box({1.6f, 1.6f, 2.6f}, {0, 0.8f, 0}));
    sensor.Entered.Connect(this, [this](Collider& other) { OnTriggerEnter(other.Object().Tag(), &other); });
    sensor.Left.Connect(this, [this](Collider& other) { OnTriggerExit(other.Object().Tag()); });
}

void Giftcar::OnCreate() {
    SetLayers(DRIVING_LAYER);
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
    } else if (tag == PIPE_DESTROY) {
        // Past the bottom without a word from it: it was swallowed all the same. The car is kept for the
        // next run, never destroyed, since the manager holds it.
        if (!_collected) {
            OnCollected();
        } else if (GiftcarManager* manager = GiftcarManager::Instance()) {
            manager->Reset(true);
        }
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
    SetLayers(IN_HOLE_LAYER);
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
    SetLayers(DRIVING_LAYER);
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
    ShowScore();
    SetLayers(DRIVING_LAYER);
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
        carController->Place(PARKED, NO_ROTATION);
    }
    ReleaseFromGaps();
    _collected = false;
    _inHole = false;
    SetLayers(DRIVING_LAYER);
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

void Giftcar::SetLayers(std::string_view layer) {
    const Layer named = Layer::Named(layer);
    Object().SetLayer(named);
    for (SceneObject* child : Object().Children()) {
        child->SetLayer(named);
    }
}

void Giftcar::ShowScore() {
    const GiftcarManager* manager = GiftcarManager::Instance();
    const GameManager* game = GameManager::Instance();
    const Camera* camera = Camera::Main();
    if (!scoreCanvas || !manager) {
        return;
    }
    const Vec3 hole = game && game->Player ? game->Player->CurrentPosition() : Object().Position();
    const Vec3 screen = camera ? camera->WorldToScreen(hole) : Vec3(270, 480, 0);
    ui::Label& text = theme::AddWorldText(
        *scoreCanvas, "giftReward",
        fmt::format("+{}<sprite name=Star>", Utility::ToShortString(manager->Reward())), 44);
    text.Free();
    text.Object().SetPosition({screen.x, screen.y + 60, 0});
    // On real time, since the win panel may stop the game's clock while it shows.
    Tween::Scale(text.Object(), 1, 0.6f).From(0).Eased(Ease::OutBounce).Unscaled();
    Tween::LocalMoveY(text.Object(), 90, 1.2f).Relative().Delay(0.6f).Unscaled();
    After(
        1.9f,
        [shown = Ref<SceneObject>(text.Object())] {
            if (shown) {
                shown->Destroy();
            }
        },
        TimeBase::Unscaled);
}

} // namespace game::endless
