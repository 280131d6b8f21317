#pragma once

#include "engine/core/Signal.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace game {

struct HoleBellyV2FlightKey;

/// Flies the home camera into the belly and back along the authored flight (HoleBellyV2Layout), and
/// reports its markers: the start, the crossing under full fade, and the end. The way out plays the same
/// flight backwards, so its markers come in the reverse order.
class HoleBellyV2CameraController : public engine::Component {
public:
    engine::Signal<> EnterInterior;
    /// False at the start marker, true at the end marker.
    engine::Signal<bool> Finish;

    /// False, and nothing happens, without a home camera to fly.
    bool PlayInAnimation();
    void PlayOutAnimation();
    /// 0 clear, 1 black, as the flight stands now.
    float FadeAmount() const { return _fadeAmount; }
    bool IsPlaying() const { return _direction != 0; }

private:
    struct Pose {
        engine::Vec3 position{0};
        float pitch = 0;
        float fieldOfView = 40;
        float fade = 0;
    };

    void OnUpdate() override;

    void Apply();
    Pose At(float t) const;
    Pose ToPose(const HoleBellyV2FlightKey& key) const;
    void CrossMarkers(float from, float to);

    /// The home's own pose, taken as the flight begins; the flight's first key stands for it.
    Pose _home;
    engine::Quat _homeRig{1, 0, 0, 0};
    engine::Vec2 _homeShift{0};
    float _time = 0;
    /// +1 going in, -1 going out, 0 at rest.
    int _direction = 0;
    float _fadeAmount = 0;
};

} // namespace game
