#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <vector>

namespace game {

/// One look of a footer tab: the objects that belong to it, and those that stretch in as the tab is chosen.
class FooterButtonStyle : public engine::Component {
public:
    virtual float EnableAnimSpeed() const { return 0.4f; }
    virtual float DisableAnimSpeed() const { return 0.08f; }

    /// Shows this look's objects, or hides them for another look.
    virtual void Initialize(bool isActive);
    virtual void Enable();
    virtual void Disable();

    std::vector<engine::Ref<engine::SceneObject>> _items;
    std::vector<engine::Ref<engine::SceneObject>> _animatedItems;
};

/// A big icon without its title when chosen, a normal one with its title otherwise.
class FooterButtonStyleNormal : public FooterButtonStyle {
public:
    void Enable() override;
    void Disable() override;

    float _selectedIconSizeMul = 2;
    float _unselectedIconSizeMul = 1;
    engine::Ref<engine::SceneObject> _icon;
    engine::Ref<engine::ui::Label> _title;
};

/// The Play tab of the reworked main screen, which also says "Play" when chosen.
class FooterButtonStyleRebornPlay : public FooterButtonStyleNormal {
public:
    void Enable() override;
    void Disable() override;

    engine::Ref<engine::ui::Label> _titlePlay;
};

} // namespace game
