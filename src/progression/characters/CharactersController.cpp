/*
 * Keeps the fixed list of characters and works out from the configuration, the skin manager and
 * PlayerData which are unlocked and which is worn. Unlocks, whether drawn at random, carried over
 * or asked for from outside, go through UnlockCharacter, which stores, announces and reports each
 * one once. The lookups return pointers into the controller's list, which is const and so stays
 * put for the controller's lifetime. The random price depends on a stored count that callers must
 * raise themselves.
 */
#include "progression/characters/CharactersController.h"

#include "engine/core/Collections.h"
#include "engine/scene/Persistent.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/profile/PlayerData.h"
#include "home/HomeManager.h"
#include "match/core/ports/DailyMissionsPort.h"
#include "match/core/ports/SkinNotificationPort.h"
#include "match/core/skins/SkinCatalog.h"
#include "match/core/skins/SkinManager.h"

namespace game {

using namespace engine;

namespace {

// Saved values are found by these two keys. Changing the first would restart the random price, and
// changing the second would run the retrieval again.
constexpr std::string_view RANDOM_UNLOCKS_KEY = "Kavrin.Opti.StarRoad.randomUnlocks";
constexpr std::string_view OLD_SKINS_RETRIEVED_KEY = "Kavrin.opti.oldSkinRetrieved";

// Pairs a character's id with the index under which SkinManager knows the same skin.
struct VintageSkin {
    std::string_view id;
    int index;
};

/// The characters that ranks unlocked before there was a star road.
constexpr VintageSkin VINTAGE_SKINS[] = {
    {"sandworm", 27},  {"heart", 23},        {"cat", 16},     {"bunny", 15}, {"whale", 29},     {"mummy", 36},
    {"godzilla", 22},  {"mouse", 24},        {"diablo", 20},  {"shark", 28}, {"spinner", 31},   {"pig", 25},
    {"blackhole", 14}, {"swampmonster", 34}, {"rainbow", 26}, {"frog", 21},  {"ringoffire", 32}};

constexpr int OLD_PURCHASABLE_SKIN_INDEXES[] = {32, 21, 26, 34, 14, 25, 31, 28, 20, 27};

/// Prices are multiples of this.
constexpr int PRICE_STEP = 10;
/// No balance reaches it, and an int still holds it.
constexpr float HIGHEST_PRICE = 2e9f;

// For "cat" this asks SkinManager about index 16. An id outside the table gives false before the
// pointer is dereferenced.
bool IsUnlockedByRank(std::string_view id) {
    const auto* vintage = std::ranges::find(VINTAGE_SKINS, id, &VintageSkin::id);
    return vintage != std::end(VINTAGE_SKINS) && SkinManager::IsCharacterUnlocked(vintage->index);
}

} // namespace

CharactersController::CharactersController(std::vector<SkinParameters> characters)
    : _characters(std::move(characters)) {
    // GetCurrentSelectedCharacter falls back on the first element, which an empty list would not
    // have.
    Check(!_characters.empty(), "There must be a character to wear");
}

void CharactersController::OnCreate() {
    // The retrieval goes through member lookups and UnlockCharacter, so it runs only on the
    // instance that is kept.
    if (KeepAsOnly(*this, Instance)) {
        RetrieveOldPurchases();
    }
}

void CharactersController::RetrieveOldPurchases() {
    if (Preferences::GetBool(OLD_SKINS_RETRIEVED_KEY)) {
        return;
    }
    for (const int index : OLD_PURCHASABLE_SKIN_INDEXES) {
        if (SkinManager::HasSkinBeenUnlockedWithReward(index)) {
            // An index that no character carries gives an empty id, which UnlockCharacter ignores.
            // It also skips characters that are already unlocked, so going through the list twice
            // does no harm.
            UnlockCharacter(GetCharacterIdFromIndex(index), "previous_purchase");
        }
    }
    // Set after the loop, so a run that was cut short is repeated at the next start.
    Preferences::SetBool(OLD_SKINS_RETRIEVED_KEY, true);
}

const StarRoadConfig& CharactersController::Config() {
    return Configs().starRoadConfig;
}

const SkinParameters* CharactersController::GetCharacter(std::string_view id) const {
    return FindSkin(_characters, &SkinParameters::id, id);
}

std::string CharactersController::GetCharacterIdFromIndex(int index) const {
    const SkinParameters* character = FindSkin(_characters, &SkinParameters::skinIndex, index);
    return character ? character->id : "";
}

// The first matching entry decides. Since an unlisted character counts as StarRoad, it can never
// come up in the random draw, which takes Common ones.
CharacterCategory CharactersController::GetCharacterCategory(std::string_view id) {
    const std::vector<CharacterV2Data>& listed = Config().Characters().value;
    const auto entry = std::ranges::find(listed, id, &CharacterV2Data::characterId);
    return entry == listed.end() ? CharacterCategory::StarRoad : entry->category;
}

// Follows the configuration's entries, unlike Locked, which follows the controller's own list.
// Only the StarRoad category can gain characters that the configuration does not name.
std::vector<const SkinParameters*>
CharactersController::GetCharactersByCategory(CharacterCategory category) const {
    std::vector<const SkinParameters*> characters;
    for (const CharacterV2Data& entry : Config().Characters().value) {
        if (const SkinParameters* character = GetCharacter(entry.characterId);
            character && entry.category == category) {
            characters.push_back(character);
        }
    }
    if (category == CharacterCategory::StarRoad) {
        // An event's character that was won but that the list leaves out can still be worn from this tab.
        const std::vector<CharacterV2Data>& listed = Config().Characters().value;
        for (const SkinParameters& character : _characters) {
            // All three conditions are needed: without the last one, an event character that is
            // also listed would appear twice in its tab or under the wrong category.
            if (character.eventName != SkinEvent::None && IsCharacterUnlocked(character.id) &&
                std::ranges::find(listed, character.id, &CharacterV2Data::characterId) == listed.end()) {
                characters.push_back(&character);
            }
        }
    }
    return characters;
}

// Counts entries, not characters, so an id that no character carries still adds to the total. Two
// StarRoad entries with one unlocked give a total of 2 and 1 unlocked.
CharactersController::Status CharactersController::GetCharactersStatus() {
    const auto count = [](CharacterCategory category) {
        Tally tally;
        for (const CharacterV2Data& entry : Config().Characters().value) {
            if (entry.category == category) {
                ++tally.total;
                tally.unlocked += IsCharacterUnlocked(entry.characterId) ? 1 : 0;
            }
        }
        return tally;
    };
    return {.starRoad = count(CharacterCategory::StarRoad), .common = count(CharacterCategory::Common)};
}

bool CharactersController::IsCharacterUnlocked(std::string_view id) {
    // Three sources in turn: the default character is open to everyone, the older ones may have
    // come with a rank, and the rest are recorded in PlayerData.
    return id == "default" || IsUnlockedByRank(id) || PlayerData::Instance().IsCharacterUnlocked(id);
}

// Unlisted characters are included under StarRoad through the fallback in GetCharacterCategory, so
// this count can differ from the one that GetCharactersStatus implies.
std::vector<const SkinParameters*> CharactersController::Locked(CharacterCategory category) const {
    std::vector<const SkinParameters*> locked;
    for (const SkinParameters& character : _characters) {
        if (GetCharacterCategory(character.id) == category && !IsCharacterUnlocked(character.id)) {
            locked.push_back(&character);
        }
    }
    return locked;
}

int CharactersController::CharacterToUnlockCount(CharacterCategory category) const {
    return CountOf(Locked(category));
}

void CharactersController::UnlockCharacter(const std::string& id, std::string_view source) {
    // An unlocked character ends here, so a repeated call shows no second notice and does not
    // advance the daily mission again.
    if (id.empty() || IsCharacterUnlocked(id)) {
        return;
    }
    PlayerData::Instance().SetCharacterUnlocked(id);
    // An id without a character is still stored and tracked; only the notice needs the character
    // itself.
    if (const SkinParameters* character = GetCharacter(id)) {
        SkinNotificationPort::Get().ShowBuy(*character);
    }
    OptimizationCustomEventTrackerWrapper::TrackNewItem(id, "character", std::string(source));
    DailyMissionsPort::Get().MissionEventTriggered(DailyMissionKey::UnlockSkin, 1, {});
}

const SkinParameters* CharactersController::GetRandomLockedCharacter() const {
    const std::vector<const SkinParameters*> locked = Locked(CharacterCategory::Common);
    // The empty case is settled first, so the draw always has something to choose from.
    return locked.empty() ? nullptr : GetRandom(locked);
}

// Draws once and returns that same character, so the caller can show what was won; null means that
// nothing was left to unlock.
const SkinParameters* CharactersController::UnlockRandomCharacter() {
    const SkinParameters* character = GetRandomLockedCharacter();
    if (character) {
        UnlockCharacter(character->id, "random");
    }
    return character;
}

int CharactersController::RandomUnlocks() {
    return Preferences::GetInt(RANDOM_UNLOCKS_KEY);
}

void CharactersController::SetRandomUnlocks(int count) {
    Preferences::SetInt(RANDOM_UNLOCKS_KEY, count);
}

// Multiplies the base cost once for each earlier purchase, then rounds to the price step. With a
// cost of 250, a multiplier of 1.5 and two bought, 250 becomes 375, then 562.5; divided by 10 and
// rounded that is 56, so the price is 560.
int CharactersController::GetNextRandomUnlockCost() {
    const int bought = RandomUnlocks();
    // The first purchase costs exactly the configured amount, without rounding to the step.
    if (bought <= 0) {
        return Config().CharacterCost;
    }
    auto price = static_cast<float>(Config().CharacterCost);
    // Stopping at the ceiling keeps a large count from driving the float to infinity or the loop
    // from running on needlessly.
    for (int i = 0; i < bought && price < HIGHEST_PRICE; ++i) {
        price *= Config().CharacterCostMultiplier;
    }
    // The bound comes before the conversion, because turning a float beyond int's range into an
    // int is undefined.
    const double bounded = std::clamp(price, 0.0f, HIGHEST_PRICE);
    return static_cast<int>(std::nearbyint(bounded / PRICE_STEP)) * PRICE_STEP;
}

const SkinParameters& CharactersController::GetCurrentSelectedCharacter() const {
    const SkinParameters* selected = GetCharacter(PlayerData::Instance().character);
    return selected ? *selected : _characters.front();
}

void CharactersController::SelectCharacter(std::string_view id) {
    // An unknown id leaves the current selection as it is, and nothing is saved.
    if (!GetCharacter(id)) {
        return;
    }
    // Stored before the home is told, so that a home reading the selection finds the new
    // character.
    PlayerData::Instance().character = id;
    if (HomeManager::Instance) {
        HomeManager::Instance->OnChangeSkin();
    }
    PlayerData::Instance().SaveData();
}

} // namespace game
