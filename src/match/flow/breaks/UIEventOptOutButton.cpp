/*
 * Sets the count of event matches played in a row back to zero and reports that the player opted
 * out.
 */
#include "match/flow/breaks/UIEventOptOutButton.h"

#include "foundation/services/App.h"
#include "host/sdk/Toruvan.h"

namespace game {

void UIEventOptOutButton::OnClick() {
    App::Instance->EventConsecutivePlays = 0;
    Toruvan::TrackCustomEvent("event_game_end_opt_out");
}

} // namespace game
