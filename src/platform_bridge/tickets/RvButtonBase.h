#pragma once

#include "engine/scene/Component.h"
#include "platform_bridge/SDKManager.h"

#include <string>

namespace game {

/// Base of a button whose reward costs a ticket where the player has one and may use it, else a video.
class RvButtonBase : public engine::Component {
public:
    /// Whether a request made now would spend a ticket.
    static bool PaysWithTicket();
    /// For use inside a match: the same rule, without the ticket's flight and the guard against a second tap.
    static void HandleRvAtOnce(engine::Owner owner, AdAnswer onComplete, const std::string& rewardedType);

    /// Calls back once, with whether the reward is earned; a request made while the last is unanswered is
    /// ignored. The routine ends with the answer, but stopping it stops nothing. A ticket whose `owner` is
    /// gone before it lands is refunded.
    ///
    ///     StartRoutine(_rvButton->HandleRvClick(this, [this](bool earned) { ... }, "coin_mfzs"));
    engine::Routine HandleRvClick(engine::Owner owner, AdAnswer onComplete, std::string rewardedType);
    bool IsHandleInProgress() const { return _handleInProgress; }

protected:
    RvButtonBase() = default;

private:
    bool _handleInProgress = false;
};

/// The rule alone, for a screen to keep beside a plain button.
class RvButtonDecorator final : public RvButtonBase {};

} // namespace game
