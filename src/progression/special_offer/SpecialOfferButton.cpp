#include "progression/special_offer/SpecialOfferButton.h"

#include "foundation/localization/LocalizationManager.h"
#include "home/widgets/SpecialOfferTimer.h"
#include "match/core/maps/MapCatalog.h"
#include "progression/special_offer/SpecialOfferController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// It stands in the left column.
constexpr int SIDE = -1;

} // namespace

void SpecialOfferButton::Build() {
    Sized(SideTile::SIZE.x, SideTile::SIZE.y + TIMER_ROOM);
    const auto map = MapCatalog::Find(SpecialOfferController::MAP_ID);
    Sprite picture = map ? map->shopPreview : theme::Emoji("🚀");
    std::string caption = Tr(map ? map->mapName : std::string(SpecialOfferController::MAP_ID));
    _tile.emplace(Object(), "specialOffer", std::move(picture), std::move(caption), theme::PURPLE, SIDE);
    // The countdown says all there is to say.
    _tile->SetBadge(false, 0);
    theme::Button& content = _tile->Content();
    content.At(ui::TOP);
    content.OnTap(this, [this] { _open(); });
    // On the tile's face, so that it slides with it; it hangs over the lower edge.
    theme::Badge& timer = theme::AddTag(content.Face(), "timer", "", theme::RED).At(ui::BOTTOM, {0, -20});
    _timer = timer.Object().Add<SpecialOfferTimer>(timer.TextLabel());
}

void SpecialOfferButton::Show(DateTime expiration) {
    _timer->Initialize(expiration, this, [this] { Hide(); });
    _tile->SlideIn();
}

void SpecialOfferButton::Hide() {
    _tile->SlideOut();
}

} // namespace game
