/*
 * Animates the looks a footer tab can wear. Initialize switches a style's items on or off, while
 * Enable and Disable move the chosen look in and out; the derived styles add their own steps to
 * those of their base. Tweens already on a target are killed before new ones start, so quick
 * changes of tab do not leave two pulling against each other.
 */
#include "home/footer/FooterButtonStyle.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;

void FooterButtonStyle::Initialize(bool isActive) {
    for (const auto& item : _items) {
        if (item) {
            item->SetActive(isActive);
        }
    }
}

void FooterButtonStyle::Enable() {
    for (const auto& item : _animatedItems) {
        if (item) {
            Tween::KillAll(*item);
            item->SetLocalScale({0, 1, 1});
            Tween::ScaleX(*item, 1, EnableAnimSpeed()).Eased(Ease::OutBack);
        }
    }
}

void FooterButtonStyle::Disable() {
    for (const auto& item : _animatedItems) {
        if (!item) {
            continue;
        }
        // A stretch still under way would otherwise outlast the shrink.
        Tween::KillAll(*item);
        // An underline already at zero width, as on a tab not yet chosen, needs no tween.
        if (item->LocalScale().x != 0) {
            Tween::ScaleX(*item, 0, DisableAnimSpeed()).Eased(Ease::OutBack);
        }
    }
}

void FooterButtonStyleNormal::Enable() {
    Tween::KillAll(*_icon);
    // The title makes room for the enlarged icon and returns in Disable.
    _title->SetEnabled(false);
    Tween::Scale(*_icon, _selectedIconSizeMul, EnableAnimSpeed());
    FooterButtonStyle::Enable();
}

void FooterButtonStyleNormal::Disable() {
    Tween::KillAll(*_icon);
    Tween::Scale(*_icon, _unselectedIconSizeMul, DisableAnimSpeed());
    FooterButtonStyle::Disable();
    _title->SetEnabled(true);
}

void FooterButtonStyleRebornPlay::Enable() {
    FooterButtonStyleNormal::Enable();
    _titlePlay->Object().SetActive(true);
}

void FooterButtonStyleRebornPlay::Disable() {
    FooterButtonStyleNormal::Disable();
    _titlePlay->Object().SetActive(false);
}

} // namespace game
