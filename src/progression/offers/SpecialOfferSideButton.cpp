#include "progression/offers/SpecialOfferSideButton.h"

#include "foundation/localization/LocalizationManager.h"
#include "home/widgets/SpecialOfferTimer.h"
#include "match/core/skins/SkinManager.h"
#include "progression/ports/ActiveOfferStackPort.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// The one skin whose icon is drawn with a rim of its own.
constexpr int SKIN_WITHOUT_OUTLINE = 32;
/// As the tile draws its icon, and the rim a little larger around it.
constexpr float ICON_SIZE = 56;
constexpr float ICON_TOP = 8;
constexpr float RIM = 4;
/// As long as the tile takes to slide out of sight.
constexpr float SLIDE_SECONDS = 0.2f;

} // namespace

void SpecialOfferSideButton::Build() {
    Widget::Build();
    GetRect().Sized(SideTile::SIZE.x, SideTile::SIZE.y);
    _tile.emplace(*this, "button", Sprite{}, "00:00", theme::GOLD, 1);
    _tile->SetBadge(false, 0);
    theme::Button& tile = _tile->Content();
    tile.OnTap(this, &SpecialOfferSideButton::CALLBACK_BUTTON_OnPurchasePressed);
    SceneObject& face = tile.Face().Object();
    _skinIcon = face.FindChild("icon")->Get<ui::Image>();
    if (_withOutline) {
        _skinOutline = theme::AddIcon(face, "outline", {}, ICON_SIZE + 2 * RIM)
                           .Tinted(theme::NAVY)
                           .At(ui::TOP, {0, RIM - ICON_TOP});
        _skinOutline->Object().SetSiblingIndex(_skinIcon->Object().SiblingIndex());
    }
    ui::Label& caption = *face.FindChild("caption")->Get<ui::Label>();
    _timer = caption.Object().Add<SpecialOfferTimer>(caption);
    SetVisible(false);
}

void SpecialOfferSideButton::Show(DateTime expiration, const SpecialOfferData& data) {
    _leaving.Stop();
    ActiveOfferStackPort::Get().AddOffer(GetRect(), 0);
    SetVisible(true);
    _tile->SlideIn();
    _timer->Initialize(
        expiration, this, [this] { Hide(); }, true);
    ShowSkin(data.skinId);
}

void SpecialOfferSideButton::ShowSkin(int skinId) {
    const SkinParameters* skin =
        SkinManager::Instance ? SkinManager::Instance->GetSkinWithIndex(skinId) : nullptr;
    _skinIcon->SetSprite(skin ? skin->skinIcon : Sprite{});
    if (_skinOutline) {
        _skinOutline->SetSprite(_skinIcon->GetSprite());
        _skinOutline->SetVisible(skinId != SKIN_WITHOUT_OUTLINE);
    }
}

void SpecialOfferSideButton::Hide() {
    if (!_tile->IsIn()) {
        return;
    }
    _tile->SlideOut();
    // The slot stays until the tile is out of sight, and then the column closes up.
    _leaving = After(SLIDE_SECONDS, [this] {
        SetVisible(false);
        ActiveOfferStackPort::Get().RemoveOffer(GetRect());
    });
}

} // namespace game
