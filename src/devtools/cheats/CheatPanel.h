#pragma once

#include "ui_toolkit/theme/Theme.h"

namespace game {

/// One row of a debug window: a name, a number, and a minus and a plus button whose actions its owner
/// supplies. Its object is named for the row; the buttons are "minus" and "plus", the number "amount".
class CheatPanel : public ui::Placeable<CheatPanel> {
public:
    using Action = std::function<void()>;

    Action minusAction;
    Action addAction;
    /// Run by the owner when it wants the number read again.
    Action refreshAction;

    void FillIn(std::string n);
    /// A whole number, without decimals.
    void UpdateAmount(double d);
    void MinusCallback();
    void AddCallBack();

    std::string Name() const;
    std::string Amount() const;

private:
    void Build() override;

    engine::Ref<ui::Label> _panelname;
    engine::Ref<ui::Label> _panelAmount;
};

} // namespace game
