#include "app/scenes/Scenes.h"

#include "app/scenes/HomePages.h"
#include "app/scenes/pages/Pages.h"

#include "engine/scene/World.h"
#include "foundation/boot/PreloadCheck.h"
#include "foundation/features/ABFeatureManager.h"
#include "foundation/scenes/SceneLoadMarker.h"
#include "foundation/screen/ScreenFitters.h"
#include "foundation/services/App.h"
#include "home/HomeLoadingPanel.h"
#include "home/HomeManager.h"
#include "home/HomeMaps.h"
#include "home/HomeTitle.h"
#include "home/modes/HomeModes.h"
#include "home/play/HomePlay.h"
#include "home/rank/HomeLevel.h"
#include "home/settings/HomeSettings.h"
#include "home/stage/HomeHole.h"
#include "home/stage/HomeStage.h"
#include "home/widgets/HomePseudo.h"
#include "home/widgets/SavesNoticePopup.h"
#include "match/flow/hud/UISkinNotification.h"
#include "platform_bridge/SceneEvents.h"
#include "platform_bridge/ads/BannerContentFitter.h"
#include "platform_bridge/ads/NativeAdvController.h"
#include "progression/achievements/AchievementCatalog.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// Kept free along the top for the currencies and the settings, and under Play for the start-bigger button
/// and a margin.
constexpr float TOP_BAR = 72;
constexpr float BOTTOM_BAR = 84;
/// The classic home has its rank bar under the currencies.
constexpr float RANK_ROW = 64;

void AddServices(SceneObject& root) {
    AddAchievements(root);
    root.AddChild<SceneLoadMarker>("SceneLoadMarker");
    root.AddChild<HomeEvent>("HomeEvent");
    root.AddChild<UISkinNotification>("banners");
    auto& toggles = root.AddChild<ABFeatureManager>("ABFeatures");
    toggles.Object().Add<StartBigRVFeature>(AbstractFeature::State::Testing, "StartBigger");
}

void AddPromotionSquare(SceneObject& parent) {
    ui::Image& square =
        theme::AddPanel(parent, "promotion").Sized(88).At(ui::BOTTOM_LEFT, {10, 100}).Hidden();
    theme::AddIcon(square, "picture", theme::Emoji("🎮"), 56).At(0, 3);
    parent.Add<NativeAdvController>(square);
}

/// Between the top bar and the diorama, which stays in the middle however tall the screen is.
void AddTitle(SceneObject& canvas, HomeManager& home) {
    ui::Rect& sky = theme::AddRect(canvas, "sky");
    sky.SetAnchors({0, 0.5f}, {1, 1});
    sky.SetInsets({0, home.IsClassic() ? TOP_BAR + RANK_ROW : TOP_BAR, 0, 256});
    auto& title = sky.Object().AddChild<HomeTitle>("logo");
    title.Object().SetLocalScale(home.IsClassic() ? 0.72f : 0.86f);
    home.HomeUIDisplayed.Connect(&title, &HomeTitle::SetVisible);
}

void AddSettings(SceneObject& canvas, HomeManager& home) {
    using Style = HomeSettings::Style;
    auto& settings = canvas.AddChild<HomeSettings>("options", home.IsClassic() ? Style::Classic : Style::V2);
    settings.HomeUIRequested.Connect(&home, &HomeManager::DisplayHomeUI);
    home.HomeUIDisplayed.Connect(&settings, &HomeSettings::DisplayWithAnimation);
}

void AddClassicWidgets(SceneObject& canvas, HomeManager::EditorReferences& references) {
    references.pseudo =
        references.play->Object().AddChild<HomePseudo>("pseudo").At(ui::BOTTOM, {0, 120}).Object();
    references.modes = canvas.AddChild<HomeModes>("modePicker");
    references.level = canvas.AddChild<HomeLevel>("rank");
}

void BuildHome(Scene& scene, HomeVariant variant) {
    SceneObject& root = scene.Root();
    root.AddChild<PreloadCheck>("PreloadCheck");
    if (!App::Instance) {
        return;
    }
    AddServices(root);
    root.AddChild<HomeStage>("Stage");
    root.AddChild<HomeMaps>("Maps");
    auto& home = root.AddChild<HomeManager>("HomeManager", variant);
    home.references.hole = root.AddChild<HomeHole>("Hole");

    SceneObject& canvas = theme::AddCanvas(root, "home");
    canvas.Add<MainMenuV2CanvasSizeFitter>();
    AddTitle(canvas, home);
    SceneObject& aboveBanner = canvas.AddChild<BannerContentFitter>("aboveBanner", true);
    AddPromotionSquare(aboveBanner);
    home.references.play =
        aboveBanner.AddChild<HomePlay>("playPanel", variant).At(ui::BOTTOM, {0, BOTTOM_BAR});
    if (home.IsClassic()) {
        AddClassicWidgets(canvas, home.references);
    }
    AddSettings(canvas, home);
    HomePlaces places{.root = root, .home = home, .canvas = canvas};
    AddCharacters(places);
    canvas.AddChild<HomeLoadingPanel>("loading");
    root.AddChild<SavesNoticePopup>("savesNotice");
}

} // namespace

void BuildClassicHomeScene(Scene& scene) {
    BuildHome(scene, HomeVariant::Classic);
}

void BuildHomeV2Scene(Scene& scene) {
    BuildHome(scene, HomeVariant::V2);
}

} // namespace game
