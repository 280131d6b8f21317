#include "liveops/seasonal_event/SeasonalEventChristmasGameController.h"

#include "engine/text/Markup.h"
#include "engine/ui/Rect.h"
#include "liveops/seasonal_event/SeasonalEventCollectibleHudView.h"
#include "liveops/seasonal_event/SeasonalEventCollectibleView.h"
#include "liveops/seasonal_event/SeasonalEventObjectiveView.h"
#include "match/flow/hud/HudEvents.h"
#include "match/flow/hud/UIIndicatorManager.h"

namespace game {

using namespace engine;

void SeasonalEventChristmasGameController::AddTo(const HudPlaces& hud) {
    // The floating "+1" of a cane shows its picture.
    InlineSprites::Register("Candy", SeasonalEventCollectibleView::Icon());
    auto& counter = hud.counters.AddChild<SeasonalEventCollectibleHudView>("candyCanes",
                                                                           SeasonalEventCollectibleView::Icon())
                        .At(ui::LEFT);
    auto& objective = hud.hud.AddChild<SeasonalEventObjectiveView>("seasonalObjective");
    hud.indicators.KeepClear(objective.Content());
    hud.hud.Add<SeasonalEventChristmasGameController>(counter);
}

} // namespace game
