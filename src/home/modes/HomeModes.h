#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/ScrollView.h"

namespace game {

class HomeModeSlot;

/// The classic home's modes button, and the carousel that it opens. It fills its parent.
class HomeModes : public engine::ui::Widget {
public:
    void DisplayWithAnimation(bool state);

    void CALLBACK_BUTTON_OpenGameModes();
    /// Ignored while the popup is opening or closing.
    void CALLBACK_BUTTON_CloseGameModes();
    void CALLBACK_BUTTON_SelectMode(HomeModeSlot& slot);
    void OnModeHighlighted(int index);

private:
    void Build() override;
    void OnCreate() override;
    void OnStart() override;

    void BuildButton();
    void BuildPopup();
    /// Marks and zooms the current mode's slot, which it returns; none when that mode is not on offer.
    HomeModeSlot* ShowCurrentMode();

    engine::Ref<engine::ui::Rect> _buttonTransfrom;
    engine::Ref<engine::SceneObject> _modePopupObject;
    engine::Ref<engine::SceneObject> _skinContentTransform;
    engine::Ref<engine::ui::ScrollView> _scrollView;
    std::vector<engine::Ref<HomeModeSlot>> _slotList;
    engine::Tween _displayTween;
    bool _canClosePopup = false;
};

} // namespace game
