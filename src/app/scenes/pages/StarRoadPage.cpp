#include "app/scenes/pages/Pages.h"
#include "engine/scene/SceneObject.h"
#include "home/HomeManager.h"
#include "home/play/HomePlay.h"
#include "home/ports/HomeNavigationPort.h"
#include "home/stage/HomeStage.h"
#include "progression/star_road/CrownsController.h"
#include "progression/star_road/StarRoadHomeButtonController.h"
#include "progression/star_road/StarRoadScreenController.h"

namespace game {
namespace {

/// The home's navigation opens the road by itself once a step was reached, and otherwise refreshes its
/// button.
class StarRoadNavigation final : public HomeNavigationPort {
public:
    bool StarRoadNeedsShowing() const override {
        return CrownsController::Instance && CrownsController::Instance->NeedToBeShown();
    }
    void ShowStarRoad() override {
        if (StarRoadScreenController::Instance) {
            StarRoadScreenController::Instance->Show(true);
        }
    }
    void RefreshStarRoadButton() override {
        if (StarRoadHomeButtonController::Instance) {
            StarRoadHomeButtonController::Instance->Refresh();
        }
    }
};

} // namespace

void AddStarRoad(HomePlaces& places) {
    places.root.AddChild<StarRoadScreenController>("starRoadScreen");
    if (engine::ui::Rect* slot = places.home.references.play->RoadSlot()) {
        slot->Object().AddChild<StarRoadHomeButtonController>("starRoadButton");
        if (auto* stage = places.root.GetInChildren<HomeStage>(engine::Search::All)) {
            stage->KeepClearOf(*slot);
        }
    }
    HomeNavigationPort::Connect<StarRoadNavigation>();
}

} // namespace game
