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
#include "home/footer/FooterController.h"
#include "home/footer/FooterLayout.h"
#include "home/footer/HomeNavigationManager.h"
#include "home/footer/HomeTabs.h"
#include "home/modes/HomeModes.h"
#include "home/play/HomePlay.h"
#include "home/rank/HomeLevel.h"
#include "home/settings/HomeSettings.h"
#include "home/stage/HomeHole.h"
#include "home/stage/HomeStage.h"
#include "home/widgets/HomePseudo.h"
#include "home/widgets/SavesNoticePopup.h"
#include "home/windows/Window.h"
#include "match/core/maps/MapCatalog.h"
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
/// Play stands this far above the footer.
constexpr float ABOVE_FOOTER = 16;
constexpr float SIDE_MARGIN = 12;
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
    // Both homes keep room on either side for their columns of side buttons.
    title.Object().SetLocalScale(0.56f);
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

/// The footer of the second home, over the pages that its tabs open, and the navigation that opens them.
Ref<FooterController> AddFooter(SceneObject& root, SceneObject& homeCanvas, HomeManager& home) {
    SceneObject& canvas = theme::AddCanvas(root, "footerCanvas", FooterLayout::FOOTER_ORDER);
    SceneObject& aboveBanner = canvas.AddChild<BannerContentFitter>("aboveBanner", true);
    auto& footer = aboveBanner.AddChild<FooterController>("footer");
    footer.Object().Add<PlayFooterButton>(footer, *home.references.play);
    FooterButton& stickers = footer.Button(FooterButtonType::Stickers);
    stickers.Object().Add<StickerCollectionsFooterButton>(stickers);
    root.AddChild<HomeNavigationManager>("navigation", footer);
    // Behind a page the title and Play would only cost drawing.
    std::vector<Ref<SceneObject>> homeOnly{homeCanvas.FindChild("sky"), home.references.play->Object()};
    root.AddChild<ShowInHome>("showInHome", std::move(homeOnly));
    return footer;
}

/// Side buttons line up under the top bar, and in the classic home under its rank bar too.
void AddSideColumns(HomePlaces& places) {
    const float top = -(TOP_BAR + (places.home.IsClassic() ? RANK_ROW : 0) + 8);
    places.sideLeft = theme::AddColumn(places.canvas, "sideLeft", 12).At(ui::TOP_LEFT, {SIDE_MARGIN, top});
    places.sideRight =
        theme::AddColumn(places.canvas, "sideRight", 12).At(ui::TOP_RIGHT, {-SIDE_MARGIN, top});
}

void AddFeatures(SceneObject& root, SceneObject& canvas, HomeManager& home) {
    HomePlaces places{root, home, canvas, {}, {}, {}};
    AddSideColumns(places);
    if (!home.IsClassic()) {
        places.footer = AddFooter(root, canvas, home);
    }
    AddHomeFeatures(places);
}

void BuildHome(Scene& scene, HomeVariant variant) {
    SceneObject& root = scene.Root();
    root.AddChild<PreloadCheck>("PreloadCheck");
    if (!App::Instance) {
        return;
    }
    AddServices(root);
    const bool footer = variant == HomeVariant::V2 && FooterController::AnyTabHasAppeared();
    root.AddChild<HomeStage>("Stage", footer ? HomeStage::LIFT_OVER_FOOTER : HomeStage::LIFT);
    SceneObject& maps = root.CreateChild("Maps");
    // Before the list, which looks for it as it is created.
    maps.Add<MapParametersSwitch>(MapCatalog::Variants());
    maps.Add<HomeMaps>();
    auto& home = root.AddChild<HomeManager>("HomeManager", variant);
    home.references.hole = root.AddChild<HomeHole>("Hole");

    SceneObject& canvas = theme::AddCanvas(root, "home");
    canvas.Add<MainMenuV2CanvasSizeFitter>();
    AddTitle(canvas, home);
    SceneObject& aboveBanner = canvas.AddChild<BannerContentFitter>("aboveBanner", true);
    AddPromotionSquare(aboveBanner);
    home.references.play =
        aboveBanner.AddChild<HomePlay>("playPanel", variant)
            .At(ui::BOTTOM, {0, footer ? FooterLayout::HEIGHT + ABOVE_FOOTER : BOTTOM_BAR});
    if (home.IsClassic()) {
        AddClassicWidgets(canvas, home.references);
    }
    AddSettings(canvas, home);
    AddFeatures(root, canvas, home);
    canvas.AddChild<HomeLoadingPanel>("loading");
    root.AddChild<SavesNoticePopup>("savesNotice");
    root.AddChild<WindowHolder>("windows");
}

} // namespace

void BuildClassicHomeScene(Scene& scene) {
    BuildHome(scene, HomeVariant::Classic);
}

void BuildHomeV2Scene(Scene& scene) {
    BuildHome(scene, HomeVariant::V2);
}

} // namespace game
