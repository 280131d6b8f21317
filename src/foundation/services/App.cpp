/*
 * Sets up the object that lasts for the run: frame rate and single touch on creation, then the
 * saved skin and map on start. The last mode is restored by a separate static call, as it depends
 * on the feature switches as well as on the profile.
 */
#include "foundation/services/App.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Persistent.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/profile/PlayerData.h"

namespace game {
namespace {

constexpr int TARGET_FRAME_RATE = 60;

} // namespace

void App::OnCreate() {
    if (KeepAsOnly(*this, Instance)) {
        engine::Screen::SetTargetFrameRate(TARGET_FRAME_RATE);
        engine::Input::SetMultiTouch(false);
    }
}

void App::OnStart() {
    // A doomed copy must not touch the shared map setting.
    if (IsDoomed()) {
        return;
    }
    const PlayerData& profile = PlayerData::Instance();
    currentSkinIndex = profile.skin;
    MapManager::Instance->SetLastMap(profile.lastMap);
}

void App::RestoreLastMode() {
    const FeatureConfiguration& features = FeatureManager::Config();
    // Either switch forces TIMER; the saved mode is read only when both are off.
    const bool modeIsFixed = features.WorldsShop || features.RVForSpecialMode;
    GameModeManager::Instance->SetLastMode(modeIsFixed ? GameModeManager::TIMER
                                                       : PlayerData::Instance().lastMode);
}

} // namespace game
