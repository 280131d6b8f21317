#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

/// One tab of a QuibNavigationButtonBar. Its icon and its backing show only while it is the active one.
class QuibNavigationButton : public engine::ui::Placeable<QuibNavigationButton, engine::ui::Button> {
public:
    QuibNavigationButton(engine::Sprite icon, engine::Sprite activeState)
        : _iconSprite(std::move(icon)), _activeSprite(std::move(activeState)) {}

    float activeIconScale = 1;
    float inactiveIconScale = 0.8f;
    float scaleDuration = 0.1f;

    engine::ui::Image& Icon() const { return *_icon; }
    bool IsShownActive() const { return _icon->Object().IsActiveSelf(); }

    void Enable() { SetInteractable(true); }
    void Disable() { SetInteractable(false); }
    void ShowActive(bool animated);
    void ShowInactive();

private:
    void Build() override;
    void Show(bool active);

    engine::Sprite _iconSprite;
    engine::Sprite _activeSprite;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Image> _activeState;
};

} // namespace game
