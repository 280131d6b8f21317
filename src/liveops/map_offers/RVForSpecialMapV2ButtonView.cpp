#include "liveops/map_offers/RVForSpecialMapV2ButtonView.h"

#include "foundation/localization/LocalizationManager.h"
#include "liveops/map_offers/RVForSpecialMapV2Controller.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float PICTURE_SIZE = 64;
constexpr float PICTURE_TOP = 5;
/// Two short lines over the foot of the picture, for the longer names.
constexpr engine::Vec2 CAPTION{92, 34};

} // namespace

void RVForSpecialMapV2ButtonView::Build() {
    AbstractStackableButtonView::Build();
    // The name that scripts and the player's taps know it by.
    ButtonTile().Object().SetName("specialMapButton");
    ui::Rect& frame = theme::AddRect(Face(), "picture").Sized(PICTURE_SIZE).At(ui::TOP, {0, -PICTURE_TOP});
    frame.Object().Add<ui::Mask>(14);
    theme::AddImage(frame, "ground", Shape{.color = theme::WELL});
    _mapImage = theme::AddImage(frame, "preview");
    _mapTitle = theme::AddWorldText(Face(), "name", "", 14).Sized(CAPTION.x, CAPTION.y).Wrapped();
    _mapTitle->At(ui::TOP, {0, -(PICTURE_TOP + PICTURE_SIZE - CAPTION.y + 4)});
}

void RVForSpecialMapV2ButtonView::OnShow() {
    RVForSpecialMapV2Controller* offer = RVForSpecialMapV2Controller::Instance();
    const MapManager::Map map = offer ? offer->GetCurrentLockedMap() : nullptr;
    _mapImage->SetSprite(map ? map->shopPreview : Sprite());
    _mapTitle->SetText(map ? Tr(map->mapName) : std::string());
}

} // namespace game
