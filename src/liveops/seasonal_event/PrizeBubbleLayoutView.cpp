/*
 * Builds the column of milestone bubbles once and spaces them down the container. After that, late
 * update compares the container's height with the one last laid out and repeats the placement when
 * it differs.
 */
#include "liveops/seasonal_event/PrizeBubbleLayoutView.h"

#include "liveops/seasonal_event/SeasonalEventPrizeBubbleView.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

constexpr float APPEAR_STAGGER = 0.04f;

} // namespace

void PrizeBubbleLayoutView::Initialize() {
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    for (int k = 0; k < BUBBLES; ++k) {
        // Named by milestone, counted from 1 at the bottom.
        auto& bubble =
            Object().AddChild<SeasonalEventPrizeBubbleView>(fmt::format("milestone{}", BUBBLES - k));
        bubble.At(ui::TOP);
        _bubbles.emplace_back(bubble);
    }
    Layout();
}

void PrizeBubbleLayoutView::Layout() {
    const float h = SeasonalEventPrizeBubbleView::SIZE.y;
    const float height = GetRect().Height();
    _scaleFactor = std::clamp(height / (BUBBLES * h), 0.0f, 1.0f);
    // For bubbles 100 high, a container of 600 keeps scale 1 and leaves gaps of (600 - 500) / 5 =
    // 20, the last one below the bottom bubble; a container of 400 gives scale 0.8 and no gap.
    const float gap = (height - BUBBLES * h * _scaleFactor) / BUBBLES;
    for (std::size_t k = 0; k < _bubbles.size(); ++k) {
        _bubbles[k]->Object().SetLocalScale(_scaleFactor);
        _bubbles[k]->GetRect().SetPivot(ui::TOP);
        _bubbles[k]->GetRect().SetAnchoredPosition({0, -static_cast<float>(k) * (gap + h * _scaleFactor)});
    }
    _lastContainerHeight = height;
}

void PrizeBubbleLayoutView::OnLateUpdate() {
    if (_isInitialized && std::abs(GetRect().Height() - _lastContainerHeight) > 1e-5f) {
        Layout();
    }
}

void PrizeBubbleLayoutView::PlayAppearAnimation() {
    float delay = 0;
    // Backwards, since the list starts at the top: the bottom bubble starts at 0 s, the top one at
    // 0.16 s.
    for (auto bubble = _bubbles.rbegin(); bubble != _bubbles.rend(); ++bubble) {
        (*bubble)->PlayAppearAnimation(delay);
        delay += APPEAR_STAGGER;
    }
}

} // namespace game
