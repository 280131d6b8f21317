#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "foundation/services/PowerUpType.h"

#include <vector>

namespace game {

class RvButtonDecorator;
class TierView;

/// The screen inside the belly: its tiers light up one after another as far as the belly is full, and a lit
/// one starts the next match with its power-up for a video. Back flies the camera home.
class BellyUI : public engine::Component {
public:
    static constexpr int TIERS = 4;
    static constexpr std::string_view VIDEO_PLACEMENT = "level_fail_mfzs";

    static inline engine::Ref<BellyUI> Instance;

    void Show(float bellyFill);
    void Hide();
    bool IsShowing() const;
    engine::Routine DelayShowTier(int i);
    /// The home's belly button.
    void BUTTON_CALLBACK_BellyButton();
    void BUTTON_CALLBACK_BackButton();
    /// As the back button does, also while the camera is still on its way in.
    void Leave();
    void DelayShowMainUi();
    /// A failed video leaves the belly as it was.
    void AwardPowerUp(PowerUpType type);

    std::vector<engine::Ref<TierView>> tiers;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<RvButtonDecorator> rvProcessor;

private:
    void Build() override;
    void OnCreate() override;
    void BuildTiers(engine::SceneObject& card);
    void BuildButtons(engine::SceneObject& card);
    static void OnVideo(bool earned, PowerUpType type);
};

} // namespace game
