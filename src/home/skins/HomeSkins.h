#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

#include <string>

namespace game {

class HomeSkinSlot;
class UISkinUnlock;

namespace theme {
class Button;
} // namespace theme

/// The classic home's skins button, and the carousel that it opens: every skin the player may see, what
/// unlocks each, and a button that wears the one in the middle. Once characters have come, they take its
/// place and it hides. It fills its parent; its button goes at the top of `column`, if there is one.
class HomeSkins : public engine::ui::Widget {
public:
    explicit HomeSkins(engine::Ref<engine::ui::Stack> column = {}) : _column(std::move(column)) {}

    void DisplayWithAnimation(bool state);
    void OnSkinHighlighted(int index);
    void CALLBACK_BUTTON_OpenSkins();
    /// Ignored until the opening has finished.
    void CALLBACK_BUTTON_CloseSkins();
    void CALLBACK_BUTTON_SelectSkin();
    /// With the store id of the skin that a video has just unlocked.
    void OnSkinPurchaseComplete(const std::string& id);

    const std::vector<engine::Ref<HomeSkinSlot>>& Slots() const { return _slotList; }

private:
    void Build() override;
    void OnCreate() override;
    void OnStart() override;
    void BuildButton();
    void BuildPopup();
    void BuildActions(engine::SceneObject& body);
    void AddSlots();
    static bool IsGateOpen();

    engine::Ref<engine::ui::Stack> _column;
    engine::Ref<engine::ui::Rect> _buttonTransfrom;
    engine::Ref<engine::SceneObject> _skinsPopupObject;
    engine::Ref<engine::SceneObject> _skinContentTransform;
    engine::Ref<engine::ui::ScrollView> _scrollView;
    engine::Ref<theme::Button> _selectSkinButton;
    engine::Ref<engine::SceneObject> _lockedObject;
    engine::Ref<theme::Button> _unlockSkinButton;
    engine::Ref<engine::SceneObject> _newSkinNotificationObject;
    engine::Ref<UISkinUnlock> _skinUnlock;
    std::vector<engine::Ref<HomeSkinSlot>> _slotList;
    int _currentSelectedSkin = 0;
    engine::Tween _displayTween;
    bool _canClosePopup = false;
};

} // namespace game
