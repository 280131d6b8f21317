#pragma once

namespace game {

enum class VibrationType { ExtraSmall, Light, Medium, Strong, Double, DoubleLight, Triple };

/// Haptics. Nothing here looks at the player's vibration setting: a caller that honours it tests it first.
class VibrationUtils {
public:
    using VibrationType = game::VibrationType;

    /// Only with the AndroidHaptics switch, and only after more than 0.8 s of game time since the last.
    static void Vibrate(VibrationType type);
    /// Always.
    static void StrongVibrate();
    /// When more than `max` seconds of real time have passed since the last.
    static void VibrateWithCustomMax(float max);
};

} // namespace game
