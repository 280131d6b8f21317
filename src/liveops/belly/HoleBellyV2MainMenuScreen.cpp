/*
 * Builds the home's tile, which fires Enter on a tap, and shows or hides its two badges either at
 * once or by a scale tween. Whether a badge is shown is not stored apart but read from its
 * object's active flag, which an animated hide clears only as its tween ends. The setters for the
 * tile and the badges run Initialize first, so its hiding cannot come later and undo what they
 * set.
 */
#include "liveops/belly/HoleBellyV2MainMenuScreen.h"

#include "engine/motion/Tween.h"
#include "foundation/localization/LocalizationManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float WIDTH = 96;
constexpr float HEIGHT = 104;

} // namespace

void HoleBellyV2MainMenuScreen::Build() {
    Sized(WIDTH, HEIGHT);
    auto& button = theme::AddTile(*this, "belly", theme::PURPLE).Sized(WIDTH, HEIGHT);
    button.OnTap(this, [this] { Enter.Fire(); });
    theme::AddIcon(button.Face(), "icon", theme::Emoji("🍽️"), 44).At(ui::CENTER, {0, 6});
    theme::AddCaption(button.Face(), "caption", Tr("TXT_BELLY_V2_BUTTON"), 17)
        .Tinted(WHITE)
        .At(ui::BOTTOM, {0, 8});
    // Inside the tile's corner, so that neither badge reaches the counters above or the buttons beside.
    _indicatorNew = theme::AddTag(button.Face(), "new", Tr("TXT_BELLY_V2_NEW"), theme::GOLD)
                        .At(ui::TOP, {0, -2})
                        .GetRect();
    _indicatorFull = theme::AddTag(button.Face(), "full", Tr("TXT_BELLY_V2_FULL"), theme::RED)
                         .At(ui::TOP, {0, -2})
                         .GetRect();
}

void HoleBellyV2MainMenuScreen::Initialize() {
    // The flag is set before anything else, so only the first call hides the tile; a repeat would
    // switch off one already on show.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    Object().SetActive(false);
    ShowAtOnce(*_indicatorNew, false);
    ShowAtOnce(*_indicatorFull, false);
    // Does nothing while no blocker is set. One handed over later keeps its own state until the
    // next SetBlockerEnabled.
    SetBlockerEnabled(false);
}

void HoleBellyV2MainMenuScreen::SetEnabled(bool enabled, bool instantly) {
    Initialize();
    if (instantly) {
        // Both badges are cleared even when the tile is being shown, so set the indicators after
        // this call, not before.
        ShowAtOnce(*_indicatorNew, false);
        ShowAtOnce(*_indicatorFull, false);
        Object().SetActive(enabled);
    } else if (enabled) {
        Object().SetActive(true);
    } else {
        Promise::All({AnimateIndicator(*_indicatorNew, false), AnimateIndicator(*_indicatorFull, false)})
            .Then(this, [this] { Object().SetActive(false); });
    }
}

Promise HoleBellyV2MainMenuScreen::SetIndicatorsEnabled(bool isNewEnabled, bool isFullEnabled,
                                                        bool instantly) {
    Initialize();
    if (instantly) {
        ShowAtOnce(*_indicatorNew, isNewEnabled);
        ShowAtOnce(*_indicatorFull, isFullEnabled);
        return Promise::Resolved();
    }
    // Going from neither badge to both takes two calls: the first pops "new" and returns, the
    // second finds it shown and pops "full". A third changes nothing and is resolved at once.
    if (IsShown(*_indicatorNew) != isNewEnabled) {
        return AnimateIndicator(*_indicatorNew, isNewEnabled);
    }
    if (IsShown(*_indicatorFull) != isFullEnabled) {
        return AnimateIndicator(*_indicatorFull, isFullEnabled);
    }
    return Promise::Resolved();
}

Promise HoleBellyV2MainMenuScreen::AnimateIndicator(ui::Rect& indicator, bool isEnabled) {
    SceneObject& badge = indicator.Object();
    // A hide still under way would otherwise pull against the new scale and switch the badge off
    // at its end.
    Tween::KillAll(badge);
    if (isEnabled) {
        badge.SetActive(true);
        badge.SetLocalScale(0);
        return Tween::Scale(badge, 1, BADGE_SECONDS).Eased(Ease::OutBack).GetPromise();
    }
    // The badge stays active while it shrinks, so IsShown is true until the tween completes.
    return Tween::Scale(badge, 0, BADGE_SECONDS)
        .Eased(Ease::InBack)
        .OnComplete(this, [&badge] { badge.SetActive(false); })
        .GetPromise();
}

void HoleBellyV2MainMenuScreen::ShowAtOnce(ui::Rect& indicator, bool shown) {
    Tween::KillAll(indicator.Object());
    // An animated hide leaves the scale at 0, and a killed tween leaves it part way; without this
    // reset a badge switched on here could stay invisible.
    indicator.Object().SetLocalScale(1);
    indicator.Object().SetActive(shown);
}

void HoleBellyV2MainMenuScreen::SetBlockerEnabled(bool on) {
    if (_blocker) {
        _blocker->Object().SetActive(on);
    }
}

} // namespace game
