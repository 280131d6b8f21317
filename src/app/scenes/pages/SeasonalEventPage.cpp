#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "liveops/seasonal_event/SeasonalEventButtonView.h"
#include "liveops/seasonal_event/SeasonalEventController.h"
#include "liveops/seasonal_event/SeasonalEventPanelView.h"
#include "match/core/skins/SkinManager.h"

namespace game {

namespace {

std::vector<SkinParameters> ChristmasSkins() {
    std::vector<SkinParameters> skins;
    if (const SkinManager* manager = SkinManager::Instance.Get()) {
        std::ranges::copy_if(manager->Skins, std::back_inserter(skins), [](const SkinParameters& skin) {
            return skin.eventName == SkinEvent::Christmas;
        });
    }
    return skins;
}

} // namespace

/// The Christmas event's panel over the home, with its controller, and its side button last in the column of
/// side offers.
void AddSeasonalEvent(HomePlaces& places) {
    auto& panel = places.root.AddChild<SeasonalEventChristmasPanelView>("seasonalEvent");
    auto& button = SideOffersOf(places).AddChild<SeasonalEventButtonView>("seasonalEventSlot");
    panel.Object().Add<SeasonalEventChristmasController>(SeasonalEventController::Setup{
        .panel = panel,
        .button = button,
        .mapId = std::string(SeasonalEventChristmasController::MAP_ID),
        .skins = ChristmasSkins(),
    });
}

} // namespace game
