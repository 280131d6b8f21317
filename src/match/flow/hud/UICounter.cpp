/*
 * Shows a localized count beside an icon.
 */
#include "match/flow/hud/UICounter.h"

#include "foundation/localization/LocalizationManager.h"

namespace game {

using namespace engine;

void UICounter::Build() {
    Sized(136, 46);
    _counter = Object().AddChild<theme::Counter>("pill", std::move(_icon), "").Fill();
    _counter->Icon().Sized(42);
    _counter->TextLabel().Font(20).Fill({44, 0, 12, 0});
}

void UICounter::SetCount(int count) {
    // Stores the new count and compares it with the old. The first call finds none and doesn't
    // hop; 0 to 1 hops, 1 to 1 doesn't.
    if (std::exchange(_count, count).value_or(count) != count) {
        Tween::Scale(_counter->Icon(), 1, 0.35f).From(1.6f).Eased(Ease::OutBack);
    }
    _counter->SetText(Tr(_countLocalizationLabel, count));
}

} // namespace game
