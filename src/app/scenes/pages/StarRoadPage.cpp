#include "app/scenes/pages/Pages.h"
#include "engine/scene/SceneObject.h"
#include "home/HomeManager.h"
#include "home/play/HomePlay.h"
#include "home/stage/HomeStage.h"
#include "progression/star_road/StarRoadController.h"
#include "progression/star_road/StarRoadHomeButtonController.h"
#include "progression/star_road/StarRoadScreenController.h"

namespace game {

/// The road over the whole home, and its button between the diorama and Play, which the diorama keeps clear
/// of.
void AddStarRoad(HomePlaces& places) {
    places.root.AddChild<StarRoadScreenController>("starRoadScreen").Object().Add<StarRoadController>();
    if (engine::ui::Rect* slot = places.home.references.play->RoadSlot()) {
        slot->Object().AddChild<StarRoadHomeButtonController>("starRoadButton");
        if (auto* stage = places.root.GetInChildren<HomeStage>(engine::Search::All)) {
            stage->KeepClearOf(*slot);
        }
    }
}

} // namespace game
