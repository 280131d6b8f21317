/*
 * Each component sends one statistics event when it is created, so TjManager must exist by then.
 */
#include "platform_bridge/SceneEvents.h"

#include "platform_bridge/qelt/TjManager.h"

namespace game {

void HomeEvent::OnCreate() {
    Qelt::TjManager::Instance()->TJCustomEvent("app_home_show");
}

void LoadingEvent::OnCreate() {
    Qelt::TjManager::Instance()->TJCustomEvent("app_loading_show");
}

} // namespace game
