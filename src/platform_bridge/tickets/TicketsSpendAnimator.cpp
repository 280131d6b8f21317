/*
 * Plays one ticket flight at a time and answers everyone who waits for it. Launch queues a
 * callback, the routine moves the ticket along the anchors, and landing, a pause, switching off
 * and quitting all finish in End, which tidies up and empties the queue.
 */
#include "platform_bridge/tickets/TicketsSpendAnimator.h"

#include "foundation/sound/SoundManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float TICKET_SIZE = 200;
constexpr float DIMMED = 0.6f;
constexpr Ease FLIGHT_EASE = Ease::InOutExpo;

} // namespace

void TicketsSpendAnimator::Build() {
    Object().Add<ui::Canvas>(theme::EFFECT_ORDER);
    _anchors = {Object().AddChild<ui::Rect>("start").Sized(0).At(ui::LEFT, {-TICKET_SIZE, -240}).Object(),
                Object().AddChild<ui::Rect>("middle").Sized(0).At(ui::CENTER).Object(),
                Object().AddChild<ui::Rect>("end").Sized(0).At(ui::RIGHT, {TICKET_SIZE, 240}).Object()};
    _overlay = theme::AddDim(Object(), "overlay").Hidden();
    _ticketImg = Object().AddChild<ui::Image>("ticket", theme::TicketIcon()).Sized(TICKET_SIZE).Hidden();
}

void TicketsSpendAnimator::OnCreate() {
    Object().KeepAcrossScenes();
}

void TicketsSpendAnimator::Launch(std::function<void(bool)> onEnd) {
    _waiting.push_back(std::move(onEnd));
    // Only the first in the queue starts the routine; a second makes the size 2 and shares that
    // flight's ending.
    if (_waiting.size() == 1) {
        StartRoutine(AnimateSpend());
    }
}

void TicketsSpendAnimator::OnUpdate() {
    // The flight runs on game time: a pause would leave the overlay in front of whatever could end it.
    if (!_waiting.empty() && Time::Scale() == 0) {
        End(true);
    }
}

Routine TicketsSpendAnimator::AnimateSpend() {
    SceneObject& ticket = _ticketImg->Object();
    ticket.SetPose(_anchors[0]->Position(), NO_ROTATION);
    ticket.SetActive(true);
    _overlay->SetVisible(true);

    ui::TweenAlpha(*_overlay, DIMMED, 0.5f).From(0).Eased(FLIGHT_EASE);
    co_await Tween::Move(ticket, _anchors[1]->Position(), 0.5f).Eased(FLIGHT_EASE);
    SoundManager::PlaySound("collect_gem");
    co_await Seconds(0.1f);
    // Not awaited: the fade would take 0.5 s, but the move beside it ends after 0.4 s and End then
    // kills the fade.
    ui::TweenAlpha(*_overlay, 0, 0.5f).Eased(FLIGHT_EASE);
    co_await Tween::Move(ticket, _anchors[2]->Position(), 0.4f).Eased(FLIGHT_EASE);
    End(true);
}

void TicketsSpendAnimator::End(bool landed) {
    // Without this, a flight cut short would play on and reach End again.
    StopAllRoutines();
    Tween::KillAll(*_overlay);
    Tween::KillAll(_ticketImg->Object());
    _overlay->SetVisible(false);
    _ticketImg->SetVisible(false);
    // The queue is emptied before the calls, so a callback that launches again starts a new flight
    // instead of growing the list being walked.
    for (const auto& onEnd : std::exchange(_waiting, {})) {
        onEnd(landed);
    }
}

} // namespace game
