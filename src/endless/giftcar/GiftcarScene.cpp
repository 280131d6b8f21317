/*
 * Builds the gift car with its effects, shield and manager, and wires them together. AddGiftcar is
 * the way in: AddCar assembles the car object and its components, AddShield hangs the bubble
 * beside it, and the manager then receives the car and the target that it steers by. The car is
 * left inactive, and the manager's cooldown brings it onto the field.
 */
#include "endless/core/EndlessScene.h"
#include "endless/giftcar/ArcadeVehicle.h"
#include "endless/giftcar/CarShield.h"
#include "endless/giftcar/Giftcar.h"
#include "endless/giftcar/GiftcarManager.h"
#include "endless/giftcar/SkidMarks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

namespace game::endless {

using namespace engine;

namespace {

// The rate given here is a placeholder for the effect alone: AddCar overwrites it with the one
// from the settings.
ParticleEffect SmokeEffect() {
    return {.rate = 22,
            .playsOnEnable = false,
            .radius = {0, 0.2f},
            .spread = {0, 40},
            .speed = {0.6f, 1.4f},
            .lifetime = {0.5f, 0.9f},
            .gravity = -1.5f,
            .drag = 2,
            .shape = ParticleShape::Glow,
            .size = {0.35f, 0.6f},
            .endScale = 2.6f,
            .colors = {Color{0.93f, 0.93f, 0.96f, 0.7f}}};
}

// A single burst that waits to be played: Giftcar moves the emitter to the hole and starts it when
// the car is collected.
ParticleEffect SwallowEffect() {
    return {.burst = 40,
            .playsOnEnable = false,
            .radius = {0, 0.6f},
            .spread = {0, 35},
            .speed = {6, 11},
            .lifetime = {0.7f, 1.2f},
            .gravity = 12,
            .spin = {-300, 300},
            .shape = ParticleShape::Star,
            .size = {0.6f, 1.0f},
            .endScale = 0.4f,
            .colors = {Color::Hex(0xffbf26), Color::Hex(0xff9cc2), Color::Hex(0x8fd4ff), WHITE}};
}

// Played 7 units above the hole, half a second after SwallowEffect. Its spread of 150 to 180 lies
// opposite that effect's 0 to 35.
ParticleEffect ShowerEffect() {
    return {.burst = 60,
            .playsOnEnable = false,
            .radius = {0, 3},
            .spread = {150, 180},
            .speed = {1, 3},
            .lifetime = {1, 1.6f},
            .gravity = 6,
            .spin = {-200, 200},
            .shape = ParticleShape::Star,
            .size = {0.6f, 1.0f},
            .colors = {Color::Hex(0xffbf26), Color::Hex(0xffdf45), WHITE},
            .additive = true};
}

// A part that the model lacks is left out, so the list may be shorter than four but holds no null.
std::vector<Ref<SceneObject>> Wheels(ModelRenderer& model) {
    std::vector<Ref<SceneObject>> wheels;
    for (const char* name : {"wheel", "wheel2", "wheel3", "wheel4"}) {
        if (SceneObject* wheel = model.Part(name)) {
            wheels.emplace_back(wheel);
        }
    }
    return wheels;
}

// The car's front is toward positive z: a wheel at local z -0.8 is taken, one at 0 or 0.8 is not.
std::vector<Ref<SceneObject>> RearOf(const std::vector<Ref<SceneObject>>& wheels) {
    std::vector<Ref<SceneObject>> rear;
    for (const Ref<SceneObject>& wheel : wheels) {
        if (wheel->LocalPosition().z < 0) {
            rear.push_back(wheel);
        }
    }
    return rear;
}

Giftcar& AddCar(EndlessPlaces& places, const GiftcarSettings& settings) {
    SceneObject& object = places.world.CreateChild("Giftcar");
    object.SetLocalPosition(settings.parking.At(settings.parkingHeight));
    ModelRenderer& model = object.Add<ModelRenderer>("endless_giftcar");
    object.Add<RigidBody>(RigidBodyDef{.mass = 3, .kinematic = true});
    object.Add<Collider>(ColliderShape::Box({1.4f, 1.1f, 2.5f}, {0, 0.55f, 0}));
    ArcadeVehicle& vehicle = object.Add<ArcadeVehicle>(settings.vehicle);
    // Must come before the skid marks are added, since RearOf picks their wheels from this list.
    vehicle.wheels = Wheels(model);
    vehicle.skidMarks =
        &object.Add<SkidMarks>(places.world, RearOf(vehicle.wheels), settings.vehicle.skidSeconds);
    ParticleEmitter& smoke = object.AddChild<ParticleEmitter>("smoke", SmokeEffect());
    smoke.effect.rate = settings.vehicle.smokeRate;
    smoke.Object().SetLocalPosition({0, 0.15f, -1.3f});
    vehicle.smoke = &smoke;

    Giftcar& giftcar = object.Add<Giftcar>();
    giftcar.carController = &vehicle;
    // The same spot as the object was created at, so that Giftcar::Reset brings the car back to
    // where it first stood.
    giftcar.parked = settings.parking.At(settings.parkingHeight);
    // Glow and bumper share one child, so that Giftcar switches both with a single SetActive as
    // the car enters or leaves the hole.
    SceneObject& cleaner = object.CreateChild("cleaner");
    cleaner.Add<ModelRenderer>("endless_giftcar_glow",
                               Material{.color = Color{1, 1, 1, 0.35f}, .unlit = true, .castsShadow = false});
    cleaner.SetLocalPosition({0, 0.03f, 0});
    // A bumper a little wider than the car, so that what lies in its way is shoved aside, not driven through.
    cleaner.Add<Collider>(ColliderShape::Box({1.7f, 0.9f, 3}, {0, 0.45f, 0.1f}));
    giftcar.cleaner = &cleaner;
    // Both emitters belong to the world, not to the car: collecting the car parks and deactivates
    // it in the same call, and effects under it would go with it, the second before it had even
    // begun.
    giftcar.holeParticle = &places.world.AddChild<ParticleEmitter>("giftcarSwallow", SwallowEffect());
    giftcar.particle = &places.world.AddChild<ParticleEmitter>("giftcarShower", ShowerEffect());
    return giftcar;
}

// The bubble's model is a child because CarShield hides its children, not itself: the shield stays
// active and so can notice when the car is back.
void AddShield(EndlessPlaces& places, Giftcar& car) {
    CarShield& shield = places.world.AddChild<CarShield>("CarShield");
    shield.target = &car.Object();
    shield.Object().AddChild<ModelRenderer>(
        "bubble", "endless_giftcar_bubble",
        Material{.color = Color{0.75f, 0.92f, 1, 0.28f}, .unlit = true, .castsShadow = false});
}

} // namespace

void AddGiftcar(EndlessPlaces& places) {
    const GiftcarSettings& settings = Giftcars();
    Giftcar& giftcar = AddCar(places, settings);
    AddShield(places, giftcar);

    GiftcarManager& manager = places.root.AddChild<GiftcarManager>("GiftcarManager");
    manager.car = giftcar.carController;
    manager.giftcar = &giftcar;
    // Manager and vehicle share this one object: the manager steers the car just by moving it.
    manager.target = &places.world.CreateChild("GiftcarTarget");
    giftcar.carController->target = manager.target;
    // The one binding of the car's pay: each swallowed car adds its stars once.
    giftcar.collected.Connect(&manager, [&manager] { manager.AddPoints(); });
    giftcar.Object().SetActive(false);
}

} // namespace game::endless
