#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Routine.h"
#include "engine/ui/Widget.h"

namespace game {

namespace theme {
class Popup;
}

/// Introduces tickets once per install, after a number of games: it either gives a first ticket, which flies
/// to the balance, or closes into the store. Other home popups keep out of its way while it is showing.
class TicketsTutorialController : public engine::ui::Widget {
public:
    static constexpr std::string_view TUTORIAL_SHOWN_PREF = "Tickets.TutorialShown";

    static inline engine::Ref<TicketsTutorialController> Instance;
    /// Raised as it closes, either way.
    static inline engine::Signal<> Closed;

    /// False when there is none in this home.
    static bool IsShowingNow() { return Instance && Instance->IsShowing; }

    /// From the moment it is scheduled until it is closed.
    bool IsShowing = false;

    void CB_Close();
    void CB_CloseWithTicketReward();

private:
    void Build() override;
    void OnCreate() override;
    void OnDestroy() override;

    engine::Routine Open();
    engine::Routine GiveTicket();
    void Finish();

    engine::Ref<theme::Popup> _popup;
    engine::Ref<engine::SceneObject> _restingTicket;
    engine::Ref<engine::SceneObject> _ticket;
    engine::Ref<engine::SceneObject> _ticketAnimCenter;
    engine::Ref<engine::SceneObject> _ticketAnimTarget;
    engine::Ref<engine::SceneObject> _btnClose;
    engine::Ref<engine::SceneObject> _btnCloseWithTicketReward;
    bool _ticketClaimed = false;
};

} // namespace game
