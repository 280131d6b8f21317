#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "home/HomeManager.h"
#include "home/play/HomePlay.h"
#include "liveops/common/ActiveOfferStackController.h"
#include "progression/offers/SpecialOfferV2ButtonController.h"
#include "progression/offers/SpecialOfferV2Controller.h"
#include "progression/offers/SpecialOfferV3ButtonController.h"
#include "progression/offers/SpecialOfferV3Controller.h"

namespace game {

using namespace engine;

namespace {

/// Kept clear between the lowest side button and Play.
constexpr float ABOVE_PLAY = 16;

/// The right column reaches down to a little above Play, so that the offers' column, last in it, has the
/// room that the buttons above leave.
void ReachDownToPlay(ui::Stack& column, HomePlay& play, SceneObject& canvas) {
    const ui::Rect* canvasRect = canvas.Get<ui::Rect>();
    ui::Rect& rect = column.GetRect();
    if (!canvasRect) {
        return;
    }
    const float playTop = canvasRect->ToLocal({0, play.GetRect().ShownArea().max.y}).y;
    const float bottom = playTop - canvasRect->LocalArea().min.y + ABOVE_PLAY;
    const float top = -rect.AnchoredPosition().y;
    ui::Placement placement = rect.GetPlacement();
    placement.anchorMin.y = 0;
    placement.anchorMax.y = 1;
    placement.pivot.y = 0.5f;
    placement.sizeDelta.y = -(top + bottom);
    placement.position.y = (bottom - top) / 2;
    rect.SetFitsContent(ui::VERTICAL, false);
    rect.SetPlacement(placement);
}

} // namespace

/// The special offers' popups over the home, their side buttons in the right column, and under them the
/// column of side offers, which takes the buttons over while it is switched on.
void AddOffers(HomePlaces& places) {
    if (!places.sideRight) {
        return;
    }
    ui::Stack& column = *places.sideRight;
    column.Object().AddChild<SpecialOfferV2ButtonController>("specialOfferV2Slot");
    column.Object().AddChild<SpecialOfferV3ButtonController>("specialOfferV3Slot");
    auto& stack =
        column.Object().AddChild<ActiveOfferStackView>("offerStack").Wide(SideTile::SIZE.x).Flexible();
    stack.Object().Add<ActiveOfferStackController>(stack);
    ReachDownToPlay(column, *places.home.references.play, places.canvas);
    places.root.AddChild<SpecialOfferV2Controller>("specialOfferV2");
    places.root.AddChild<SpecialOfferV3Controller>("specialOfferV3");
}

} // namespace game
