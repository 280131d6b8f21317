#pragma once

#include "ui_toolkit/scrolling/QuibNavigationButton.h"
#include "ui_toolkit/scrolling/QuibSnapScrollRect.h"

namespace game {

/// Ties the tabs that are below its object at creation to the pages of a view, in order.
class QuibNavigationButtonBar : public engine::Component {
public:
    explicit QuibNavigationButtonBar(QuibSnapScrollRect& targetScrollRect)
        : _targetScrollRect(targetScrollRect) {}

    /// Ignored while a page change is under way.
    void ButtonClick(int index);

private:
    void OnCreate() override;
    void Mark(int index, bool snapping);

    engine::Ref<QuibSnapScrollRect> _targetScrollRect;
    std::vector<engine::Ref<QuibNavigationButton>> _buttons;
    bool _snapping = false;
};

} // namespace game
