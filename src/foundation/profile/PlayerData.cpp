/*
 * Holds the player's profile in memory and keeps it in the preferences. Instance creates the
 * object on first use and loads it; VisitStored lists the plain fields once for both Load and
 * Save, while best scores and times have their own code. SaveData writes these back when the focus
 * is lost and after skins or characters are unlocked or locked. Use counts, captured animals and
 * the last connection go straight to the preferences, and the total mass to BinaryPrefs.
 */
#include "foundation/profile/PlayerData.h"

#include "engine/core/Parse.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/persistence/BinaryPrefs.h"
#include "foundation/ports/FoundationEvents.h"
#include "foundation/services/App.h"

#include <fmt/format.h>

namespace game {
namespace {

using engine::DateTime;
using engine::Preferences;
using List = std::vector<std::string>;

// Saved profiles are found by these texts, so changing one makes the old value unreachable. The
// use counts have a number or an id appended.
constexpr std::string_view PLAYER_PREFS_NAME = "a";
constexpr std::string_view PLAYER_PREFS_SKIN = "b";
constexpr std::string_view PLAYER_PREFS_CHARACTER = "bb2";
constexpr std::string_view PLAYER_PREFS_XP = "c";
constexpr std::string_view PLAYER_PREFS_SCORE_IN_BELLY = "c}";
constexpr std::string_view PLAYER_PREFS_BEST_SCORE_SPEED_RUN = "d";
constexpr std::string_view PLAYER_PREFS_BEST_SCORE_TIMER = "f";
constexpr std::string_view PLAYER_PREFS_LAST_MODE = "e";
constexpr std::string_view PLAYER_PREFS_VIBRATIONS = "i";
constexpr std::string_view PLAYER_PREFS_SOUND = "s";
constexpr std::string_view PLAYER_PREFS_GRAPHICS_SETTINGS = "k";
constexpr std::string_view PLAYER_PREFS_LAST_PLAYER = "L}";
constexpr std::string_view PLAYER_PREFS_UNLOCKED_SKINS = "g";
constexpr std::string_view PLAYER_PREFS_UNLOCKED_CHARACTERS = "gg2";
constexpr std::string_view PLAYER_PREFS_UNLOCKED_MAPS = "l";
constexpr std::string_view PLAYER_PREFS_LAST_MAP = "m";
constexpr std::string_view PLAYER_PREFS_BEST_SCORE_MAPS = "d2";
constexpr std::string_view PLAYER_PREFS_LAST_CONNECTION = "j";
constexpr std::string_view PLAYER_PREFS_SKIN_USE_COUNT = "h";
constexpr std::string_view PLAYER_PREFS_CHARACTER_USE_COUNT = "hh2";
constexpr std::string_view ANIMAL_COUNT_PREFIX = "Ach_";
constexpr const char* TOTAL_MASS_KEY = "mass_collected_player";
/// Saved profiles file every best score under this map, wherever it was made.
constexpr std::string_view BEST_SCORE_PREFIX = "City";
// Ids 0 to 12 need no entry in the unlocked list; 13 is the first that does.
constexpr int FREE_SKIN_COUNT = 13;

std::string Key(std::string_view prefix, const auto& name) {
    return fmt::format("{}{}", prefix, name);
}

bool Contains(const List& list, std::string_view entry) {
    return std::ranges::find(list, entry) != list.end();
}

/// A missing key leaves the field at its default.
struct Load {
    void operator()(std::string_view key, int& field) const { field = Preferences::GetInt(key, field); }
    void operator()(std::string_view key, bool& field) const { field = Preferences::GetBool(key, field); }
    void operator()(std::string_view key, float& field) const { field = Preferences::GetFloat(key, field); }
    void operator()(std::string_view key, std::string& field) const {
        field = Preferences::GetString(key, field);
    }
    void operator()(std::string_view key, List& field) const {
        // Save joins the entries with ';', so no id may contain one: skins 14 and 20 are kept as
        // "14;20".
        field = engine::Split(Preferences::GetString(key), ';');
    }
};

struct Save {
    void operator()(std::string_view key, const auto& field) const { Preferences::Set(key, field); }
    // For a bool this overload is preferred to the template above, so it is stored through
    // SetBool, the pair of Load's GetBool.
    void operator()(std::string_view key, bool field) const { Preferences::SetBool(key, field); }
    void operator()(std::string_view key, const List& field) const {
        Preferences::Set(key, engine::Join(field, ";"));
    }
};

} // namespace

PlayerData& PlayerData::Instance() {
    if (!_instance) {
        // Set before LoadData runs, so a call to Instance during the load gets this object and
        // does not create a second.
        _instance = engine::World::PersistentScene().Create("[PLAYER_DATA]").Add<PlayerData>();
        _instance->LoadData();
    }
    return *_instance;
}

// A field added here is both loaded and saved under the same key. Its type needs an overload in
// Load, which has no general one as Save does.
template <class Visitor>
void PlayerData::VisitStored(Visitor visit) {
    visit(PLAYER_PREFS_NAME, pseudo);
    visit(PLAYER_PREFS_SKIN, skin);
    visit(PLAYER_PREFS_CHARACTER, character);
    visit(PLAYER_PREFS_XP, xp);
    visit(PLAYER_PREFS_SCORE_IN_BELLY, scoreInBelly);
    visit(PLAYER_PREFS_BEST_SCORE_SPEED_RUN, bestScoreSpeedRun);
    visit(PLAYER_PREFS_BEST_SCORE_TIMER, bestScoreTimer);
    visit(PLAYER_PREFS_LAST_MODE, lastMode);
    visit(PLAYER_PREFS_VIBRATIONS, vibrations);
    visit(PLAYER_PREFS_SOUND, sound);
    visit(PLAYER_PREFS_GRAPHICS_SETTINGS, lowGraphicSettings);
    visit(PLAYER_PREFS_UNLOCKED_SKINS, _unlockedSkinsArray);
    visit(PLAYER_PREFS_UNLOCKED_CHARACTERS, _unlockedCharactersArray);
    visit(PLAYER_PREFS_UNLOCKED_MAPS, _unlockedMapArray);
    visit(PLAYER_PREFS_LAST_MAP, lastMap);
}

void PlayerData::LoadData() {
    VisitStored(Load{});
    _lastTimeRewarded = Preferences::GetString(PLAYER_PREFS_LAST_PLAYER);
    // Parsed only as a test; a missing or unreadable text gives way to the present time. SaveData
    // writes its own time to this key, not this field.
    if (!DateTime::Parse(_lastTimeRewarded)) {
        _lastTimeRewarded = DateTime::UtcNow().ToString();
    }
    // Comes after VisitStored, because the fallback for older profiles copies bestScoreTimer.
    LoadBestScores();
    if (!Preferences::HasKey(PLAYER_PREFS_LAST_CONNECTION)) {
        SetLastTimeAsNow();
    }
}

void PlayerData::LoadBestScores() {
    if (Preferences::HasKey(PLAYER_PREFS_BEST_SCORE_MAPS)) {
        for (const std::string& piece :
             engine::Split(Preferences::GetString(PLAYER_PREFS_BEST_SCORE_MAPS), ';')) {
            const List parts = engine::Split(piece, '_');
            // "Citytimer_12.5" splits into the key and 12.5. A piece without a second part, or
            // with no number there, is skipped. A '_' in a mode's id would move the score out of
            // parts[1], so ids must not contain one.
            if (const auto score = parts.size() > 1 ? engine::ParseFloat(parts[1]) : std::nullopt) {
                // The stored key already has its prefix; SetBestScore would add "City" again.
                PutBestScore(parts[0], *score);
            }
        }
    } else if (GameModeManager::Instance) {
        // A profile from before there was a best score for each mode.
        for (const GameModeParameters& mode : GameModeManager::Instance->GameModes()) {
            if (mode.hasBestScore) {
                SetBestScore(mode.id, static_cast<float>(bestScoreTimer));
            }
        }
    }
}

void PlayerData::SaveData() {
    VisitStored(Save{});
    Preferences::SetString(PLAYER_PREFS_LAST_PLAYER, DateTime::UtcNow().ToString());
    std::string bestScores;
    for (const auto& [key, score] : _bestScoreMaps) {
        bestScores += fmt::format("{}_{};", key, score);
    }
    Preferences::SetString(PLAYER_PREFS_BEST_SCORE_MAPS, bestScores);
    Preferences::Save();
}

void PlayerData::OnFocusChanged(bool focused) {
    if (!focused) {
        SaveData();
    }
}

DateTime PlayerData::GetLastTime() {
    // A time that cannot be parsed is replaced in the preferences, so later calls count from this
    // moment.
    if (const auto stored = DateTime::Parse(Preferences::GetString(PLAYER_PREFS_LAST_CONNECTION))) {
        return *stored;
    }
    SetLastTimeAsNow();
    return DateTime::UtcNow();
}

void PlayerData::SetLastTimeAsNow() {
    Preferences::SetString(PLAYER_PREFS_LAST_CONNECTION, DateTime::UtcNow().ToString());
}

double PlayerData::TotalMass() {
    // A negative value means not read yet. SetTotalMass stores nothing below 0, so a real mass
    // cannot be taken for it.
    if (_totalMass < 0) {
        _totalMass = BinaryPrefs::GetDouble(TOTAL_MASS_KEY, 0);
    }
    return _totalMass;
}

void PlayerData::SetTotalMass(double mass) {
    _totalMass = std::max(0.0, mass);
    // Goes to the working copy of BinaryPrefs, which is written at its own times and not by
    // SaveData.
    BinaryPrefs::SetDouble(TOTAL_MASS_KEY, _totalMass);
}

float PlayerData::GetBestScore(std::string_view mode) const {
    const auto found = std::ranges::find(_bestScoreMaps, Key(BEST_SCORE_PREFIX, mode), &BestScore::key);
    return found == _bestScoreMaps.end() ? 0 : found->score;
}

void PlayerData::SetBestScore(std::string_view mode, float score) {
    PutBestScore(Key(BEST_SCORE_PREFIX, mode), score);
}

// Expects the full key and replaces a held score even if that one is higher; comparing is up to
// the caller. Updating in place keeps one entry for each key.
void PlayerData::PutBestScore(std::string key, float score) {
    if (const auto found = std::ranges::find(_bestScoreMaps, key, &BestScore::key);
        found != _bestScoreMaps.end()) {
        found->score = score;
    } else {
        _bestScoreMaps.push_back({std::move(key), score});
    }
}

bool PlayerData::OwnsSkin(int skinId) const {
    return skinId < FREE_SKIN_COUNT || Contains(_unlockedSkinsArray, std::to_string(skinId));
}

// The switches that show all skins count here but not in OwnsSkin, so they add nothing to the
// saved list.
bool PlayerData::IsSkinUnlocked(int skinId) const {
    const bool showAll = App::Instance && App::Instance->DebugParameters.ShowAllSkins;
    return showAll || FeatureManager::Config().UnlockAllSkins || OwnsSkin(skinId);
}

void PlayerData::SetSkinUnlocked(int skinId) {
    // Real ownership, so that a skin earned while a debug switch shows them all is kept afterwards.
    if (!OwnsSkin(skinId)) {
        _unlockedSkinsArray.push_back(std::to_string(skinId));
    }
    // Saved and announced even if the skin was owned already, and in this order, so that listeners
    // find it on record.
    SaveData();
    FoundationEvents::SkinUnlocked.Fire();
}

// An id below FREE_SKIN_COUNT stays owned, as OwnsSkin does not look in the list for it.
void PlayerData::SetLocked(int skinId) {
    std::erase(_unlockedSkinsArray, std::to_string(skinId));
    SaveData();
}

void PlayerData::RegisterSkinUse(int index) {
    Preferences::AddToInt(Key(PLAYER_PREFS_SKIN_USE_COUNT, index), 1);
}

bool PlayerData::HasUsedSkin(int index) const {
    // The first use creates the key, so its presence is enough and the count is not read.
    return Preferences::HasKey(Key(PLAYER_PREFS_SKIN_USE_COUNT, index));
}

bool PlayerData::IsCharacterUnlocked(std::string_view id) const {
    // Characters have no free range, and App's debug switch is not asked, unlike for skins.
    return FeatureManager::Config().UnlockAllSkins || Contains(_unlockedCharactersArray, id);
}

void PlayerData::SetCharacterUnlocked(std::string_view id) {
    if (!Contains(_unlockedCharactersArray, id)) {
        _unlockedCharactersArray.emplace_back(id);
        SaveData();
    }
}

void PlayerData::SetCharacterLocked(std::string_view id) {
    if (std::erase(_unlockedCharactersArray, id) > 0) {
        SaveData();
    }
}

void PlayerData::RegisterCharacterUse(std::string_view id) {
    Preferences::AddToInt(Key(PLAYER_PREFS_CHARACTER_USE_COUNT, id), 1);
}

bool PlayerData::HasUsedCharacter(std::string_view id) const {
    return Preferences::HasKey(Key(PLAYER_PREFS_CHARACTER_USE_COUNT, id));
}

bool PlayerData::HasCapturedAnimal(std::string_view animalId) const {
    return Preferences::GetInt(Key(ANIMAL_COUNT_PREFIX, animalId)) > 0;
}

void PlayerData::AddCapturedAnimal(std::string_view animalId) {
    Preferences::AddToInt(Key(ANIMAL_COUNT_PREFIX, animalId), 1);
}

int PlayerData::GetCapturedAnimalsCount() const {
    // Counts kinds, not catches: three of one animal add 1.
    return static_cast<int>(
        std::ranges::count_if(animalList, [this](auto name) { return HasCapturedAnimal(name); }));
}

} // namespace game
