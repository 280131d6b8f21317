/*
 * Settles a reward request with a ticket where the config allows it and one is held, else with a
 * video. The guarded path copies owner, callback and release into a Request, which the flight or
 * the video keeps, so an answer can still arrive after the routine has stopped. The routine itself
 * only waits for the flag to clear.
 */
#include "platform_bridge/tickets/RvButtonBase.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/config/Configs.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "platform_bridge/tickets/TicketsSpendAnimator.h"

namespace game {

namespace {

constexpr Currency_Data ONE_TICKET{1, CurrencyType::Tickets};

// Takes the ticket before any flight starts, so a cut flight has to give it back.
void SpendTicket(const std::string& rewardedType) {
    CurrencyV2Controller::RemoveCurrency(ONE_TICKET, "rv." + rewardedType);
    SDKManager::VideoSettled.Fire(rewardedType, VideoResult::Ticket);
}

/// Calls back exactly once, with false when the flight is cut short.
void FlyTicket(std::function<void(bool)> onEnd) {
    auto* animator = engine::World::Find<TicketsSpendAnimator>();
    // Without a running animator or a moving game clock no flight can play, and the ticket counts
    // as landed at once.
    if (animator && animator->IsRunning() && engine::Time::Scale() != 0) {
        animator->Launch(std::move(onEnd));
    } else {
        onEnd(true);
    }
}

/// One request, which may outlive both its button and its owner.
struct Request {
    engine::Owner owner;
    AdAnswer onComplete;
    std::function<void()> releaseButton;

    void Answer(bool earned) const {
        try {
            if (owner.IsAlive()) {
                onComplete(earned);
            }
        } catch (const std::exception& error) {
            engine::Log::Error("A reward failed: {}", error.what());
        }
        // Stands outside the try, so the button is freed even when the owner is gone or its
        // callback threw.
        releaseButton();
    }
};

void PayWithTicket(const Request& request, const std::string& rewardedType) {
    SpendTicket(rewardedType);
    FlyTicket([request, rewardedType](bool landed) {
        if (landed && request.owner.IsAlive()) {
            request.Answer(true);
        } else {
            // Returns the one ticket that SpendTicket took, under the same "rv." label.
            CurrencyV2Controller::AddReward(ONE_TICKET, "rv." + rewardedType);
            request.releaseButton();
        }
    });
}

void PayWithVideo(const Request& request, const std::string& rewardedType) {
    try {
        SDKManager::ShowVideo(rewardedType, engine::World::PersistentScene(),
                              [request](bool watched) { request.Answer(watched); });
    } catch (const std::exception& error) {
        engine::Log::Error("A video could not be started: {}", error.what());
        request.Answer(false);
    }
}

} // namespace

bool RvButtonBase::PaysWithTicket() {
    return Configs().ticketsConfig.UsageAllowed() && CurrencyV2Controller::Tickets() >= 1;
}

void RvButtonBase::HandleRvAtOnce(engine::Owner owner, AdAnswer onComplete, const std::string& rewardedType) {
    if (PaysWithTicket()) {
        SpendTicket(rewardedType);
        onComplete(true);
    } else {
        SDKManager::ShowVideo(rewardedType, owner, std::move(onComplete));
    }
}

engine::Routine RvButtonBase::HandleRvClick(engine::Owner owner, AdAnswer onComplete,
                                            std::string rewardedType) {
    // Tests and sets the flag in one step; a second tap leaves before it can spend anything.
    if (std::exchange(_handleInProgress, true)) {
        co_return;
    }
    // The button may be destroyed between frames, so the loop tests this reference before it reads
    // the flag.
    const engine::Ref<RvButtonBase> self(this);
    const auto release = engine::Guarded(this, [this] { _handleInProgress = false; });
    const Request request{owner, std::move(onComplete), release};
    (PaysWithTicket() ? PayWithTicket : PayWithVideo)(request, rewardedType);
    // An answer given at once, such as a ticket without a flight, has already cleared the flag,
    // and no frame is waited.
    while (self && self->_handleInProgress) {
        co_await engine::NextFrame();
    }
}

} // namespace game
