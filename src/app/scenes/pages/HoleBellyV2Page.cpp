#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "home/HomeManager.h"
#include "home/stage/HomeHole.h"
#include "liveops/belly/HoleBellyV2CameraController.h"
#include "liveops/belly/HoleBellyV2Controller.h"
#include "liveops/belly/HoleBellyV2HomeView.h"
#include "liveops/belly/HoleBellyV2InteriorScreen.h"
#include "liveops/belly/HoleBellyV2InteriorView.h"
#include "liveops/belly/HoleBellyV2MainMenuScreen.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

namespace {

/// Above the footer and its pages, so that the fade covers the whole home.
constexpr int INTERIOR_ORDER = 14;

} // namespace

/// The second belly: its button second in the left column, its chamber far under the home, and the screen
/// over it. Switched off when the home loads, there is nothing of it.
void AddHoleBellyV2(HomePlaces& places) {
    if (!HoleBellyV2Scores::IsEnabled() || !places.sideLeft) {
        return;
    }
    engine::SceneObject& canvas = theme::AddCanvas(places.root, "bellyCanvas", INTERIOR_ORDER);
    auto& interiorScreen = canvas.AddChild<HoleBellyV2InteriorScreen>("belly");
    auto& menuBlocker = theme::AddRect(canvas, "bellyBlocker").Fill().Blocking();
    auto& mainMenu = places.sideLeft->Object().AddChild<HoleBellyV2MainMenuScreen>("bellyButton");
    mainMenu.SetBlocker(menuBlocker);
    HoleBellyV2Controller::References references{
        .cameraController = places.root.AddChild<HoleBellyV2CameraController>("bellyCamera"),
        .mainMenuScreen = mainMenu,
        .interiorScreen = interiorScreen,
        .interiorView = places.root.AddChild<HoleBellyV2InteriorView>("bellyInterior"),
        .homeView = places.root.AddChild<HoleBellyV2HomeView>("bellyHomeView"),
        .rvProcessor = canvas.Add<RvButtonDecorator>(),
        .showHideSceneObjects = {places.canvas, places.root.FindChild("Maps")}};
    // The hole goes round the chamber's mouth; what it drops and sparkles at home stays at home.
    if (places.home.references.hole) {
        references.showHideSceneObjects.emplace_back(
            places.home.references.hole->Object().FindChild("BellyParticles"));
    }
    places.root.AddChild<HoleBellyV2Controller>("bellyController", std::move(references));
}

} // namespace game
