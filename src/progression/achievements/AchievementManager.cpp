/*
 * Stores counters by key and tells listeners when one changes. Temporary counters live in memory,
 * while persistent and global ones live in the preferences. A setter writes first and then
 * triggers the key, which checks the subscribed achievements before it calls the single outside
 * listener. Disabling the manager moves the temporary counters into the global ones.
 */
#include "progression/achievements/AchievementManager.h"

#include "engine/storage/Preferences.h"
#include "progression/achievements/Achievement.h"

namespace game {

using namespace engine;

namespace {

std::string GlobalKey(AchievementKeys key) {
    // The prefix and number keep this apart from the persistent counter saved under the key's
    // name. Renumbering the enum would attach saved totals to other keys.
    return "a+" + std::to_string(static_cast<int>(key));
}

} // namespace

void AchievementManager::SetTemporaryData(AchievementKeys key, int newData) {
    _temporaryDataStore[key] = newData;
    TriggerEvent(key);
}

void AchievementManager::IncrementTemporaryData(AchievementKeys key, int increment) {
    // A missing counter counts as 0, so a first increment of 3 stores 3.
    SetTemporaryData(key, SaturatingAdd(GetTemporaryData(key), increment));
}

void AchievementManager::ResetTemporaryData() {
    // The store is emptied as it is read, so a second call adds nothing to the totals. No event is
    // sent.
    for (const auto& [key, value] : std::exchange(_temporaryDataStore, {})) {
        Preferences::AddToInt(GlobalKey(key), value);
    }
}

void AchievementManager::SetPersistentData(AchievementKeys key, int newData) {
    Preferences::SetInt(ACHIEVEMENT_KEYS.NameOf(key), newData);
    TriggerEvent(key);
}

void AchievementManager::IncrementPersistentData(AchievementKeys key, int increment) {
    Preferences::AddToInt(ACHIEVEMENT_KEYS.NameOf(key), increment);
    TriggerEvent(key);
}

void AchievementManager::DeletePersistentData(AchievementKeys key) {
    Preferences::DeleteKey(ACHIEVEMENT_KEYS.NameOf(key));
}

int AchievementManager::GetData(AchievementKeys key) const {
    // A temporary counter that stands at 0 still hides the persistent one; only its absence lets
    // that through.
    return _temporaryDataStore.contains(key) ? GetTemporaryData(key)
                                             : Preferences::GetInt(ACHIEVEMENT_KEYS.NameOf(key));
}

int AchievementManager::GetTemporaryData(AchievementKeys key) const {
    const auto found = _temporaryDataStore.find(key);
    return found == _temporaryDataStore.end() ? 0 : found->second;
}

int AchievementManager::GetGlobalData(AchievementKeys key) {
    return Preferences::GetInt(GlobalKey(key));
}

void AchievementManager::SetUniqueObjMission(UniqueObject tag) {
    // A landmark not seen before starts at 0, so its first report carries 1.
    const int count = ++_uniqueObjDictionary[tag];
    // A copy, as the listener may clear itself.
    if (const auto listener = OnUniqueObjEaten) {
        listener(tag, count);
    }
}

Achievement* AchievementManager::GetAchievementForSkin(int skinId) const {
    for (const auto& achievement : references.achievements) {
        // The first match in list order wins; destroyed or switched-off achievements are passed
        // over.
        if (achievement && achievement->IsRunning() && achievement->unlockableSkinId == skinId) {
            return achievement.Get();
        }
    }
    return nullptr;
}

void AchievementManager::StartListening(AchievementKeys key, Achievement& listener) {
    _eventDictionary[key].emplace_back(listener);
}

void AchievementManager::StopListening(AchievementKeys key, Achievement& listener) {
    std::erase_if(_eventDictionary[key], [&](const auto& other) { return other.Get() == &listener; });
}

void AchievementManager::TriggerEvent(AchievementKeys key) {
    // A check must not start or stop listening on this same key, as that would change the list
    // during the walk. Other keys have lists of their own.
    for (const auto& achievement : _eventDictionary[key]) {
        if (achievement) {
            achievement->CheckValidation();
        }
    }
    if (const auto listener = OnKeyUpdated) {
        // After a change to a persistent counter alone, this passes 0.
        listener(key, GetTemporaryData(key));
    }
}

} // namespace game
