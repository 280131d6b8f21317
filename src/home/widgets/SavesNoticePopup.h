#pragma once

#include "engine/ui/Widget.h"

namespace game {

namespace theme {
class Popup;
}

/// Tells the player, on the first home of a run, what was wrong with the saves as they were read: what was
/// kept aside, and where. Nothing shows when the saves were sound.
class SavesNoticePopup : public engine::ui::Widget {
public:
    void CALLBACK_BUTTON_Close();

private:
    void Build() override;

    engine::Ref<theme::Popup> _popup;
};

} // namespace game
