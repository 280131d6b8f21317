#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Widget.h"

namespace game {

namespace theme {
class Badge;
class Button;
} // namespace theme

/// The classic home's way into the worlds shop: a side button that slides in once the shop is open to the
/// player, and carries a badge and a sparkle while a map can be bought. It checks again at every change of
/// the game state, so any popup parks it.
class WorldsShopHomeButton : public engine::ui::Placeable<WorldsShopHomeButton> {
public:
    static constexpr float WIDTH = 88;
    static constexpr float HEIGHT = 96;

    /// `side` is -1 for a button on the left edge, 1 on the right: it parks beyond that edge.
    explicit WorldsShopHomeButton(int side = -1) : _side(side) {}

    void CheckAndShow();
    void Show();
    void Hide();
    void CALLBACK_BUTTON_Open();

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    float InX() const { return 0; }
    float OutX() const;

    int _side;
    engine::Ref<theme::Button> _content;
    engine::Ref<theme::Badge> _badge;
    engine::Ref<engine::SceneObject> _shiny;
    bool _goingIn = false;
    engine::Tween _slide;
    engine::Tween _badgePop;
};

} // namespace game
