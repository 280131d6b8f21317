#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Promise.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace game {

class HoleBellyV2PowerupView;
namespace theme {
class ProgressBar;
}

/// Over the belly's interior: the way out, the fill meter, the row of power-ups that unlock as the belly
/// fills, the camera's fade and a blocker for while a claim is paid.
class HoleBellyV2InteriorScreen final : public engine::ui::Placeable<HoleBellyV2InteriorScreen> {
public:
    /// A third of a full belly, whichever power-up.
    static constexpr float CLAIM_COST = 0.33333334f;

    engine::Signal<HoleBellyV2PowerupView&, float> Claim;
    engine::Signal<> Exit;

    void Initialize();
    void SetInteriorPanelEnabled(bool on);
    void SetFade(float fadeAmount);
    /// Button i of n (from 1) is enabled at a fill of i / n.
    engine::Promise SetProgress(float progress);
    void SetBlockerEnabled(bool on);

    const std::vector<engine::Ref<HoleBellyV2PowerupView>>& PowerupViews() const { return _powerupViews; }

private:
    void Build() override;
    void OnCreate() override { Initialize(); }
    void BuildPanel();

    engine::Ref<engine::ui::Image> _fadeImage;
    engine::Ref<engine::ui::Rect> _interiorPanel;
    engine::Ref<engine::ui::Image> _blocker;
    engine::Ref<theme::ProgressBar> _meter;
    std::vector<engine::Ref<HoleBellyV2PowerupView>> _powerupViews;
    bool _isInitialized = false;
};

} // namespace game
