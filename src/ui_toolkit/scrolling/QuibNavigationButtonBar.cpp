/*
 * Keeps tabs and pages in step: a tap only asks the scroll view for a page, and the view's signals
 * decide which tab looks active.
 */
#include "ui_toolkit/scrolling/QuibNavigationButtonBar.h"

#include "engine/core/Collections.h"

namespace game {

using namespace engine;

void QuibNavigationButtonBar::OnCreate() {
    for (QuibNavigationButton* button : Object().GetAllInChildren<QuibNavigationButton>(Search::All)) {
        // The index is the count before this button is added, so the first one found gets 0.
        button->Clicked.Connect(this, [this, index = CountOf(_buttons)] { ButtonClick(index); });
        _buttons.emplace_back(button);
    }
    _targetScrollRect->SnapStart.Connect(this, [this](int, int next) { Mark(next, true); });
    _targetScrollRect->Settled.Connect(this, [this](int index) { Mark(index, false); });
}

void QuibNavigationButtonBar::Mark(int index, bool snapping) {
    _snapping = snapping;
    for (int i = 0; i < CountOf(_buttons); ++i) {
        QuibNavigationButton* button = _buttons[i].Get();
        // Tabs already in the right state are skipped, so the Settled after a SnapStart does not
        // restart the scale tween.
        if (button && button->IsShownActive() != (i == index)) {
            i == index ? button->ShowActive(true) : button->ShowInactive();
        }
    }
}

void QuibNavigationButtonBar::ButtonClick(int index) {
    if (!_snapping) {
        _targetScrollRect->SetItemIndex(index);
    }
}

} // namespace game
