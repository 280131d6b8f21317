/*
 * Keeps the player's list of daily missions: it loads and saves the list, counts game events
 * towards the missions, and replaces those that are claimed. A new mission comes from the tutorial
 * list first and then from a random pool, where `_doneMissions` holds the ids already handed out
 * until the pool runs dry. Each candidate passes through MakeProgress, which draws target, reward
 * and requirement and may turn it down, in which case the next one is tried. Callers hold copies
 * of missions, so claiming and skipping look the live entry up again by its fixed data. The entry
 * points that load the list call Initialize themselves, so it is ready on first use once the
 * feature is live.
 */
#include "progression/daily_missions/DailyMissionsController.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/scene/Persistent.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/notifications/NotificationListener.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/sound/VibrationUtils.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "match/flow/hud/UISkinNotification.h"
#include "progression/characters/CharactersController.h"
#include "progression/daily_missions/DailyMissionCatalog.h"
#include "progression/powerups/UpgradablePowerupsController.h"
#include "progression/worlds_shop/WorldPopupController.h"

#include <fmt/format.h>

namespace game {

using namespace engine;
using Status = OptimizationCustomEventTrackerWrapper::MissionStatus;

namespace {

// These words tie several places together: the catalogue's requirement kinds, the keys saved with
// a mission, the pairs an event brings and, for world and powerup, the placeholders in titles.
constexpr std::string_view WORLD = "world";
constexpr std::string_view POWERUP = "powerup";
constexpr std::string_view WORLD_OBJECT = "world_object";
/// Targets above this are rounded to a multiple of 5.
constexpr int ROUNDED_ABOVE = 20;
constexpr int TARGET_ROUNDING = 5;
// Draws run from 0 to 9, the range that DailyMissionCatalog::ObjectTypeOf splits between a common
// and a rare object.
constexpr int OBJECT_DRAWS = 10;

const DailyMissionsConfig& Config() {
    return Configs().dailyMissionsConfig;
}

/// Both ends included.
int Draw(int min, int max) {
    // The random range leaves its top out, hence the + 1. A top below the bottom counts as equal
    // to it: Draw(5, 3) gives 5.
    return Random::Range(min, std::max(min, max) + 1);
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The search goes on after the inserted text, so a replacement that contains the placeholder
// itself does not loop forever.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

/// The name of the map on show; the id itself for a map that the game does not have.
std::string WorldName(std::string_view id) {
    const MapManager* maps = MapManager::Instance.Get();
    return maps && maps->GetMapIndex(id) >= 0 ? Tr(maps->GetMapWithId(id)->mapName) : std::string(id);
}

std::string RequirementText(const MissionKeyValuePair& requirement) {
    if (requirement.key == WORLD) {
        return WorldName(requirement.value);
    }
    // A power-up is saved by its enum name and must be parsed back before its display name can be
    // found. A name that no longer parses is shown as it was saved.
    if (const auto type = POWER_UP_TYPES.Parse(requirement.value); requirement.key == POWERUP && type) {
        return UpgradablePowerupsController::GetPowerupName(*type);
    }
    return requirement.value;
}

// Looks at the first pair with the mission's key and compares values without regard to case. An
// event that brings no such pair does not satisfy the requirement.
bool Satisfies(const DailyMissionsPort::Requirements& list, const MissionKeyValuePair& requirement) {
    const auto match = std::ranges::find_if(list, [&](const MissionKeyValuePair& pair) {
        return !pair.key.empty() && pair.key == requirement.key;
    });
    return match != list.end() && ToLower(match->value) == ToLower(requirement.value);
}

} // namespace

bool DailyMissionsController::IsLive() {
    return OptimizationHelper::IsDailyMissionsEnabled();
}

// Loads the missions only if this object is kept as the single instance, so a duplicate does not
// read or write the saved list.
void DailyMissionsController::OnCreate() {
    if (KeepAsOnly(*this, Instance)) {
        Initialize();
    }
}

// Does its work once. While the feature is off it returns without setting the flag, so a later
// call can still load the missions after the feature goes live.
void DailyMissionsController::Initialize() {
    if (_initialized || !IsLive()) {
        return;
    }
    // Must come before GetCurrentMissions: filling empty slots draws from the pool, which leaves
    // out the ids loaded here.
    LoadDoneMissions();
    GetCurrentMissions();
    _initialized = true;
}

void DailyMissionsController::GetCurrentMissions() {
    const std::string saved = Preferences::GetString(PROGRESS_KEY);
    const auto container = FromJson<DailyMissionProgressContainer>(saved);
    if (!saved.empty() && !container) {
        Log::Warning("The daily missions' saved list is unreadable; new missions replace it");
    }
    _activeMissions = container ? container->value : std::vector<DailyMissionProgress>{};
    // A player without a readable list gets missions that start at once; slots filled up in an
    // existing list wait for the cooldown.
    FillSlots(!container);
}

// Saves after each mission added, so the stored list keeps pace with the tutorial count and the
// handed-out ids, which are stored while a mission is generated.
void DailyMissionsController::FillSlots(bool availableNow) {
    while (std::ssize(_activeMissions) < MISSION_COUNT) {
        std::optional<DailyMissionProgress> mission = GenerateMission(availableNow);
        if (!mission) {
            // No mission can be offered now; the slot stays empty until the list is loaded again, next run.
            return;
        }
        _activeMissions.push_back(std::move(*mission));
        SaveMissionProgresses();
    }
}

// Adds an event to every mission it fits; one event can advance several. Progress may pass the
// target, as when 10 coins come at 85 of 90, and it is not cut here. The list is saved once after
// the loop rather than per mission.
void DailyMissionsController::MissionEventTriggered(DailyMissionKey key, int amount,
                                                    const Requirements& list) {
    if (!IsLive()) {
        return;
    }
    Initialize();
    Log::Debug("MissionEventTriggered {}", DAILY_MISSION_KEYS.NameOf(key));
    bool changed = false;
    for (DailyMissionProgress& mission : _activeMissions) {
        if (Counts(mission, key, list)) {
            mission.progress += amount;
            changed = true;
            if (mission.IsReady()) {
                Complete(mission);
            }
        }
    }
    if (changed) {
        SaveMissionProgresses();
    }
    // Runs on any event, not just an unlock, so a world mission whose cooldown has just ended is
    // caught by whatever happens next.
    CompleteOwnedWorlds();
}

// Completed missions stop counting, which also keeps Complete from running twice for the same one.
// Events during the cooldown are lost, not stored for later. A mission without a kind of
// requirement accepts any event of its key.
bool DailyMissionsController::Counts(const DailyMissionProgress& mission, DailyMissionKey key,
                                     const Requirements& list) const {
    if (mission.completed || DateTime::Now() < mission.AvailableFrom() || mission.mission.key != key) {
        return false;
    }
    return mission.mission.requirement.empty() || Satisfies(list, mission.requirement);
}

// Marks the mission and tells the player: badge, banner, vibration and tracking. Saving is left to
// the callers, who do it after their loops. The banner gets an empty sprite when there is no
// service locator.
void DailyMissionsController::Complete(DailyMissionProgress& mission) {
    mission.completed = true;
    NotificationListener::Raise(badge::DAILY_MISSION, true);
    const Sprite icon = ServiceLocator::Instance ? ServiceLocator::Instance->missionsIcon : Sprite();
    UISkinNotification::Announce(NotificationContentListedAchievement{GetMissionTitle(mission), icon, {}});
    VibrationUtils::Vibrate(VibrationType::Light);
    OptimizationCustomEventTrackerWrapper::TrackMissionEvent(fmt::to_string(mission.mission.id),
                                                             Status::Completed);
}

// Covers a world that was unlocked while its mission was still cooling down: that event was not
// counted and will not come again, so the mission is completed from the fact that the world is
// open. The target is filled in as progress, since readiness is judged by the two numbers and not
// by the flag.
void DailyMissionsController::CompleteOwnedWorlds() {
    bool changed = false;
    for (DailyMissionProgress& mission : _activeMissions) {
        const bool owned = mission.mission.key == DailyMissionKey::UnlockWorld &&
                           mission.requirement.key == WORLD &&
                           WorldPopupController::IsMapUnlocked(mission.requirement.value);
        if (owned && !mission.completed && DateTime::Now() >= mission.AvailableFrom()) {
            mission.progress = std::max(mission.progress, mission.target);
            Complete(mission);
            changed = true;
        }
    }
    if (changed) {
        SaveMissionProgresses();
    }
}

// Before a map manager exists the list is empty, so missions tied to a world get no credit from
// it, while those without a requirement still count.
DailyMissionsController::Requirements DailyMissionsController::GetCurrentMissionRequirements() {
    if (!MapManager::Instance) {
        return {};
    }
    return {{std::string(WORLD), MapManager::Instance->CurrentMap().id}};
}

// The reference is to the live list, which a claim changes; keep copies of entries rather than
// iterators or references.
const std::vector<DailyMissionProgress>& DailyMissionsController::GetActiveMissions() {
    Initialize();
    CompleteOwnedWorlds();
    return _activeMissions;
}

bool DailyMissionsController::IsMissionReady() {
    if (!IsLive()) {
        return false;
    }
    return std::ranges::any_of(GetActiveMissions(), &DailyMissionProgress::IsReady);
}

// Compares everything but progress and completion, so a copy taken before further events still
// finds its entry. The id alone would not do, because the same mission can come round again with
// another start moment.
std::vector<DailyMissionProgress>::iterator
DailyMissionsController::Find(const DailyMissionProgress& mission) {
    return std::ranges::find_if(_activeMissions,
                                [&](const DailyMissionProgress& entry) { return entry.SameEntry(mission); });
}

bool DailyMissionsController::CanRedeem(const DailyMissionProgress& mission) {
    const auto entry = Find(mission);
    return entry != _activeMissions.end() && entry->IsReady();
}

// Checks readiness itself, so a copy that was claimed already finds no entry and gets nothing. The
// reward is not paid here; the caller does that after CanRedeem. An empty result means either a
// refused claim or that no replacement could be made.
std::optional<DailyMissionProgress>
DailyMissionsController::RedeemMission(const DailyMissionProgress& mission) {
    const auto entry = Find(mission);
    if (entry == _activeMissions.end() || !entry->IsReady()) {
        return std::nullopt;
    }
    // Read before the erase, which makes `entry` invalid.
    const int id = entry->mission.id;
    _activeMissions.erase(entry);
    OptimizationCustomEventTrackerWrapper::TrackMissionEvent(fmt::to_string(id), Status::Redeemed);
    std::optional<DailyMissionProgress> replacement = GenerateMission(false);
    if (replacement) {
        _activeMissions.push_back(*replacement);
    }
    // Saved even without a replacement, or the claimed mission would be back on the next load.
    SaveMissionProgresses();
    return replacement;
}

std::optional<DailyMissionProgress>
DailyMissionsController::RemoveCooldown(const DailyMissionProgress& mission) {
    const auto entry = Find(mission);
    if (entry == _activeMissions.end()) {
        return std::nullopt;
    }
    // The start moment is part of what SameEntry compares, so after this older copies no longer
    // match. Callers must go on with the returned one.
    entry->SetAvailableFrom(DateTime::Now());
    SaveMissionProgresses();
    return *entry;
}

// Fills the placeholders of the translated phrase. A requirement value of "farm_Barn" is cut at
// the first underscore into the world "farm" and the object "Barn", whose phrase key is
// TXT_DM_OBJECT_BARN. World ids must therefore have no underscore of their own.
std::string DailyMissionsController::GetMissionTitle(const DailyMissionProgress& mission) {
    // Worlds, objects and power-ups show by their names in the player's language, never by their ids.
    std::string title = Tr(mission.mission.title);
    ReplaceAll(title, "{0}", fmt::to_string(mission.target));
    const MissionKeyValuePair& requirement = mission.requirement;
    if (requirement.key == WORLD_OBJECT) {
        const std::size_t cut = requirement.value.find('_');
        const std::string_view value = requirement.value;
        ReplaceAll(title, "{world}", WorldName(value.substr(0, cut)));
        const std::string_view object = cut == std::string::npos ? "" : value.substr(cut + 1);
        ReplaceAll(title, "{object}", Tr(fmt::format("TXT_DM_OBJECT_{}", ToUpper(object))));
    } else if (mission.HasRequirement()) {
        ReplaceAll(title, "{" + requirement.key + "}", RequirementText(requirement));
    }
    return title;
}

// A negative saved count would index before the start of the tutorial list, so it reads as 0.
int DailyMissionsController::TutorialMissionsCount() {
    return std::max(Preferences::GetInt(TUTORIAL_KEY), 0);
}

// Hands out the tutorial in order and passes over missions that cannot be done now; those are not
// offered later. The count is read again on each turn of the loop and indexes the list directly,
// so TUTORIAL_MISSIONS must not exceed the number of tutorial entries.
std::optional<DailyMissionProgress> DailyMissionsController::GenerateMission(bool availableNow) {
    const std::span<const DailyMission> tutorial = DailyMissionCatalog::Tutorial();
    while (TutorialMissionsCount() < TUTORIAL_MISSIONS) {
        const DailyMission& mission = tutorial[TutorialMissionsCount()];
        // The count moves past a tutorial mission whether it is handed out or skipped.
        Preferences::SetInt(TUTORIAL_KEY, TutorialMissionsCount() + 1);
        if (!MissionIsNotDoable(mission)) {
            if (std::optional<DailyMissionProgress> progress = MakeProgress(mission, availableNow)) {
                return progress;
            }
        }
    }
    return GenerateFromPool(availableNow);
}

// Tries twice at most: once with the ids still left and once after forgetting which were handed
// out. If the second draw fails too, nothing in the pool can be offered at present and the caller
// gets no mission.
std::optional<DailyMissionProgress> DailyMissionsController::GenerateFromPool(bool availableNow) {
    for (int pass = 0; pass < 2; ++pass) {
        if (std::optional<DailyMissionProgress> progress = DrawFrom(OfferablePool(), availableNow)) {
            return progress;
        }
        // The pool is used up: it starts over, with the cooldown.
        ResetDoneMissions();
        availableNow = false;
    }
    return std::nullopt;
}

// Builds the candidates afresh for each draw, since what can be done changes as the player unlocks
// things. The check for that is made only for entries that ask for it.
std::vector<DailyMission> DailyMissionsController::OfferablePool() const {
    const std::vector<int>& disabled = Config().disabledMissions;
    std::vector<DailyMission> pool;
    for (const DailyMission& mission : DailyMissionCatalog::Pool()) {
        if (!Contains(disabled, mission.id) && !Contains(_doneMissions, mission.id) &&
            !(mission.needToCheckIfDoable && MissionIsNotDoable(mission))) {
            pool.push_back(mission);
        }
    }
    return pool;
}

// Takes the pool by value because it removes entries that fail. Each pass either returns or
// shortens the pool, so the loop ends. An id is noted as handed out only when its mission could be
// made, so a rejected one stays available for later draws.
std::optional<DailyMissionProgress> DailyMissionsController::DrawFrom(std::vector<DailyMission> pool,
                                                                      bool availableNow) {
    while (!pool.empty()) {
        const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        if (std::optional<DailyMissionProgress> progress = MakeProgress(*drawn, availableNow)) {
            _doneMissions.push_back(drawn->id);
            SaveDoneMissions();
            OptimizationCustomEventTrackerWrapper::TrackMissionEvent(fmt::to_string(drawn->id),
                                                                     Status::Started);
            return progress;
        }
        // It has nothing to ask for now, such as a world without objects to count: draw another.
        pool.erase(drawn);
    }
    return std::nullopt;
}

// Turns a catalogue entry into a mission with its own numbers, or returns nothing if no
// requirement can be found or the target comes out at 0 or less.
std::optional<DailyMissionProgress> DailyMissionsController::MakeProgress(const DailyMission& mission,
                                                                          bool availableNow) const {
    DailyMissionProgress progress{.mission = mission};
    progress.target = Draw(mission.minTarget, mission.maxTarget);
    // The test is on the top of the range, not on the draw: for 20 to 60 even a draw of 20 goes
    // through rounding, while 3 to 9 is left as drawn.
    if (mission.maxTarget > ROUNDED_ABOVE) {
        progress.target = OptimizationHelper::RoundOff(progress.target, TARGET_ROUNDING);
    }
    progress.reward = GenerateReward();
    const DateTime now = DateTime::Now();
    progress.SetAvailableFrom(availableNow ? now : now.AddHours(Config().MissionCooldown));
    std::optional<MissionKeyValuePair> requirement = GenerateRequirements(mission);
    if (!requirement) {
        return std::nullopt;
    }
    progress.requirement = std::move(*requirement);
    if (ToLower(mission.requirement) == WORLD_OBJECT) {
        // Replaces the target drawn above, because the count depends on the object. The
        // requirement must be set by now, as the object's name is read out of it.
        progress.target = OptimizationHelper::RoundOff(
            GenerateTargetForObjectsMissions(progress.requirement.value), TARGET_ROUNDING);
    }
    if (progress.target <= 0) {
        return std::nullopt;
    }
    return progress;
}

// Measures against the largest target, since none has been drawn yet. The pool's sticker mission
// asks for 3 to 9, so with 8 stickers missing it is not offered, although a smaller draw could be
// met. Kinds not listed can always be done.
bool DailyMissionsController::MissionIsNotDoable(const DailyMission& mission) {
    switch (mission.key) {
    case DailyMissionKey::CollectStickers:
        return StickersPort::Get().MissingStickers() < mission.maxTarget;
    case DailyMissionKey::UnlockSkin:
        return !OptimizationHelper::IsStarRoadEnabled() || !CharactersController::Instance ||
               CharactersController::Instance->CharacterToUnlockCount(CharacterCategory::Common) <
                   mission.maxTarget;
    case DailyMissionKey::UpgradeAnyPowerup:
        return UpgradablePowerupsController::GetMissingUpgrades() < mission.maxTarget;
    case DailyMissionKey::UnlockWorld:
        return !WorldPopupController::GetFirstLockedWorld();
    default:
        return false;
    }
}

// Two kinds of empty answer differ here: no value means the mission cannot be offered now, while a
// pair of empty strings means it needs no requirement.
std::optional<MissionKeyValuePair>
DailyMissionsController::GenerateRequirements(const DailyMission& mission) {
    const std::string kind = ToLower(mission.requirement);
    if (kind == WORLD && mission.key == DailyMissionKey::WinGame) {
        return MissionKeyValuePair{mission.requirement, WorldPopupController::GetRandomUnlockedWorld()};
    }
    if (kind == WORLD && mission.key == DailyMissionKey::UnlockWorld) {
        const std::optional<std::string> locked = WorldPopupController::GetFirstLockedWorld();
        // Aims at the first world still locked. With all of them open there is nothing to ask for,
        // and the mission is dropped.
        return locked ? std::optional(MissionKeyValuePair{mission.requirement, *locked}) : std::nullopt;
    }
    if (kind == POWERUP && mission.key == DailyMissionKey::UsePowerUp) {
        const PowerUpType type = UpgradablePowerupsController::GetRandomPoweurUp();
        if (type == PowerUpType::None) {
            return std::nullopt;
        }
        return MissionKeyValuePair{mission.requirement, std::string(POWER_UP_TYPES.NameOf(type))};
    }
    return kind == WORLD_OBJECT ? WorldObjectRequirement(mission) : MissionKeyValuePair{};
}

std::optional<MissionKeyValuePair>
DailyMissionsController::WorldObjectRequirement(const DailyMission& mission) {
    // Only worlds that have objects of their own to count.
    std::vector<std::string> worlds = WorldPopupController::UnlockedWorlds();
    // Any draw would serve for this test, as a world either has objects for all draws or for none.
    std::erase_if(worlds,
                  [](const std::string& id) { return !DailyMissionCatalog::ObjectTypeOf(ToLower(id), 0); });
    if (worlds.empty()) {
        return std::nullopt;
    }
    const std::string& world = worlds[Random::Range(0, static_cast<int>(worlds.size()))];
    // The filter above left only worlds with objects, so the result always holds a value and can
    // be read directly.
    const DMObjectType type =
        *DailyMissionCatalog::ObjectTypeOf(ToLower(world), Random::Range(0, OBJECT_DRAWS));
    return MissionKeyValuePair{mission.requirement, world + "_" + std::string(DM_OBJECT_TYPES.NameOf(type))};
}

// Gems or coins with even odds, each amount drawn from the config's range with both ends included.
// Only coins are rounded.
Currency_Data DailyMissionsController::GenerateReward() {
    const DailyMissionsConfig& config = Config();
    if (Random::Range(0, 2) == 1) {
        return {Draw(config.MinGems, config.MaxGems), CurrencyType::Gems};
    }
    const int coins = Draw(config.MinCoins, config.MaxCoins);
    // A rounding of 0 would round every amount away.
    const int rounded =
        config.CoinsRounding > 0 ? OptimizationHelper::RoundOff(coins, config.CoinsRounding) : coins;
    return {rounded, CurrencyType::Coins};
}

// Reads the object's name after the first underscore and draws from its range with the top left
// out: Horses, with 9 and 15, gives 9 to 14, which the caller then rounds. A value without an
// underscore or with an unknown name falls back to the range {1, 2}, which gives 1.
int DailyMissionsController::GenerateTargetForObjectsMissions(std::string_view value) {
    const std::size_t cut = value.find('_');
    const auto type =
        cut == std::string_view::npos ? std::nullopt : DM_OBJECT_TYPES.Parse(value.substr(cut + 1));
    const auto [min, max] = DailyMissionCatalog::ObjectTargets(type.value_or(DMObjectType::None));
    return Random::Range(min, max);
}

// An empty string is the normal state before anything was handed out, so it brings no warning. In
// both cases the list starts empty and the whole pool can be drawn.
void DailyMissionsController::LoadDoneMissions() {
    const std::string saved = Preferences::GetString(DONE_KEY);
    const auto container = FromJson<ListOfIntContainer>(saved);
    if (!saved.empty() && !container) {
        Log::Warning(
            "The daily missions' saved list of missions handed out is unreadable; the pool starts over");
    }
    _doneMissions = container ? container->value : std::vector<int>{};
}

void DailyMissionsController::SaveDoneMissions() const {
    Preferences::SetString(DONE_KEY, ToJson(ListOfIntContainer{_doneMissions}));
    Preferences::Save();
}

// Stored at once, so that a restart does not bring back the used-up list.
void DailyMissionsController::ResetDoneMissions() {
    _doneMissions.clear();
    SaveDoneMissions();
}

// Writes the whole list each time, so it has to be called after a change to any entry, not only
// when one is added or removed.
void DailyMissionsController::SaveMissionProgresses() const {
    Preferences::SetString(PROGRESS_KEY, ToJson(DailyMissionProgressContainer{_activeMissions}));
}

} // namespace game
