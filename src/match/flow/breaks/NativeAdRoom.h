#pragma once

#include "engine/ui/Rect.h"

namespace game {

/// Puts the middle of `widget` so many units below the screen's top. The native ad grows upward with a taller
/// screen, so only the top 630 units are clear of it on all of them.
inline void PlaceAboveNativeAd(engine::ui::Widget& widget, float fromTop) {
    // Not quite at the top: a tall screen has a little room to spare.
    constexpr engine::Vec2 ANCHOR{0.5f, 0.9f};
    constexpr float ANCHOR_FROM_TOP = 96;
    engine::ui::Rect& rect = widget.GetRect().At(engine::ui::CENTER);
    rect.SetAnchors(ANCHOR, ANCHOR);
    rect.SetAnchoredPosition({0, ANCHOR_FROM_TOP - fromTop});
}

} // namespace game
