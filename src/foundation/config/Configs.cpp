/*
 * Hands out the configuration items and turns their raw fields into values that the game can use.
 * Configs() gives the loader's own items, or one shared set of defaults while there is no loader.
 * The difficulty index is kept in the preferences rather than in an item, so a configuration load
 * does not reset it; the tables it points into may change length, which is why it is clamped on
 * every read and write.
 */
#include "foundation/config/Configs.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Static.h"
#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/modes/MapManager.h"

namespace game {

namespace {

constexpr std::string_view DIFFICULTY_INDEX_KEY = "adaptiveDifficultyIndex";
constexpr Currency_Data UNLISTED_WORLD_COST{100, CurrencyType::Gems};

using Worlds = std::vector<WorldsShopConfig::WorldData>;
// Empty until the first call of Worlds(), then kept even if the item is replaced by a load.
engine::Static<std::optional<Worlds>> shopWorlds;

int ClampToIndex(int index, const std::vector<int>& table) {
    // The lower bound is applied last, so an empty table gives 0 and not -1. With five entries, 9
    // becomes 4 and -3 becomes 0. The result is no valid index into an empty table, so check for
    // that before reading.
    return std::max(std::min(index, static_cast<int>(table.size()) - 1), 0);
}

/// The entry nearest to `index`; 0 for an empty table.
int Nearest(const std::vector<int>& table, int index) {
    return table.empty() ? 0 : table[ClampToIndex(index, table)];
}

/// The saved difficulty index as it stands; each table clamps it to its own length.
int StoredDifficultyIndex() {
    return engine::Preferences::GetInt(DIFFICULTY_INDEX_KEY);
}

// Works for any item with these two fields; a version below 2 is off whatever the game count.
template <class Item>
bool IsRebornLive(const Item& item) {
    return item.Version >= 2 && OptimizationHelper::HasPlayed(item.FirstTimeAppearance);
}

Worlds ListWorlds(const WorldsShopConfig& shop) {
    const std::optional<CurrencyType> currency = ParseCurrencyType(shop.Currency);
    // Prices pair with worlds by position, so surplus prices do no harm but a missing one would be
    // read past the end.
    if (!currency || shop.SortedWorldsCost.size() < shop.SortedWorldsList.size()) {
        engine::Log::Warning("WorldsShopConfig.{}, so the default shop is used",
                             currency ? "SortedWorldsCost lacks a price" : "Currency names no currency");
        // This recurses once at most: the default item has ten worlds, ten prices and a currency
        // that parses.
        return ListWorlds({});
    }
    Worlds worlds;
    for (std::size_t i = 0; i < shop.SortedWorldsList.size(); ++i) {
        worlds.push_back({shop.SortedWorldsList[i], {shop.SortedWorldsCost[i], *currency}});
    }
    return worlds;
}

} // namespace

const ConfigItems& Configs() {
    if (const ABTestLoader* loader = ABTestLoader::Instance()) {
        return *loader;
    }
    static const ConfigItems defaults;
    return defaults;
}

bool GeneralConfig::IsAnyDailyFeatureEnabled() const {
    return FeatureManager::Config().DailyRewards || FeatureManager::Config().DailyRewards2;
}

void GameDurationConfig::KeepUsable() {
    if (GameDurationInSeconds <= 0) {
        engine::Log::Warning(
            "GameDurationConfig.GameDurationInSeconds should be above 0, so its default is kept");
        GameDurationInSeconds = GameDurationConfig().GameDurationInSeconds;
    }
}

void CatchUpConfig::SetMultiplier() {
    // Cleared first, so that a second call does not append to the earlier list.
    _realMultipliers.value.clear();
    for (const std::string& entry : engine::Split(Mutlipliers, ',')) {
        // An entry that is not a number counts as 1 instead of being dropped, so the later ones
        // keep their places: "2,x,3" gives 2, 1, 3.
        _realMultipliers.value.push_back(engine::ParseFloat(entry).value_or(1));
    }
}

const std::vector<WorldsShopConfig::WorldData>& WorldsShopConfig::Worlds() const {
    if (!*shopWorlds) {
        shopWorlds = ListWorlds(*this);
    }
    return **shopWorlds;
}

WorldsShopConfig::WorldData WorldsShopConfig::GetWorldData(std::string_view id) const {
    // Both calls of Worlds() return the same stored list, so the iterators can be compared.
    const auto found = std::ranges::find(Worlds(), id, &WorldData::id);
    return found != Worlds().end() ? *found : WorldData{{}, UNLISTED_WORLD_COST};
}

bool RebornAIConfig::IsEnable() const {
    return IsRebornLive(*this);
}

bool RebornMissionsConfig::IsEnable() const {
    return IsRebornLive(*this);
}

bool RebornBoostersConfig::IsEnable() const {
    return IsRebornLive(*this);
}

int RebornBoostersConfig::GetBuffPrice(BuffType type) const {
    switch (type) {
    case BuffType::Speed:
        return SpeedBuffPrice;
    case BuffType::Magnet:
        return MagnetBuffPrice;
    case BuffType::Size:
        return SizeUpBuffPrice;
    case BuffType::Shrink:
        return ShrinkBuffPrice;
    default:
        return 0;
    }
}

bool RebornExtraTimeConfig::IsWorldEnable() const {
    return MapManager::Instance &&
           std::ranges::count(WorldsForEnable, MapManager::Instance->CurrentMap().id) > 0;
}

int RebornExtraTimeConfig::GetBonusSeccond(int count) const {
    // Counts start at 1 and the table at 0. With two entries, count 1 reads the first, and 2 or
    // more the second.
    return Nearest(BonusSeconds, count - 1);
}

int AdaptiveDifficultyConfig::DifficultyIndex() const {
    // A damaged save may hold any number; a step up or down starts from an index of the table.
    return ClampToIndex(StoredDifficultyIndex(), BotsCount);
}

void AdaptiveDifficultyConfig::SetDifficultyIndex(int index) const {
    engine::Preferences::SetInt(DIFFICULTY_INDEX_KEY, ClampToIndex(index, BotsCount));
}

int AdaptiveDifficultyConfig::CurrentBotCount() const {
    // A match needs rivals, so an emptied table gives way to the default one.
    return Nearest(BotsCount.empty() ? AdaptiveDifficultyConfig().BotsCount : BotsCount,
                   StoredDifficultyIndex());
}

int AdaptiveDifficultyConfig::CurrentBotWithBiggerSize() const {
    // Unlike the bot count, an empty table here means 0, as it does for the four tiers below.
    return Nearest(BiggerBots, StoredDifficultyIndex());
}

int AdaptiveDifficultyConfig::EasyBotsCount() const {
    return Nearest(EasyBots, StoredDifficultyIndex());
}

int AdaptiveDifficultyConfig::MediumBotsCount() const {
    return Nearest(MediumBots, StoredDifficultyIndex());
}

int AdaptiveDifficultyConfig::HardBotsCount() const {
    return Nearest(HardBots, StoredDifficultyIndex());
}

int AdaptiveDifficultyConfig::ExtremeBotsCount() const {
    return Nearest(ExtremeBots, StoredDifficultyIndex());
}

float DynamicLeaderboardConfig::GetBound(const std::vector<float>& bounds, int index, float defaultValue) {
    // A pair is required, so `index` must be 0 or 1; at() throws on anything else. A list of
    // another length is logged and gives the caller's default.
    if (bounds.size() != 2) {
        engine::Log::Error("Incorrect config of dynamic leaderboard bounds");
        return defaultValue;
    }
    return bounds.at(index);
}

} // namespace game
