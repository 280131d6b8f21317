#pragma once

#include "home/tutorials/OneTimeTutorial.h"

namespace game {

/// Introduces the hole's belly once per install, when the belly says it is due: an overlay with a hand on the
/// belly, closed by its own button.
class HoleBellyFTUEController : public OneTimeTutorial {
public:
    static constexpr std::string_view HOLE_BELLY_FTUE_SHOWN_KEY =
        "Kavrin.Optimization.HoleBellyImprovements.HoleBellyFTUEShown";

    /// The belly marks the overlay due at its own start, which may come after this one's check.
    static inline engine::Ref<HoleBellyFTUEController> Instance;

    HoleBellyFTUEController() : OneTimeTutorial(HOLE_BELLY_FTUE_SHOWN_KEY) {}

    static bool HasBeenShown() { return ReadShown(HOLE_BELLY_FTUE_SHOWN_KEY); }
    static void SetHasBeenShown(bool shown) { WriteShown(HOLE_BELLY_FTUE_SHOWN_KEY, shown); }

    void Show() override;
    /// Either way out: the belly's own button or the close. The game state is left to the way out.
    void Hide() override;
    /// The overlay's close, which opens the belly.
    void CB_Close();

private:
    void Build() override;
    bool IsDue() const override;
};

} // namespace game
