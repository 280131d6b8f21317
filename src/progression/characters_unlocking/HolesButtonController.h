#pragma once

#include "progression/characters_unlocking/RankButton.h"

namespace game {

/// The classic home's rank button, in the rank bar's place under the currencies: the medal of the rank
/// being climbed beside its bar. It shows in the home once ranks unlock characters, and hides elsewhere.
class HolesButtonController final : public engine::ui::Placeable<HolesButtonController, RankButton> {
public:
    static constexpr engine::Vec2 SIZE{228, 64};

    static inline engine::Ref<HolesButtonController> Instance;

    using Placeable::Placeable;

    /// Slides in and out beside the screen's left edge.
    void Show() override;
    void Hide() override;
    /// Follows the classic home's own showing and hiding of its widgets.
    void DisplayWithAnimation(bool state);

private:
    void Build() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::SceneObject& FlightTarget() const override { return *_rankIcon; }
    float FlightDelay(float delay) const override;
    void OnRankShown(int rank) override;
    void OnRankUp() override;
    void OnGameStateChange();
    void Slide(float x, engine::Ease ease, std::function<void()> then);

    engine::Ref<engine::ui::Image> _rankIcon;
    engine::Tween _punch;
};

} // namespace game
