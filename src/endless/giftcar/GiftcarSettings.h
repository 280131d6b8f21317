#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace game::endless {

/// A place on the field's ground, in world units.
struct FieldPoint {
    float x = 0;
    float z = 0;

    engine::Vec3 At(float y = 0) const { return {x, y, z}; }
};

/// How the gift car handles. Speeds are in units a second, turns in degrees a second.
struct VehicleSettings {
    float maxSpeed = 9;
    float acceleration = 6;
    /// Slows to this share of its top speed in the sharpest turn.
    float cornerSpeedShare = 0.45f;
    float steerRate = 150;
    /// The front wheels' greatest angle, in degrees, for show.
    float wheelLock = 28;
    float wheelRadius = 0.3f;
    /// Skids while the sideways pull (speed times turn rate in radians) is above this.
    float skidPull = 9;
    /// How long a skid mark stays on the ground, in seconds.
    float skidSeconds = 2.5f;
    /// Smoke puffs a second while skidding.
    float smokeRate = 22;
};

/// The gift car's schedule and route, read from `assets/endless/giftcar.json`. Every value has its default
/// here, so a field missing from the file keeps it; a broken file is one warning and these defaults.
struct GiftcarSettings {
    /// Seconds the car roams before it heads for the exit.
    std::int32_t screenTime = 20;
    /// Seconds before the next car after a swallowed one (and before the first), and after one that left.
    std::int32_t cooldownAfterPickup = 45;
    std::int32_t cooldownAfterExit = 30;
    /// A car starts only while the level bar is in this window and the hole is at least this large.
    float barLow = 0.25f;
    float barHigh = 0.75f;
    float minHoleScale = 0.7f;
    /// Within this distance of its target the car takes a new one.
    float arriveDistance = 5;
    /// The share of the level's requirement that a swallowed car pays.
    float rewardShare = 0.2f;

    /// Corners where a car enters: front left, front right, rear right, rear left; the first target from
    /// each.
    FieldPoint FL{-10, 20};
    FieldPoint FR{10, 20};
    FieldPoint RR{10, -20};
    FieldPoint RL{-10, -20};
    FieldPoint initFL{-5, 12};
    FieldPoint initFR{5, 12};
    FieldPoint initRR{5, -12};
    FieldPoint initRL{-5, -12};
    std::vector<FieldPoint> waypoints;
    /// Where a car waits between runs, out of sight below the field.
    FieldPoint parking{0, -40};
    float parkingHeight = 1;

    VehicleSettings vehicle;
};

/// The gift car's settings, read once.
const GiftcarSettings& Giftcars();
GiftcarSettings LoadGiftcarSettings();

} // namespace game::endless
