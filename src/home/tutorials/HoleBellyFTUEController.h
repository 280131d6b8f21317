#pragma once

#include "home/tutorials/TutorialOverlay.h"

namespace game {

/// Introduces the hole's belly once per install, when the belly says it is due: an overlay with a hand on the
/// belly, closed by its own button.
class HoleBellyFTUEController : public engine::ui::Widget {
public:
    static constexpr std::string_view HOLE_BELLY_FTUE_SHOWN_KEY =
        "Kavrin.Optimization.HoleBellyImprovements.HoleBellyFTUEShown";

    static bool HasBeenShown();
    static void SetHasBeenShown(bool shown);

    bool IsShowing() const;
    void Show();
    void Hide();

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckAndShow();

    engine::Ref<engine::SceneObject> _overlay;
    TutorialHighlight _highlight;
};

} // namespace game
