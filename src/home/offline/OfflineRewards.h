#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine::ui {
class Label;
}

namespace game {

namespace theme {
class Button;
class Popup;
} // namespace theme

/// Pays XP, on the first home of a run before any match, for the whole hours since the profile was last
/// saved. Its popup offers the amount, and twice the amount for a video. Each showing pays once.
class OfflineRewards final : public engine::Component {
public:
    /// Of the popup going away, in seconds.
    static constexpr float ANIMATION_DURATION = 0.6f;
    static constexpr std::string_view XP_SOURCE = "offline_rewards";

    static inline engine::Ref<OfflineRewards> Instance;
    /// Raised as the popup has gone, so that what waited behind it may show.
    static inline engine::Signal<> Closed;

    /// False when there is none.
    static bool IsShowingNow() { return Instance && Instance->IsShowing(); }

    explicit OfflineRewards(int pointsPerHour = 10) : _pointsPerHour(pointsPerHour) {}

    /// Opens the popup when something is due; called as the home sets up its rank bar.
    void Initialize();
    /// The XP for the hours between `since` and `now`: none for a time in the future.
    static int RewardFor(engine::DateTime since, engine::DateTime now, int pointsPerHour);
    /// Measures from the profile's saved time, and moves that time to now so that no hour is paid twice.
    int CalculateReward();

    void CALLBACK_Double();
    void CALLBACK_Claim();
    bool IsShowing() const { return _showing; }
    int Reward() const { return _reward; }

private:
    void Build() override;
    void Animate();
    void AnimateAway();
    void Deactivate();

    int _pointsPerHour;
    int _reward = 0;
    /// From the opening until the claim: a tap after it, even during the close, pays nothing.
    bool _payable = false;
    bool _showing = false;
    engine::Ref<engine::SceneObject> _canvas;
    engine::Ref<theme::Popup> _popup;
    engine::Ref<engine::ui::Label> _amount;
    engine::Ref<theme::Button> _double;
    engine::Tween _transition;
};

} // namespace game
