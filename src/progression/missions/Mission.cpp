/*
 * Turns a map's mission file into the lists that a match draws from, and decides what missions
 * pay. Load finds the file, Read splits it into two lists, and ReadMission makes a Mission out of
 * each line. The questions about the economy read the configs at each call and keep nothing.
 */
#include "progression/missions/Mission.h"

#include "engine/core/Assets.h"
#include "engine/core/Outline.h"
#include "engine/core/Parse.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "progression/achievements/AchievementManager.h"

namespace game {

using namespace engine;

namespace {

template <class Value>
Value Known(const std::optional<Value>& value, const Outline& line, std::string_view what) {
    // Reject has to throw here, for the dereference below would otherwise read an empty optional.
    if (!value) {
        line.Reject(fmt::format("unknown {}", what));
    }
    return *value;
}

Mission ReadMission(const Outline& line) {
    Words words = line.Arguments();
    // Words are taken from left to right, so the order of these statements is the order of the
    // words in a line.
    Mission mission{.icon = Sprite::FromEmoji(words.Word())};
    mission.achievementThreshold = words.Integer();
    if (words.Accept("landmark")) {
        mission.uniqueObjectTag = Known(UNIQUE_OBJECTS.Parse(words.Word()), line, "landmark");
        mission.uniqueObjectName = Tr(line.Key() + "_NAME");
    } else {
        mission.achievementKey = Known(ACHIEVEMENT_KEYS.Parse(words.Word()), line, "counter");
    }
    mission.awardedXp = words.Accept("xp") ? words.Integer() : 0;
    mission.reward.quantity = words.Accept("pays") ? words.Integer() : 0;
    mission.reward.currencyType = Known(ParseCurrencyType(words.Word()), line, "currency");
    words.End();
    mission.description = Tr(line.Key(), mission.achievementThreshold);
    return mission;
}

std::vector<Mission> ReadMissions(const Outline& list) {
    std::vector<Mission> missions;
    std::ranges::transform(list.Children(), std::back_inserter(missions), ReadMission);
    return missions;
}

} // namespace

MapMissions MapMissions::Load(std::string_view mapId) {
    // The id is lowered first, so a map with the id City reads maps/city.missions.
    const std::string file = fmt::format("maps/{}.missions", ToLower(mapId));
    return Assets::Has(file) ? Read(Outline::Load(file)) : MapMissions{};
}

MapMissions MapMissions::Read(const Outline& file) {
    // The order follows the fields of MapMissions. Both have one type, so a swap would still
    // compile.
    return {ReadMissions(file.Require("missions")), ReadMissions(file.Require("gem_missions"))};
}

bool MissionEconomy::IsReborn() {
    return Configs().rebornMissionsConfig.Version > 1;
}

bool MissionEconomy::PaysCurrency() {
    const auto games = static_cast<float>(AnalyticsStorageHelper::GetGameCount());
    // With the shop on and FirstGemsAppearance at 5, the older missions pay XP after 4 games and
    // currency after 5.
    return IsReborn() || (OptimizationHelper::IsWorldShopEnabled() &&
                          games >= Configs().worldsShopConfig.FirstGemsAppearance);
}

} // namespace game
