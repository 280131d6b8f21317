#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct BellyPoint {
    float x = 0;
    float y = 0;
    float z = 0;

    engine::Vec3 Vec() const { return {x, y, z}; }
};

/// The pile inside the belly, recorded once from a run of spheres (tools/belly_pile): the spheres' centres in
/// the chamber's own space, lowest first.
struct HoleBellyV2Pile {
    float sphereRadiusMin = 0;
    float sphereRadiusMax = 0;
    std::vector<BellyPoint> positions;
};

/// A pose of the camera's flight into the belly. Keys marked `inside` are in the chamber's space, the
/// others in the home's; the crossing marker is where one gives way to the other, under full fade.
struct HoleBellyV2FlightKey {
    float t = 0;
    BellyPoint position;
    /// Degrees down from level.
    float pitch = 38;
    /// Degrees across the screen.
    float fieldOfView = 40;
    /// 0 clear, 1 black.
    float fade = 0;
    bool inside = false;
};

/// The chamber under the home hole, the pile's tuning and the camera's flight: all of it data.
struct HoleBellyV2Layout {
    /// World position of the middle of the chamber's floor: far below the home and behind its camera, so that
    /// nothing of it shows from there or on the way to the hole.
    BellyPoint chamber{0, -200, -600};
    float innerRadius = 5.5f;
    float wallHeight = 20;
    /// Heights in the chamber of an empty and of a full belly.
    float positionMin = 0.3f;
    float positionMax = 7.6f;
    /// Where falling objects start, used in turn, and how far below them they may start.
    std::vector<BellyPoint> spawnPoint{{0, 11, 0}};
    float spawnHeight = 1.5f;
    /// Falling objects per whole belly.
    float spawnObjectsCoefficient = 240;
    /// Degrees a second, and units a second sideways.
    float angularVelocityMin = 90;
    float angularVelocityMax = 360;
    float translationMin = 0.5f;
    float translationMax = 2;
    float objectTargetSize = 1.1f;
    float scaleModifier = 1.5f;
    /// Units a second squared.
    float gravity = 10;
    /// Seconds charged for each object removed as fill is spent.
    float removeObjectsSpeed = 0.004f;

    /// The home hole's world position and scale while the camera is inside: round the chamber's mouth.
    BellyPoint homeHolePosition{0, -180, -600};
    float homeHoleScale = 2;

    /// The drop into the home hole after a match.
    BellyPoint bellySpawnPoint{0, 6, 0};
    float bellySpawnRadius = 0.8f;
    float bellySpawnHeight = 6;
    int fillObjectCount = 8;
    float homeGravity = 9.81f;
    float homeObjectTargetSize = 2.2f;
    /// Degrees a second of the drop's tumble, and units a second sideways.
    float homeAngularVelocityMin = 60;
    float homeAngularVelocityMax = 240;
    float homeTranslationMin = 0.2f;
    float homeTranslationMax = 0.8f;

    /// Seconds of the flight at which its markers lie.
    float startMarker = 0;
    float crossingMarker = 1.2f;
    float endMarker = 2.2f;
    std::vector<HoleBellyV2FlightKey> flight = BuiltInFlight();

    /// Read from the assets, or the defaults with one logged error when they are missing or broken.
    static const HoleBellyV2Layout& Get();
    /// The layout in `text`, none when the file is missing. Without a flight of two keys or more it flies the
    /// built-in one, so that the way in always starts and lifts the home's blocker.
    static HoleBellyV2Layout Parse(const std::optional<std::string>& text);
    static std::vector<HoleBellyV2FlightKey> BuiltInFlight();
    static const HoleBellyV2Pile& Pile();

    static constexpr std::string_view LAYOUT_FILE = "belly_v2/interior.json";
    static constexpr std::string_view PILE_FILE = "belly_v2/pile.json";
};

} // namespace game
