/*
 * Keeps the number of keys held and the count of matches until keys appear again, both in the
 * preferences, and passes requests on to the room and the keys panel of the current scene.
 * CollectKey is the way in for keys and ConsumeKey the way out. The spawner asks
 * IsChestroomKeyLevel in a match and calls UpdateChestroomKeySpawnCounter when the answer is no,
 * so the wait shrinks by one match at a time.
 */
#include "liveops/chest_room/ChestroomController.h"

#include "engine/core/Log.h"
#include "engine/scene/Persistent.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "liveops/chest_room/ChestroomKeysPanel.h"
#include "liveops/chest_room/ChestroomPanel.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr std::string_view KEY_ITEM = "chestroom_key";
/// The item type of keys that are not found on a map.
constexpr std::string_view VIDEO_ITEM_TYPE = "rewarded_video";

std::string CurrentMapId() {
    // Empty when there is no map manager, so that a key can be tracked without one.
    return MapManager::Instance ? MapManager::Instance->CurrentMap().id : std::string();
}

} // namespace

void ChestroomController::OnCreate() {
    KeepAsOnly(*this, Instance);
}

bool ChestroomController::IsLive() {
    return static_cast<bool>(FeatureManager::Config().Chestroom);
}

const ChestroomConfig& ChestroomController::Config() {
    return Configs().chestroomConfig;
}

int ChestroomController::KeysCount() {
    return std::clamp(Preferences::GetInt(KEYS_KEY), 0, MOST_KEYS);
}

void ChestroomController::SetKeysCount(int keys) {
    Preferences::SetInt(KEYS_KEY, keys);
    Preferences::Save();
}

void ChestroomController::CollectKey(bool showSideUI, int qty) {
    const int held = KeysCount();
    // Refused whole, not cut to fit: with 2 held, one more makes 3 and passes, but two more would
    // make 4 and none is added.
    if (held > MOST_KEYS - 1 || held + qty > MOST_KEYS) {
        Log::Warning("Trying to add more than 3 keys");
        return;
    }
    // Stored before the panel hears of it, because AddKey lights its slots from KeysCount. With 1
    // held and two added, the second slot would otherwise stay dark.
    SetKeysCount(held + qty);
    if (showSideUI) {
        if (ChestroomKeysPanel* panel = KeysPanel()) {
            panel->AddKey(held + qty);
        }
        // Only keys shown at the side restart the wait; others leave the counter as it is.
        ChestroomKeyCollected();
    }
    VibrationUtils::Vibrate(VibrationType::Medium);
    SoundManager::PlaySound("PointCollect");
    // The count alone picks the type: a single key is tracked under the current map's id, any
    // other number as a video reward.
    const std::string itemType = qty == 1 ? CurrentMapId() : std::string(VIDEO_ITEM_TYPE);
    OptimizationCustomEventTrackerWrapper::TrackNewItem(KEY_ITEM, itemType, KEY_ITEM);
}

void ChestroomController::ChestroomKeyCollected() {
    // With an interval of 2, the next two matches bring the counter to 1 and then 0, and the third
    // carries keys.
    Preferences::SetInt(MISSING_LEVELS_KEY, Config().KeySpawnInterval);
}

bool ChestroomController::IsChestroomKeyLevel(int level) {
    // The counter does not move in a match with keys, so if none is collected there, the next
    // match carries them again.
    return IsLive() && level >= Config().KeyFirstSpawn && MissingLevels() <= 0;
}

void ChestroomController::UpdateChestroomKeySpawnCounter() {
    // Also runs in matches before KeyFirstSpawn, which can take the counter below zero; the test
    // for keys accepts that as no wait left.
    Preferences::SetInt(MISSING_LEVELS_KEY, MissingLevels() - 1);
}

int ChestroomController::MissingLevels() {
    return Preferences::GetInt(MISSING_LEVELS_KEY);
}

void ChestroomController::ShowChestroomPanel(std::function<void()> closed) {
    if (ChestroomPanel* panel = Panel()) {
        // From here the panel owns the callback; it is called directly only when the scene has no
        // room.
        panel->Show(std::move(closed));
    } else if (closed) {
        Log::Warning("This scene has no chest room; the way goes on without it");
        closed();
    }
}

bool ChestroomController::IsChestroomPanelVisible() const {
    const ChestroomPanel* panel = Panel();
    return panel && panel->IsVisible();
}

void ChestroomController::ShowChestroomKeysPanel() {
    Log::Info("Chestroom ShowChestroomKeysPanel");
    if (ChestroomKeysPanel* panel = KeysPanel()) {
        panel->Show();
    }
}

void ChestroomController::HideChestroomKeysPanel() {
    if (ChestroomKeysPanel* panel = KeysPanel()) {
        // No delay, unlike the hiding after a new key, which leaves time for its flourish.
        panel->Hide(0);
    }
}

void ChestroomController::SetInSocketYPosition(float screenY) {
    if (ChestroomKeysPanel* panel = KeysPanel()) {
        panel->SetInSocketYPosition(screenY);
    }
}

void ChestroomController::ConsumeKey() {
    // With no key held this stores -1, which KeysCount reads back as 0.
    SetKeysCount(KeysCount() - 1);
}

ChestroomPanel* ChestroomController::Panel() {
    return ChestroomPanel::Instance.Get();
}

ChestroomKeysPanel* ChestroomController::KeysPanel() {
    return ChestroomKeysPanel::Instance.Get();
}

} // namespace game
