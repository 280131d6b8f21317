/*
 * Lays out one power-up's tile, icon, caption, video mark and bar, and switches it between its
 * idle and working looks. Build makes the widgets that the setters reach through stored
 * references, so it has to have run before them.
 */
#include "endless/powerups/PowerUpButton.h"

#include "foundation/localization/LocalizationManager.h"

namespace game::endless {

using namespace engine;

void PowerUpButton::Build() {
    GetRect();
    _group = &Object().GetOrAdd<ui::CanvasGroup>();
    // The tile's 96 units at the top and the bar's 16 at the bottom leave 4 of HEIGHT's 116
    // between them.
    _button = &theme::AddTile(Object(), _name, theme::PAPER).Sized(WIDTH, 96).At(ui::TOP);
    theme::Button& button = *_button;
    _icon = &button.Face()
                 .Object()
                 .AddChild<ui::Image>("icon", theme::Emoji(_emoji))
                 .Sized(52)
                 .At(ui::TOP, {0, -10});
    _title =
        &theme::AddCaption(button.Face(), "name", Tr(_phrase), 17).Wide(WIDTH - 8).At(ui::BOTTOM, {0, 7});
    _video = &button.Face()
                  .Object()
                  .AddChild<ui::Image>("video", theme::VideoIcon())
                  .Sized(30)
                  .At(ui::TOP_RIGHT, {-4, -4});
    _bar = &theme::AddProgressBar(Object(), "bar", theme::GOLD).Sized(WIDTH - 8, 16).At(ui::BOTTOM);
    _bar->SetValue(1);
    _bar->SetVisible(false);
}

void PowerUpButton::SetWorking(bool working) {
    _bar->SetVisible(working);
    // The pulse loops forever and has to be killed; stopped in mid-swing it leaves the icon
    // enlarged, hence the reset to 1, which also lets a repeated call start cleanly.
    _pulse.Kill();
    SceneObject& icon = _icon->Object();
    icon.SetLocalScale(1);
    if (working) {
        _pulse = Tween::Scale(icon, 1.12f, 0.4f).Eased(Ease::InOutSine).Loops(FOREVER, Loop::Yoyo);
    }
}

} // namespace game::endless
