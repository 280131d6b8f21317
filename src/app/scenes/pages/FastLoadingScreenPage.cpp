#include "app/scenes/pages/Pages.h"

#include "liveops/common/FastLoadingScreenController.h"
#include "match/flow/multiplayer/ImprovedUiLoadingView.h"
#include "ui_toolkit/theme/Containers.h"

namespace game {

/// Both match loading screens, over everything on the home, for the features that start a match by
/// themselves.
void AddFastLoadingScreen(HomePlaces& places) {
    engine::SceneObject& canvas = theme::AddCanvas(places.root, "fastLoading", theme::COVER_ORDER);
    auto& plain = canvas.AddChild<UILoading>("loadingScreen").Hidden();
    auto& lobby = canvas.AddChild<ImprovedUiLoadingView>("lobbyLoadingScreen").Hidden();
    canvas.Add<FastLoadingScreenController>(plain.Object().Add<FastLoadingScreenView>(),
                                            lobby.Object().Add<FastLoadingScreenView>());
}

} // namespace game
