#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <vector>

namespace engine {

class Collider;
class PhysicsWorld;

struct CastHit {
    /// Good until the end of the frame.
    Collider* collider = nullptr;
    Vec3 point{0};
    /// Unit length, out of the collider.
    Vec3 normal{0};
    float distance = 0;
};

/// Bodies, triggers and queries. Nothing moves unless the game calls Step; queries work at any time, and see
/// every enabled collider where it is now, resting bodies and triggers included.
class Physics : public Service<Physics> {
public:
    /// Units a second squared. Three times the real thing, or toys would seem to float down.
    static constexpr float GRAVITY = 30;

    Physics();
    ~Physics();

    /// Reports the triggers' contacts, then moves the bodies. Called from OnPhysicsTick, it leaves the bodies
    /// to glide from step to step over the frames between. It also takes a frame's time, from OnUpdate.
    static void Step(float seconds = Time::PHYSICS_STEP);

    /// Says which layers `layer` collides with and triggers, and they with it. At first all meet all.
    static void SetLayersMet(Layer layer, LayerMask others);
    static LayerMask LayersMet(Layer layer);

    /// Every hit, nearest first. `distance` may be infinite. A collider that holds `origin` is not hit.
    static std::vector<CastHit> CastRay(Vec3 origin, Vec3 direction, float distance,
                                        LayerMask layers = ALL_LAYERS);
    /// The same for a ball. What it overlaps from the start is hit, at distance 0, only if the ball is headed
    /// further in, so that a thing can always back away from a wall.
    static std::vector<CastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance,
                                           LayerMask layers = ALL_LAYERS);
    /// What a ball touches, in the order the colliders were enabled.
    static std::vector<Collider*> Overlap(Vec3 center, float radius, LayerMask layers = ALL_LAYERS);

    static int AwakeBodyCount();

    /// For the application, once a frame: gives the moving bodies' objects their poses for this moment.
    void ShowPoses();

private:
    friend class PhysicsWorld;

    std::unique_ptr<PhysicsWorld> _world;
};

} // namespace engine
