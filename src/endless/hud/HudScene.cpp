#include "endless/core/EndlessScene.h"
#include "endless/core/GameManager.h"
#include "endless/field/EndlessHole.h"
#include "endless/field/FieldSettings.h"
#include "endless/field/Wall.h"
#include "endless/hud/AddScoreText.h"
#include "endless/hud/BannerContentFitter.h"
#include "endless/hud/UIManager.h"
#include "endless/hud/WinPanel.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {

namespace {

/// The level-up toast shows the new level's ring model: the field's list, in the order of its levels.
std::vector<std::string> RingModels() {
    std::vector<std::string> models;
    for (const FieldThing& thing : Field().objects) {
        models.push_back(thing.model);
    }
    return models;
}

/// The field's bottom wall, which a banner moves up.
engine::SceneObject* BottomWall(engine::SceneObject& world) {
    return world.FindFirst(
        [](engine::SceneObject& object) {
            const Wall* wall = object.Get<Wall>();
            return wall && wall->wallSide == Wall::WallSide::Bottom;
        },
        engine::Search::All);
}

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
    toasts.Object().AddChild<ToastManager>("levelUp").objects = RingModels();
    ui::Canvas& popups = theme::AddCanvas(places.root, "endlessWin", theme::POPUP_ORDER);
    hud.winPanel = popups.Object().AddChild<WinPanel>("win");
    places.root.AddChild<BannerContentFitter>("BannerContentFitter").bottomWall = BottomWall(places.world);
    ShowScoreTexts(hud, places);
}

} // namespace game::endless
