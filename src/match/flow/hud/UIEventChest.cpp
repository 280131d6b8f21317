/*
 * Draws the event's chests: a small one that fills with colour when caught, and a large one that
 * pops up over rays and flies to its counter. The large one's steps are chained by completion
 * callbacks, about 2.3 seconds in all.
 */
#include "match/flow/hud/UIEventChest.h"

#include "match/flow/hud/UIRotateImage.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

Sprite ChestIcon() {
    return theme::Emoji("🎁");
}

void UIEventChest::Build() {
    Sized(48);
    theme::AddIcon(*this, "shadow", ChestIcon()).Tinted(BLACK.WithAlpha(0.5f));
    _color = theme::AddIcon(*this, "color", ChestIcon());
}

// Grows the coloured copy over the shadow from the zero scale that Init leaves.
void UIEventChest::Eat() {
    Tween::Scale(*_color, 1, 0.4f).Eased(Ease::InElastic);
}

void UIEventEatChest::Build() {
    _rotatingImage =
        theme::AddIcon(*this, "rays", Sprite::Icon(Figure::Sunburst, theme::GOLD.light), 400).Hidden();
    _rotatingImage->Object().Add<UIRotateImage>();
    _chest = theme::AddIcon(*this, "chest", ChestIcon(), 160).Hidden();
}

void UIEventEatChest::Show() {
    _rotatingImage->SetVisible(true);
    _chest->SetVisible(true);
    Tween::Scale(*_rotatingImage, 1, 1).From(0).Eased(Ease::OutBack);
    // A hair longer than the rays' 1 second, so they are full-grown when this callback shrinks
    // them.
    Tween::Scale(*_chest, 1, 1.01f).From(0).Eased(Ease::OutBack).OnComplete(this, [this] {
        Tween::Scale(*_rotatingImage, 0, 0.5f).Eased(Ease::InBack).Delay(0.3f).OnComplete(this, [this] {
            FlyToTarget();
        });
    });
}

void UIEventEatChest::FlyToTarget() {
    Tween::Scale(*_chest, 0.3f, 0.4f).Eased(Ease::OutBack);
    // Outlasts the 0.4 second shrink, so the clean-up comes after both.
    Tween::Move(*_chest, Vec3(_target->ScreenCenter(), 0), 0.5f).OnComplete(this, [this] {
        _rotatingImage->SetVisible(false);
        _chest->SetVisible(false);
        // Back to the middle, where the next Show expects it.
        _chest->GetRect().SetAnchoredPosition({0, 0});
    });
}

} // namespace game
