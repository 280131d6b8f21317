#pragma once

#include "engine/render/paint/Sprite.h"
#include "progression/characters_unlocking/RankButton.h"

namespace game {

/// The second home's rank button, above the footer's Holes tab: the selected character beside the bar. It
/// is seen only while XP flies to it, and hides again at every change of screen.
class HolesButtonControllerV2 final : public engine::ui::Placeable<HolesButtonControllerV2, RankButton> {
public:
    static constexpr engine::Vec2 SIZE{88, 112};

    static inline engine::Ref<HolesButtonControllerV2> Instance;

    using Placeable::Placeable;

    void Show() override;
    void Hide() override;
    /// The selected character's icon.
    void SetIcon(engine::Sprite icon);

private:
    void Build() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::SceneObject& FlightTarget() const override;
    float FlightDelay(float delay) const override;
    bool TakesFlights() const override;
    void OnRankShown(int rank) override;
    engine::Vec2 InPosition() const;
    engine::Vec2 OutPosition(bool tablet) const;
    /// The bar back in the button, at its own size.
    void ResetBar();
    void Slide(engine::Vec2 to, engine::Ease ease, std::function<void()> then);

    engine::Ref<engine::ui::Image> _skinIcon;
    engine::Vec2 _defaultProgressBarPosition{0};
};

} // namespace game
