/*
 * Adds the worlds shop and connects it to the home by one of two routes. A home with a footer only
 * has its tab extended; the classic home gets automatic opening, a worlds button and the skins
 * carousel, which follows the home's display signal.
 */
#include "app/scenes/pages/Pages.h"

#include "home/HomeManager.h"
#include "home/footer/FooterController.h"
#include "home/skins/HomeSkins.h"
#include "home/worlds/WorldsShopHomeButton.h"
#include "progression/worlds_shop/WorldPopupController.h"
#include "progression/worlds_shop/WorldsFooterButton.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// Beside the classic home's left edge, under the rank bar, when the home has no column of side buttons.
constexpr Vec2 LONE_BUTTON_PLACE{10, -152};

void AddClassicWorldsButton(HomePlaces& places) {
    if (places.sideLeft) {
        places.sideLeft->Object().AddChild<WorldsShopHomeButton>("worldsButton", -1);
        return;
    }
    places.canvas.AddChild<WorldsShopHomeButton>("worldsButton", -1).At(ui::TOP_LEFT, LONE_BUTTON_PLACE);
}

} // namespace

void AddWorlds(HomePlaces& places) {
    places.root.AddChild<WorldPopupController>("worldsShop");
    if (places.footer) {
        places.footer->Button(FooterButtonType::Worlds).Object().Add<WorldsFooterButton>();
        // Leaving here keeps the classic home's parts, including the automatic opening, out of a
        // home with a footer.
        return;
    }
    places.root.Add<WorldPopupAutoOpening>();
    AddClassicWorldsButton(places);
    // The left column may be empty here; it is passed on as it is.
    auto& skins = places.canvas.AddChild<HomeSkins>("skins", places.sideLeft);
    places.home.HomeUIDisplayed.Connect(&skins, &HomeSkins::DisplayWithAnimation);
}

} // namespace game
