#include "endless/core/EndlessScene.h"
#include "endless/core/GameManager.h"
#include "endless/field/EndlessHole.h"
#include "endless/hud/AddScoreText.h"
#include "endless/hud/BannerContentFitter.h"
#include "endless/hud/UIManager.h"
#include "endless/hud/WinPanel.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {

namespace {

/// Until the field hands over its ring models, the toast shows toys that every world has.
const std::vector<std::string> TOAST_MODELS{"basic_car", "basic_house", "basic_tree", "basic_person"};

/// The hole's "+N" texts rise from where it is as it eats.
void ShowScoreTexts(UIManager& hud, EndlessPlaces& places) {
    engine::SceneObject* loop = places.root.FindChild("GameManager");
    GameManager* game = loop ? loop->Get<GameManager>() : nullptr;
    if (!game || !game->Player) {
        return;
    }
    engine::Ref<EndlessHole> hole = game->Player;
    hole->scoreText.Connect(&hud, [hole](const std::string& text) {
        if (hole) {
            AddScoreText::Show(hole->CurrentPosition(), text);
        }
    });
}

} // namespace

void AddHud(EndlessPlaces& places) {
    UIManager& hud = places.canvas.AddChild<UIManager>("hud");
    // The toasts go over the whole screen, the upgrade row included, and the win panel over them.
    ui::Canvas& toasts = theme::AddCanvas(places.root, "endlessToasts", theme::SCREEN_ORDER);
    toasts.Object().AddChild<AnnounceToast>("cleared");
    toasts.Object().AddChild<ToastManager>("levelUp").objects = TOAST_MODELS;
    ui::Canvas& popups = theme::AddCanvas(places.root, "endlessWin", theme::POPUP_ORDER);
    hud.winPanel = popups.Object().AddChild<WinPanel>("win");
    places.root.AddChild<BannerContentFitter>("BannerContentFitter");
    ShowScoreTexts(hud, places);
}

} // namespace game::endless
