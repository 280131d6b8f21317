#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <string_view>

namespace engine {
class Collider;
class FloorGap;
class ParticleEmitter;
class SceneObject;
} // namespace engine

namespace game::endless {

class ArcadeVehicle;

/// The gift car's body: what happens as it meets the hole's three triggers, and its collection. A sensor on
/// the car hears them: the swallowing one by its HoleTrigger (or the tag "HoleTrigger"), the two in the pit
/// by their tags "PipeBottom" and "PipeDestroy". Whatever else finds the car in one may call the two contact
/// methods directly. Taken, the car goes to the in-hole layer of the hole's own set and into its gap, as a
/// swallowed object does.
class Giftcar final : public engine::Component {
public:
    static constexpr std::string_view HOLE_TRIGGER = "HoleTrigger";
    static constexpr std::string_view PIPE_BOTTOM = "PipeBottom";
    static constexpr std::string_view PIPE_DESTROY = "PipeDestroy";

    /// Shown while the car drives freely, hidden while it is over the hole: the glow under it and the bumper
    /// that shoves objects out of its way (over the hole they are the hole's).
    engine::Ref<engine::SceneObject> cleaner;
    engine::Ref<ArcadeVehicle> carController;
    /// Plays at the hole as the car is swallowed; `particle` half a second later, above it.
    engine::Ref<engine::ParticleEmitter> holeParticle;
    engine::Ref<engine::ParticleEmitter> particle;
    /// The held place of a car between runs, off the field; the scene sets it from the settings.
    engine::Vec3 parked{0, 1, -40};

    /// Once a car, as it is swallowed. The scene pays the car's stars from here.
    engine::Signal<> collected;

    void OnTriggerEnter(std::string_view tag, engine::Collider* other = nullptr);
    void OnTriggerExit(std::string_view tag);
    void OnCollected();
    /// Parks the car out of sight, ready for its next run.
    void Reset();

    bool IsInHole() const { return _inHole; }
    bool IsCollected() const { return _collected; }

private:
    /// A driving car meets the ground, scenery, the objects on the ground and the triggers of every hole's
    /// set of layers.
    static void InstallLayers();

    void Build() override;
    void OnEnable() override;
    void OnPhysicsTick() override;

    void EnterHole(engine::Collider* trigger);
    void LeaveHole();
    void ReleaseFromGaps();
    void OnContact(engine::Collider& other);
    void SetLayers(engine::Layer layer);
    void ShowScore(engine::Vec3 hole);

    /// The hole's gap that holds the car, if one does.
    engine::Ref<engine::FloorGap> _gap;
    bool _inHole = false;
    /// Set from the swallowing until the next run, so that a car pays once.
    bool _collected = false;
};

} // namespace game::endless
