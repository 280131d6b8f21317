#include "endless/hud/BannerContentFitter.h"

#include "engine/scene/World.h"
#include "platform_bridge/ads/BannerController.h"

namespace game::endless {

void BannerContentFitter::OnStart() {
    BannerController* banner = BannerController::Instance();
    if (!banner) {
        return;
    }
    banner->OnBannerShown.Connect(this, [this](bool shown) { SetOffset(shown); });
    // The walls place themselves from the screen's edges; only a banner already up moves the bottom one now.
    if (banner->IsBannerActive()) {
        SetOffset(true);
    }
}

void BannerContentFitter::SetOffset(bool b) {
    if (bottomWall) {
        bottomWall->SetPosition(b ? WITH_BANNER : WITHOUT_BANNER);
    }
}

} // namespace game::endless
