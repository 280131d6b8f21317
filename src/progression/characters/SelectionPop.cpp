/*
 * Plays the shared feedback for a newly chosen character on a check and an icon that the caller
 * supplies. It cuts off the tweens that still run on the two, sets their starting state and then
 * starts the new ones together, the settling one with a delay.
 */
#include "progression/characters/SelectionPop.h"

#include "engine/motion/Tween.h"
#include "engine/ui/WidgetTweens.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"

namespace game {

using namespace engine;

namespace {

constexpr float CHECK_FROM_SCALE = 7;
constexpr float ICON_GROWTH = 1.2f;
constexpr float ICON_SETTLE_SECONDS = 0.2f;
/// About the axis of the view, in degrees.
constexpr float ICON_WOBBLE = 10;
constexpr float ICON_WOBBLE_SECONDS = 0.4f;

} // namespace

void PlaySelectionPop(ui::Image& check, ui::Image& icon) {
    Tween::KillAll(check.Object());
    Tween::KillAll(icon.Object());
    check.Object().SetLocalScale(1);
    Tween::Scale(check, 1, SELECTION_POP_SECONDS).From(CHECK_FROM_SCALE);
    check.SetColor(WHITE.WithAlpha(0));
    ui::TweenAlpha(check, 1, SELECTION_POP_SECONDS);
    icon.Object().SetLocalScale(1);
    Tween::Scale(icon, ICON_GROWTH, SELECTION_POP_SECONDS).Eased(Ease::OutBack);
    // Waits out the growth, so that the two scale tweens do not pull at the icon together: up to
    // 1.2 by 0.3 s, back to 1 by 0.5 s.
    Tween::Scale(icon, 1, ICON_SETTLE_SECONDS).Delay(SELECTION_POP_SECONDS);
    Tween::PunchRotation(icon, {0, 0, ICON_WOBBLE}, ICON_WOBBLE_SECONDS).Eased(Ease::OutBack);
    SoundManager::PlaySound("tap");
    VibrationUtils::Vibrate(VibrationType::Light);
}

} // namespace game
