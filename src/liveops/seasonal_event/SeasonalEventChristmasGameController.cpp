/*
 * Sets up the event's part of a match's HUD: it registers the cane's picture for use inside texts,
 * then adds the counter, the objective banner and the controller itself.
 */
#include "liveops/seasonal_event/SeasonalEventChristmasGameController.h"

#include "engine/text/Markup.h"
#include "engine/ui/Rect.h"
#include "liveops/seasonal_event/SeasonalEventCollectibleHudView.h"
#include "liveops/seasonal_event/SeasonalEventCollectibleView.h"
#include "liveops/seasonal_event/SeasonalEventObjectiveView.h"
#include "match/flow/hud/HudEvents.h"

namespace game {

using namespace engine;

void SeasonalEventChristmasGameController::AddTo(const HudPlaces& hud) {
    // The floating "+1" of a cane shows its picture.
    InlineSprites::Register("Candy", SeasonalEventCollectibleView::Icon());
    auto& counter =
        hud.counters
            .AddChild<SeasonalEventCollectibleHudView>("candyCanes", SeasonalEventCollectibleView::Icon())
            .At(ui::LEFT);
    hud.counters.AddChild<SeasonalEventObjectiveView>("seasonalObjective", &hud.countdown).At(ui::LEFT);
    // After the counter, because the controller is constructed with it; the countdown is the same
    // one that the banner gets.
    hud.hud.Add<SeasonalEventChristmasGameController>(counter, &hud.countdown);
}

} // namespace game
