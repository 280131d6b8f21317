#include "endless/core/EndlessScene.h"
#include "endless/offline/OfflineManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {

void AddOffline(EndlessPlaces& places) {
    // Over the screen's own widgets, under nothing but the toasts.
    theme::AddRect(places.canvas, "offline").Object().Add<OfflineManager>();
}

} // namespace game::endless
