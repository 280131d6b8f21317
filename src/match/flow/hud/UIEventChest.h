#pragma once

#include "engine/ui/Image.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

engine::Sprite ChestIcon();

/// The shadow of a chest, which takes on its colours when the chest is caught.
class UIEventChest final : public ui::Placeable<UIEventChest> {
public:
    void Init() { _color->Object().SetLocalScale(0); }
    void Eat();

private:
    void Build() override;

    engine::Ref<ui::Image> _color;
};

/// A caught chest pops up in the middle and flies to its counter.
class UIEventEatChest final : public ui::Placeable<UIEventEatChest> {
public:
    explicit UIEventEatChest(ui::Rect& target) : _target(target) {}

    void Show();

private:
    void Build() override;
    void FlyToTarget();

    engine::Ref<ui::Rect> _target;
    engine::Ref<ui::Image> _rotatingImage;
    engine::Ref<ui::Image> _chest;
};

} // namespace game
