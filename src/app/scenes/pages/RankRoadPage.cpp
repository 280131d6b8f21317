#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "home/HomeManager.h"
#include "progression/characters_unlocking/CharactersPopupController.h"
#include "progression/characters_unlocking/HolesButtonController.h"
#include "progression/characters_unlocking/HolesButtonControllerV2.h"

namespace game {

using namespace engine;

namespace {

/// In the classic home's rank row, under the currencies, where the rank bar stands while ranks do not
/// unlock characters.
constexpr Vec2 CLASSIC_BUTTON_PLACE{10, -76};

} // namespace

/// The rank road's characters popup, and the rank button of either home. The second home's button sits over
/// the footer's top edge and takes its place itself.
void AddRankRoad(HomePlaces& places) {
    places.root.AddChild<CharactersPopupController>("charactersPopup");
    if (places.footer) {
        SceneObject* aboveBanner = places.canvas.FindChild("aboveBanner");
        (aboveBanner ? *aboveBanner : places.canvas)
            .AddChild<HolesButtonControllerV2>("holesButton", places.canvas)
            .At(ui::BOTTOM_LEFT);
        return;
    }
    places.root.Add<CharactersPopupAutoOpening>();
    auto& button = places.canvas.AddChild<HolesButtonController>("holesButton", places.canvas)
                       .At(ui::TOP_LEFT, CLASSIC_BUTTON_PLACE);
    places.home.HomeUIDisplayed.Connect(&button, &HolesButtonController::DisplayWithAnimation);
}

} // namespace game
