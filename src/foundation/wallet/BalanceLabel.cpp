/*
 * Draws a currency amount as rich text, with Write as the one place that updates both the text and
 * the remembered number.
 */
#include "foundation/wallet/BalanceLabel.h"

#include "ui_toolkit/theme/Theme.h"

#include <fmt/format.h>

namespace game {

using engine::Tween;

void BalanceLabel::Build() {
    Placeable::Build();
    _label = theme::AddWorldText(Object(), "value", {}, _fontSize).Fill();
}

void BalanceLabel::Write(int balance) {
    _shown = balance;
    _label->SetText(
        fmt::format("<sprite={}>{}", CurrencyTypeExtensions::GetSpiteIconKey(_currency), balance));
}

void BalanceLabel::Show(int balance) {
    _count.Kill();
    Write(balance);
}

void BalanceLabel::CountTo(int balance, float seconds) {
    _count.Kill();
    // Starting from the number on screen lets a new count take over from one cut short without a
    // jump.
    _count = Tween::Value(this, _shown, balance, seconds, [this](int value) { Write(value); });
}

void BalanceLabel::Punch(float growSeconds, float shrinkSeconds) {
    engine::SceneObject& text = _label->Object();
    Tween::KillAll(text);
    // A punch cut short may leave the text enlarged.
    text.SetLocalScale(1);
    engine::Sequence(text)
        .Append(Tween::Scale(text, 1.1f, growSeconds))
        .Append(Tween::Scale(text, 1, shrinkSeconds));
}

} // namespace game
