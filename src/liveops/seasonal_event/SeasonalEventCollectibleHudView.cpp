/*
 * Replaces the base's counting with a pop, in which the icon and the number are set large and
 * tweened back to their captured scales.
 */
#include "liveops/seasonal_event/SeasonalEventCollectibleHudView.h"

#include "engine/ui/WidgetTweens.h"

namespace game {

using namespace engine;

namespace {

constexpr float POP_SCALE = 1.7f;
constexpr float ICON_SECONDS = 0.5f;
constexpr float TEXT_DELAY = 0.15f;
constexpr float TEXT_SECONDS = 0.4f;

} // namespace

// Reading the scales again in mid-pop would take an enlarged one for the resting one.
void SeasonalEventCollectibleHudView::CaptureStartScales() {
    if (!std::exchange(_isInitialized, true)) {
        _iconStartScale = Icon().Object().LocalScale();
        _textStartScale = CurrencyText().Object().LocalScale();
    }
}

void SeasonalEventCollectibleHudView::SetValueAnimated(int value) {
    CaptureStartScales();
    ui::Image& icon = Icon();
    ui::Label& text = CurrencyText();
    // Ends a pop still running, whose sequence could otherwise write its older number over the new
    // one.
    for (Owner target : {Owner(icon.Object()), Owner(icon), Owner(text.Object()), Owner(this)}) {
        Tween::KillAll(target);
    }
    icon.Object().SetLocalScale(_iconStartScale * POP_SCALE);
    icon.SetAlpha(0);
    Tween::Scale(icon.Object(), _iconStartScale, ICON_SECONDS).Eased(Ease::OutBounce);
    ui::TweenAlpha(icon, 1, ICON_SECONDS);
    // The number changes at 0.15 s and lands at 0.55 s, just after the icon's 0.5 s.
    Sequence(this)
        .AppendInterval(TEXT_DELAY)
        .AppendCallback([this, value, &text] {
            text.Object().SetLocalScale(_textStartScale * POP_SCALE);
            ShowValue(value);
        })
        .Append(Tween::Scale(text.Object(), _textStartScale, TEXT_SECONDS).Eased(Ease::OutBounce));
}

} // namespace game
