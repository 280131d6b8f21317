/*
 * Runs the tickets tutorial from its due check to its close. OnCreate decides once whether to
 * start Open, which waits for the home and then offers one of two buttons: claiming leads through
 * GiveTicket, the other through CB_Close to the store. Both ways mark the tutorial done and end in
 * Finish, which clears IsShowing before it fires Closed, so that listeners asking IsShowingNow
 * find the way free.
 */
#include "home/tutorials/TicketsTutorialController.h"

#include "engine/motion/Tween.h"
#include "engine/storage/Preferences.h"
#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "home/ports/TutorialPorts.h"
#include "home/tutorials/OneTimeTutorial.h"
#include "home/windows/WindowsController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// Over the home's side buttons and its other popups' dim.
constexpr int TUTORIAL_ORDER = theme::POPUP_ORDER + 5;
/// The ticket as it rests on the card, in units; it grows fourfold in the middle of the screen.
constexpr float TICKET_SIZE = 96;

const TicketsConfig& Tickets() {
    return Configs().ticketsConfig;
}

bool TutorialDone() {
    return Preferences::GetInt(TicketsTutorialController::TUTORIAL_SHOWN_PREF) == 1;
}

void MarkDone() {
    Preferences::SetInt(TicketsTutorialController::TUTORIAL_SHOWN_PREF, 1);
    Preferences::Save();
}

// The game count is inclusive: with ShowTutorialAfterGameCount at 3, a count of 3 is due and 2 is
// not.
bool IsDue() {
    return Tickets().UsageAllowed() && Tickets().TutorialEnabled && !TutorialDone() &&
           ServiceLocator::GetGameCount() >= Tickets().ShowTutorialAfterGameCount;
}

} // namespace

void TicketsTutorialController::Build() {
    Object().Add<ui::Canvas>(TUTORIAL_ORDER);
    _popup = theme::AddPopup(*this, "popup", Tr("TXT_TICKETS_TUTORIAL_TITLE"), theme::PURPLE);
    ui::Stack& card = _popup->Card();
    ui::Rect& stage = theme::AddRect(card, "stage").Tall(150);
    _restingTicket =
        stage.Object().AddChild<ui::Image>("restingTicket", theme::TicketIcon()).Sized(TICKET_SIZE).Object();
    theme::AddParagraph(card, "text", Tr("TXT_TICKETS_TUTORIAL_TEXT"));
    _btnCloseWithTicketReward = theme::AddButton(card, "claim", Tr("TXT_TICKETS_TUTORIAL_CLAIM"))
                                    .WithIcon(theme::TicketIcon())
                                    .OnTap(this, &TicketsTutorialController::CB_CloseWithTicketReward)
                                    .Object();
    _btnClose = theme::AddButton(card, "close", Tr("TXT_TICKETS_TUTORIAL_STORE"), theme::BLUE)
                    .OnTap(this, &TicketsTutorialController::CB_Close)
                    .Object();
    _ticketAnimCenter = Object().AddChild<ui::Rect>("ticketCenter").Sized(0).At(ui::CENTER).Object();
    // Where the balances sit, on the top bar's right.
    _ticketAnimTarget =
        Object().AddChild<ui::Rect>("ticketTarget").Sized(0).At(ui::TOP_RIGHT, {-60, -40}).Object();
    // Above the card: a copy of the card's picture that flies over everything.
    _ticket =
        Object().AddChild<ui::Image>("ticket", theme::TicketIcon()).Sized(TICKET_SIZE).Hidden().Object();
}

void TicketsTutorialController::OnCreate() {
    Instance = this;
    _popup->SetVisible(false);
    // Leaves without marking it done, so the tutorial can still be due when the controller is next
    // created.
    if (EndlessModeTutorialPort::Get().IsShowing()) {
        return;
    }
    // A balance above zero settles it for good: it is marked done unseen, even if the tutorial is
    // switched off or the game count is still too low.
    if (!TutorialDone() && CurrencyV2Controller::Tickets() > 0) {
        MarkDone();
        return;
    }
    if (IsDue()) {
        StartRoutine(Open());
    }
}

void TicketsTutorialController::OnDestroy() {
    // Clears only its own registration, since a newer controller may already have taken the place.
    if (Instance.Get() == this) {
        Instance = {};
    }
}

Routine TicketsTutorialController::Open() {
    // Set before the first wait, so that the one-time tutorials hold back while this one is still
    // waiting for the home.
    IsShowing = true;
    co_await Seconds(0.2f);
    // A rank-up or the hours away only delay the opening; they do not cancel it.
    co_await Until(IsHomeInFront);
    const bool reward = Tickets().RewardTicketOnTutorial;
    // Exactly one of the two buttons is active, so the config alone picks the way out.
    _btnCloseWithTicketReward->SetActive(reward);
    _btnClose->SetActive(!reward);
    _popup->OpenGuarded();
}

void TicketsTutorialController::CB_CloseWithTicketReward() {
    // The exchange returns the old value: the first tap gets false and goes on, any later one gets
    // true and stops. Nothing resets the flag, so one controller gives at most one ticket.
    if (std::exchange(_ticketClaimed, true)) {
        return;
    }
    StartRoutine(GiveTicket());
}

Routine TicketsTutorialController::GiveTicket() {
    SceneObject& ticket = *_ticket;
    // Starts exactly over the card's picture, so that the copy seems to lift off it.
    ticket.SetPose(_restingTicket->Position(), NO_ROTATION);
    ticket.SetActive(true);
    _btnCloseWithTicketReward->Get<ui::Button>()->SetInteractable(false);
    // The timeline in seconds: 0 to 0.5 moves to the centre while growing to 4, 0.5 to 1.3 is the
    // pause, filled by the inserted shake, and 1.3 to 2.3 flies to the balance, shrinking to half
    // size by 1.8. The copy is hidden at 2.3, and only then is the reward added.
    co_await Sequence(this)
        .Append(Tween::Move(ticket, _ticketAnimCenter->Position(), 0.5f))
        .Join(Tween::Scale(ticket, 4, 0.5f))
        .AppendInterval(0.8f)
        .Insert(0.5f, Tween::PunchRotation(ticket, {0, 0, 20}, 0.8f, 5, 1))
        .Append(Tween::Move(ticket, _ticketAnimTarget->Position(), 1))
        .Join(Tween::Scale(ticket, 0.5f, 0.5f))
        .AppendCallback([&ticket] { ticket.SetActive(false); });
    CurrencyV2Controller::AddReward({1, CurrencyType::Tickets}, "tickets_tutorial");
    co_await Seconds(1);
    MarkDone();
    co_await Seconds(0.5f);
    Finish();
}

void TicketsTutorialController::CB_Close() {
    // Finish clears IsShowing, so a second tap cannot open the store again.
    if (!IsShowing) {
        return;
    }
    MarkDone();
    Finish();
    WindowsController::OpenStore(GameState::Home);
}

void TicketsTutorialController::Finish() {
    _popup->Close();
    IsShowing = false;
    Closed.Fire();
}

} // namespace game
