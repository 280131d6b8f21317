#pragma once

#include "engine/ui/Widget.h"
#include "home/widgets/SideTile.h"

#include <optional>

namespace game {

/// The classic home's way into the worlds shop: a side button that slides in once the shop is open to the
/// player, and carries a badge and a sparkle while a map can be bought. It checks again at every change of
/// the game state, so any popup parks it.
class WorldsShopHomeButton : public engine::ui::Placeable<WorldsShopHomeButton> {
public:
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

    int _side;
    std::optional<SideTile> _tile;
};

} // namespace game
