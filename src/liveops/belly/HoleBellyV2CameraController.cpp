/*
 * Moves the home camera along the layout's keys by running one clock, _time, up or down between 0
 * and the end marker. The play calls set the direction; OnUpdate then advances the clock, applies
 * the pose and raises the markers crossed in that frame. The home's position, view width, rig
 * rotation and lens shift are captured when a flight leaves rest at the start, so that the way
 * back ends on them.
 */
#include "liveops/belly/HoleBellyV2CameraController.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "home/stage/HomeStage.h"
#include "liveops/belly/HoleBellyV2Layout.h"

namespace game {

using namespace engine;

namespace {

float Lerp(float a, float b, float share) {
    return a + (b - a) * share;
}

/// The flight is authored in widths of view, so that the chamber fills the screen across, whatever its shape.
float ToVertical(float horizontalDegrees) {
    // The tangent of the half angle scales with the aspect, not the angle itself. 40 degrees
    // across at an aspect of 0.5 gives 0.364 / 0.5 = 0.728, so about 72.1 degrees of height.
    return 2 * glm::degrees(std::atan(std::tan(glm::radians(horizontalDegrees) / 2) / Screen::Aspect()));
}

float ToHorizontal(float verticalDegrees) {
    return 2 * glm::degrees(std::atan(std::tan(glm::radians(verticalDegrees) / 2) * Screen::Aspect()));
}

} // namespace

bool HoleBellyV2CameraController::PlayInAnimation() {
    HomeStage* stage = HomeStage::Instance.Get();
    const auto& flight = HoleBellyV2Layout::Get().flight;
    if (!stage || flight.empty()) {
        return false;
    }
    // Only a flight from rest at the start captures the home and raises the start marker. A call
    // in mid-flight just turns the camera round, since its pose then is not the home's.
    if (_direction == 0 && _time <= 0) {
        stage->HoldStill(true);
        Camera& camera = stage->GetCamera();
        _home = {camera.Object().Position(), flight.front().pitch, ToHorizontal(camera.lens.fieldOfView),
                 flight.front().fade};
        _homeRig = stage->Rig().LocalRotation();
        _homeShift = camera.lens.shift;
        Finish.Fire(false);
    }
    _direction = 1;
    return true;
}

void HoleBellyV2CameraController::PlayOutAnimation() {
    const HoleBellyV2Layout& layout = HoleBellyV2Layout::Get();
    // Raised here because CrossMarkers leaves out the time a step starts from, so the first step
    // back would not report it.
    if (_direction == 0 && _time >= layout.endMarker) {
        Finish.Fire(true);
    }
    _direction = -1;
}

void HoleBellyV2CameraController::OnUpdate() {
    if (_direction == 0) {
        return;
    }
    const HoleBellyV2Layout& layout = HoleBellyV2Layout::Get();
    const float before = _time;
    _time = std::clamp(_time + Time::Delta() * static_cast<float>(_direction), 0.0f, layout.endMarker);
    Apply();
    // Kept in a local because _direction may be cleared just below, and a marker's listener may
    // set it anew.
    const int direction = _direction;
    // Comes to rest before the markers are raised, so listeners see IsPlaying as false on arrival.
    if ((direction > 0 && _time >= layout.endMarker) || (direction < 0 && _time <= 0)) {
        _direction = 0;
    }
    CrossMarkers(before, _time);
    // Only the return to the start gives the stage back; at the far end it stays held still.
    if (direction < 0 && _time <= 0 && HomeStage::Instance) {
        HomeStage::Instance->GetCamera().lens.shift = _homeShift;
        HomeStage::Instance->HoldStill(false);
    }
}

/// Going in, a marker is passed as the flight reaches it; going out, as the flight leaves it behind. The
/// marker where a way begins was raised as it was asked for.
void HoleBellyV2CameraController::CrossMarkers(float from, float to) {
    const HoleBellyV2Layout& layout = HoleBellyV2Layout::Get();
    const auto passed = [from, to](float marker) {
        // The step's start is left out and its end counts, so a marker is raised once per pass.
        // With a marker at 1.0, a step from 0.98 to 1.0 raises it and the next, from 1.0 to 1.02,
        // does not.
        return from < to ? from < marker && marker <= to : to <= marker && marker < from;
    };
    if (passed(layout.crossingMarker)) {
        EnterInterior.Fire();
    }
    if (from < to && passed(layout.endMarker)) {
        Finish.Fire(true);
    }
    if (from > to && passed(layout.startMarker)) {
        Finish.Fire(false);
    }
}

HoleBellyV2CameraController::Pose HoleBellyV2CameraController::ToPose(const HoleBellyV2FlightKey& key) const {
    // Keys marked inside are authored relative to the chamber, the others in world space.
    const Vec3 origin = key.inside ? HoleBellyV2Layout::Get().chamber.Vec() : Vec3(0);
    return {origin + key.position.Vec(), key.pitch, key.fieldOfView, key.fade};
}

HoleBellyV2CameraController::Pose HoleBellyV2CameraController::At(float t) const {
    const auto& flight = HoleBellyV2Layout::Get().flight;
    Pose previous = _home;
    float previousTime = flight.front().t;
    for (std::size_t i = 1; i < flight.size(); ++i) {
        const Pose next = ToPose(flight[i]);
        // A key no later than the one before it is never blended towards, only taken as the next
        // start. Two keys at 1.0 therefore make a cut: the first holds at 1.0, and beyond it the
        // blend begins from the second.
        if (t <= flight[i].t && flight[i].t > previousTime) {
            const float share = glm::smoothstep(previousTime, flight[i].t, t);
            return {
                glm::mix(previous.position, next.position, share), Lerp(previous.pitch, next.pitch, share),
                Lerp(previous.fieldOfView, next.fieldOfView, share), Lerp(previous.fade, next.fade, share)};
        }
        previous = next;
        previousTime = flight[i].t;
    }
    return previous;
}

void HoleBellyV2CameraController::Apply() {
    HomeStage* stage = HomeStage::Instance.Get();
    if (!stage) {
        return;
    }
    const auto& flight = HoleBellyV2Layout::Get().flight;
    // Rig and shift settle over the first stretch only: with the second key at 0.8, a time of 0.4
    // gives 0.5. The floor of 0.01 avoids a division by zero.
    const float turned = flight.size() > 1 ? std::clamp(_time / std::max(flight[1].t, 0.01f), 0.0f, 1.0f) : 1;
    stage->Rig().SetLocalRotation(glm::slerp(_homeRig, NO_ROTATION, turned));
    const Pose pose = At(_time);
    Camera& camera = stage->GetCamera();
    camera.Object().SetPose(pose.position, FromEuler({pose.pitch, 0, 0}));
    camera.lens.fieldOfView = ToVertical(pose.fieldOfView);
    camera.lens.shift = glm::mix(_homeShift, Vec2(0), turned);
    _fadeAmount = pose.fade;
}

} // namespace game
