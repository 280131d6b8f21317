#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::endless {

/// One kind of thing that fills a ring: a model of the library, and the scale at which its footprint suits a
/// hole of scale 1.
struct FieldThing {
    std::string model;
    float scale = 1;
};

/// The look and the numbers of the field, read from `assets/endless/field.json`. Every value has its default
/// here, so a field missing from the file keeps it; a broken file is one warning and these defaults.
struct FieldSettings {
    /// The ring template: objects lie between `radius` and `outerRadius`, in ring units; its disc reaches
    /// 1.5 times `radius`.
    float radius = 12;
    float outerRadius = 20;
    std::int32_t count = 80;
    /// The thing of each level in turn, cycling.
    std::vector<FieldThing> objects;
    /// The coin and the gem.
    std::vector<FieldThing> valuables;
    /// Ascending thresholds that share ordinary spawns among the earlier rings.
    std::vector<float> objTypeChances{0.05f, 0.12f, 0.22f, 0.35f};
    /// Seconds between two served spawn orders before any Spawn upgrade.
    float cooldown = 1;
    /// No spawn while this many objects are alive: an idle scene stops growing far above what play reaches.
    std::int32_t spawnCeiling = 1600;

    /// Half the field's sides, in world units; the camera's swing follows the hole across them.
    float halfWidth = 12;
    float halfDepth = 22;
    /// The camera's swing in x, its depth offset (it sits at z - 52.5 at the middle), its height and pitch.
    float cameraSwing = 2;
    float cameraDepth = 0.5f;
    float cameraHeight = 62;
    float cameraPitch = 50;
    float cameraFov = 36;
    /// The opening's diameter at scale 1.
    float holeDiameter = 4;
    /// The factor of the wall probe's radius, 0.4 units at 1 for a hole of scale 1, and growing with the
    /// hole: at 7 the probe reaches just past the rim's outer edge, so that the whole hole stays on the
    /// screen at the walls.
    float probeSize = 7;
    /// The upgrade band along the screen's bottom, in canvas units; the bottom wall keeps the hole above it.
    float upgradeBand = 190;
    /// A magnet's pull slower than this, in units a second, is too small to see and is left out: a thing
    /// that creeps 6 px a second or less would only cost a move each frame.
    float magnetSlowest = 0.3f;
    /// While this many things are falling into the pit, the magnets draw no more into it.
    std::int32_t pitCapacity = 24;
    /// A thing drops through the opening when its narrower side is at most this share of the diameter; a
    /// bigger one would only tumble on the rim.
    float fitShare = 0.8f;
    /// A thing of the spawn burst hops in: this high, in units of its own size, over so many seconds, with a
    /// forward flip.
    float hopHeight = 0.6f;
    float hopSeconds = 0.45f;
    /// Below this scale the hole shows its outline.
    float outlineBelow = 0.5f;
    /// The two ground tiles' first scales; the fade curve covers 0.3 to 8.
    float tile1Scale = 1;
    float tile2Scale = 5;
    /// The balloons beyond the far edge of the field, where they stand (x and z, in world units), and their
    /// idle sway: one there and back, in seconds, leaning up to so many degrees either way.
    FieldThing decoration{"city_balloons", 2.5f};
    float decorationX = 9;
    float decorationZ = 27;
    float swaySeconds = 4;
    float swayDegrees = 5;
};

/// The field's settings, read once.
const FieldSettings& Field();
FieldSettings LoadFieldSettings();

} // namespace game::endless
