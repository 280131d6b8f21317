/*
 * Limits how often the device vibrates and picks a haptic effect by type. The throttled calls
 * share one time stamp through TakeTurn; the strong vibration neither checks nor updates it.
 */
#include "foundation/sound/VibrationUtils.h"

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "foundation/features/FeatureManager.h"
#include "host/Haptics.h"

namespace game {
namespace {

constexpr float TIME_BETWEEN_VIBRATIONS = 0.8f;
/// So that a wait of exactly the interval, summed from frames, never counts as more than it.
constexpr double ROUNDING = 1e-5;

engine::Static<double> lastVibration;

// Claims the turn as well as testing for it, so call it only when a vibration will follow. A
// refusal leaves the stamp alone, so refused calls don't lengthen the wait.
bool TakeTurn(engine::TimeBase base, float interval) {
    const double now = engine::Time::Precise(base);
    if (now - *lastVibration <= interval + ROUNDING) {
        return false;
    }
    lastVibration = now;
    return true;
}

} // namespace

void VibrationUtils::Vibrate(VibrationType type) {
    // The switch is tested first, so with haptics off no turn is used up.
    if (!FeatureManager::Config().AndroidHaptics ||
        !TakeTurn(engine::TimeBase::Scaled, TIME_BETWEEN_VIBRATIONS)) {
        return;
    }
    if (type == VibrationType::ExtraSmall || type == VibrationType::Light) {
        Haptics::Pop();
    } else if (type == VibrationType::Strong) {
        Haptics::Peek();
    } else {
        // Medium, Double, DoubleLight and Triple all end up here.
        Haptics::Vibrate();
    }
}

void VibrationUtils::StrongVibrate() {
    Haptics::Vibrate();
}

void VibrationUtils::VibrateWithCustomMax(float max) {
    if (TakeTurn(engine::TimeBase::Unscaled, max)) {
        Haptics::Vibrate();
    }
}

} // namespace game
