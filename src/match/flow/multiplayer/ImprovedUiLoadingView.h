#pragma once

#include "match/flow/hud/UILoading.h"

namespace game {

/// A magnifying glass that circles its own middle, and stays upright.
class LookingGlassView final : public ui::Placeable<LookingGlassView> {
    void Build() override;
    void OnUpdate() override;

    engine::Ref<engine::SceneObject> _graphic;
};

/// The loading panel as a lobby: its bar follows the loading in fits and starts, as if players were joining,
/// and it is busy until they all have.
class ImprovedUiLoadingView final : public UILoading {
public:
    void Show() override;
    void UpdateLoading(float percent) override { _targetLoadPercent = percent; }
    void SetProgress(float percent, bool animated);

private:
    void Build() override;
    /// One more dot after the words, or none again after the third, every half second.
    void ShowNextDots();
    engine::Routine AnimateBar();

    float _targetLoadPercent = 0.1f;
    float _currentLoadPercent = 0.1f;
    int _dots = 0;
};

} // namespace game
