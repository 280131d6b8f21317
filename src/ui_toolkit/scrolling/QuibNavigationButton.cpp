/*
 * Gives a tab its two pictures and switches it between the active and the inactive look. Show()
 * does what both looks share, and its callers then set the icon's scale.
 */
#include "ui_toolkit/scrolling/QuibNavigationButton.h"

#include "engine/motion/Tween.h"

namespace game {

using namespace engine;

void QuibNavigationButton::Build() {
    constexpr float ICON_MARGIN = 8;
    Flexible().FillHeight();
    _activeState = Object().AddChild<ui::Image>("activeState", _activeSprite).Hidden();
    _icon = Object().AddChild<ui::Image>("icon", _iconSprite).KeepingAspect().Fill(ICON_MARGIN).Hidden();
}

void QuibNavigationButton::Show(bool active) {
    _icon->SetVisible(active);
    _activeState->SetVisible(active);
    // A scale tween left from an earlier activation would otherwise overwrite the scale that the
    // caller sets next.
    Tween::KillAll(_icon->Object());
}

void QuibNavigationButton::ShowActive(bool animated) {
    Show(true);
    if (animated) {
        Tween::Scale(*_icon, activeIconScale, scaleDuration);
    } else {
        _icon->Object().SetLocalScale({activeIconScale, activeIconScale, 1});
    }
    Flexible(activeIconScale);
}

void QuibNavigationButton::ShowInactive() {
    Show(false);
    _icon->Object().SetLocalScale({inactiveIconScale, inactiveIconScale, 1});
}

} // namespace game
