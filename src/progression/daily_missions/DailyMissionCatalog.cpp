/*
 * Holds the fixed tables that daily missions are made from, and lookups over them. A mission
 * generator walks the tutorial list by index, then draws from the pool by id. For the
 * object-eating mission it first asks which object a world has and then which range of counts fits
 * that object. Everything here is constant data, so the lookups keep no state and can be called in
 * any order.
 */
#include "progression/daily_missions/DailyMissionCatalog.h"

#include <algorithm>
#include <array>

namespace game::DailyMissionCatalog {
namespace {

using enum DailyMissionKey;
using enum DMObjectType;

// Tutorial missions have no requirement, and one target each; every one is tested for whether it can be done.
const std::array TUTORIAL{
    DailyMission{101, ClaimFreeGems, "", 1, 1, "从商店免费获得钻石", false},
    DailyMission{102, UnlockWorld, "", 1, 1, "解锁地图", true},
    DailyMission{103, PlayGame, "", 5, 5, "玩 {0} 游戏", false},
    DailyMission{104, UpgradeAnyPowerup, "", 1, 1, "升级电源", true},
    DailyMission{105, CollectStickers, "", 1, 1, "收集 {0} 贴纸", true},
    DailyMission{106, UnlockSkin, "", 1, 1, "解锁 {0} 皮肤", true},
};

// The ids are kept in the saved list of missions handed out and in the config's list of disabled
// ones, so a changed id would point those at another mission. The tutorial ids start at 101 and
// never meet these. For "world_object" the range 3 to 6 is a placeholder: the target comes from
// OBJECT_TARGETS instead.
const std::array POOL{
    DailyMission{0, WinGame, "", 3, 6, "赢下 {0} 比赛", false},
    DailyMission{1, EatCoins, "", 90, 250, "吃 {0} 金币", false},
    DailyMission{2, EatGems, "", 20, 60, "吃 {0} 钻石", false},
    DailyMission{4, EatKeys, "", 3, 9, "收集 {0} 钥匙", false},
    DailyMission{5, CollectStickers, "", 3, 9, "收集 {0} 贴纸", true},
    DailyMission{6, UnlockSkin, "", 3, 6, "解锁 {0} 皮肤", true},
    DailyMission{7, KillPlayers, "", 120, 360, "吞没 {0} 其他玩家", false},
    DailyMission{8, PlayGame, "", 30, 60, "玩 {0} 游戏", false},
    DailyMission{9, UsePowerUp, "powerup", 3, 9, "使用{powerup} 电源 {0} 时间", false},
    DailyMission{10, UpgradeAnyPowerup, "", 3, 6, "升级任意电源 {0} 时间", true},
    DailyMission{11, UnlockWorld, "world", 1, 1, "解锁 {world} 地图", true},
    DailyMission{12, WinGame, "world", 3, 6, "赢下 {0} 比赛 {world} 地图", false},
    DailyMission{13, EatObject, "world_object", 3, 6, "吃 {0} {object} 在 {world} 地图", false},
};

// A world with a single kind of object repeats it in both fields, as "pirates" does with Barrels.
struct WorldObjects {
    std::string_view world;
    /// For draws below 6, and from 6 on.
    DMObjectType common;
    DMObjectType rare;
};

// The search compares ids exactly, so they must stay in lower case, as the callers pass them.
constexpr std::array WORLD_OBJECTS{
    WorldObjects{"city", Trees, Buildings},         WorldObjects{"western", RockingChair, Horses},
    WorldObjects{"office", Presentations, Laptops}, WorldObjects{"winter", Fountains, Campfires},
    WorldObjects{"mall", Carts, Trailers},          WorldObjects{"scifi", Robots, Tanks},
    WorldObjects{"scifiv2", Robots, Tanks},         WorldObjects{"farm", Greenhouse, Barn},
    WorldObjects{"farmv2", Greenhouse, Barn},       WorldObjects{"pirates", Barrels, Barrels},
    WorldObjects{"jurassic", Volcanos, Volcanos},
};

// With draws of 0 to 9, six give the common object (0 to 5) and four the rare one (6 to 9).
constexpr int RARE_FROM = 6;

// The top is excluded when a target is drawn: Volcanos with 3 and 5 gives 3 or 4 before rounding.
struct Targets {
    DMObjectType type;
    int min;
    int max;
};

constexpr std::array OBJECT_TARGETS{
    Targets{Buildings, 519, 865}, Targets{Greenhouse, 519, 865},  Targets{Trees, 132, 220},
    Targets{Barrels, 123, 205},   Targets{Horses, 9, 15},         Targets{RockingChair, 15, 25},
    Targets{Robots, 15, 25},      Targets{Trailers, 33, 55},      Targets{Carts, 105, 175},
    Targets{Laptops, 24, 40},     Targets{Presentations, 18, 30}, Targets{Barn, 12, 20},
    Targets{Campfires, 6, 10},    Targets{Fountains, 6, 10},      Targets{Tanks, 30, 50},
    Targets{Volcanos, 3, 5},
};

} // namespace

std::span<const DailyMission> Tutorial() {
    return TUTORIAL;
}

std::span<const DailyMission> Pool() {
    return POOL;
}

// Whether there is a result depends on the world alone, never on `r`. Callers can therefore test a
// world with a draw of 0 and rely on any later draw.
std::optional<DMObjectType> ObjectTypeOf(std::string_view lowerWorld, int r) {
    const auto row = std::ranges::find(WORLD_OBJECTS, lowerWorld, &WorldObjects::world);
    if (row == WORLD_OBJECTS.end()) {
        return std::nullopt;
    }
    return r < RARE_FROM ? row->common : row->rare;
}

std::pair<int, int> ObjectTargets(DMObjectType type) {
    const auto row = std::ranges::find(OBJECT_TARGETS, type, &Targets::type);
    return row == OBJECT_TARGETS.end() ? std::pair(1, 2) : std::pair(row->min, row->max);
}

} // namespace game::DailyMissionCatalog
