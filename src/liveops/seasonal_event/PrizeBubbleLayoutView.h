#pragma once

#include "engine/ui/Widget.h"

#include <vector>

namespace game {

class SeasonalEventPrizeBubbleView;

/// The five milestones' bubbles, one above the other down its whole height, shrunk together when they do not
/// fit. The first is the top one.
class PrizeBubbleLayoutView final : public engine::ui::Placeable<PrizeBubbleLayoutView> {
public:
    static constexpr int BUBBLES = 5;

    /// Once.
    void Initialize();
    const std::vector<engine::Ref<SeasonalEventPrizeBubbleView>>& GetBubbles() const { return _bubbles; }
    /// From the bottom bubble up.
    void PlayAppearAnimation();
    float ScaleFactor() const { return _scaleFactor; }

private:
    void OnLateUpdate() override;
    void Layout();

    std::vector<engine::Ref<SeasonalEventPrizeBubbleView>> _bubbles;
    float _scaleFactor = 1;
    float _lastContainerHeight = -1;
    bool _isInitialized = false;
};

} // namespace game
