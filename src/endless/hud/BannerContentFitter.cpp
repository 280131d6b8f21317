#include "endless/hud/BannerContentFitter.h"

#include "endless/field/Wall.h"
#include "engine/scene/World.h"
#include "platform_bridge/ads/BannerController.h"

namespace game::endless {

using engine::Vec3;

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
    if (!bottomWall) {
        return;
    }
    // The wall already stands above the upgrade band: a banner only ever lifts it, and its going puts the
    // wall back where it stood, never down to the screen's edge.
    const Wall* wall = bottomWall->Get<Wall>();
    const Vec3 own = wall ? wall->PlacedPosition() : WITHOUT_BANNER;
    bottomWall->SetPosition(b && WITH_BANNER.z > own.z ? WITH_BANNER : own);
}

} // namespace game::endless
