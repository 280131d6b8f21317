#pragma once

#include "liveops/seasonal_event/HudCurrencyView.h"

namespace game {

/// The match's cane counter: each new count pops in, the icon bouncing down from large and the number
/// landing a moment after it, instead of counting up.
class SeasonalEventCollectibleHudView final : public HudCurrencyView {
public:
    using HudCurrencyView::HudCurrencyView;

    void SetValueAnimated(int value) override;

private:
    /// Once, before the first pop: the scales that each pop returns to.
    void CaptureStartScales();

    engine::Vec3 _iconStartScale{1};
    engine::Vec3 _textStartScale{1};
    bool _isInitialized = false;
};

} // namespace game
