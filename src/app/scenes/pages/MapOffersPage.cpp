#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "liveops/common/ActiveOfferStackView.h"
#include "liveops/map_offers/RVForSpecialMapController.h"
#include "liveops/map_offers/RVForSpecialMapV2ButtonView.h"
#include "liveops/map_offers/RVForSpecialMapV2Controller.h"
#include "liveops/map_offers/RVForSpecialMapV2PanelView.h"

namespace game {

using namespace engine;

SceneObject& SideOffersOf(HomePlaces& places) {
    if (!places.sideRight) {
        return places.canvas;
    }
    SceneObject* stack = places.sideRight->Object().FindChild("offerStack");
    ActiveOfferStackView* view = stack ? stack->Get<ActiveOfferStackView>() : nullptr;
    return view ? view->Content().Object() : places.sideRight->Object();
}

/// Both special-map offers' popups over the home, and the second one's side button in the column of side
/// offers. Comes after the offers, whose column it joins.
void AddMapOffers(HomePlaces& places) {
    places.root.AddChild<RVForSpecialMapController>("specialMapOffer");
    auto& panel = places.root.AddChild<RVForSpecialMapV2PanelView>("specialMapOfferV2");
    auto& button = SideOffersOf(places).AddChild<RVForSpecialMapV2ButtonView>("specialMapSlot");
    panel.Object().Add<RVForSpecialMapV2Controller>(panel, button);
}

} // namespace game
