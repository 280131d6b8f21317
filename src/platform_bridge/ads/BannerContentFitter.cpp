/*
 * Sets the rectangle's bottom inset from the banner's state, listening to BannerController only
 * while enabled.
 */
#include "platform_bridge/ads/BannerContentFitter.h"

#include "engine/ui/Rect.h"
#include "platform_bridge/ads/BannerController.h"

namespace game {

namespace {

// 170 units; the small canvas gets 600 * 170 / 1920 = 53.125.
constexpr float BANNER_HEIGHT = BannerController::ROOM_SHARE * 1920;
constexpr float SMALL_BANNER_HEIGHT = BannerController::ROOM_SHARE * 600;

} // namespace

void BannerContentFitter::OnEnable() {
    BannerController* banner = BannerController::Instance();
    if (banner) {
        banner->OnBannerShown.Connect(this, &BannerContentFitter::SetOffset);
    }
    // The signal reports later changes only, so the present state is applied here. Without a
    // controller there is no lift.
    SetOffset(banner && banner->IsBannerActive());
}

void BannerContentFitter::OnDisable() {
    if (BannerController* banner = BannerController::Instance()) {
        banner->OnBannerShown.Disconnect(this);
    }
}

void BannerContentFitter::SetOffset(bool bannerShown) {
    const float lift = _smallResFix ? SMALL_BANNER_HEIGHT : BANNER_HEIGHT;
    engine::ui::Insets insets = GetRect().GetInsets();
    insets.low = {0, bannerShown ? lift : 0};
    GetRect().SetInsets(insets);
}

} // namespace game
