/*
 * Builds the achievements from two constant tables, as children of one manager. Skin goals become
 * single achievements, while each ladder becomes one listed achievement per tier. Both go through
 * Add, which sets the shared fields and registers the achievement with the manager; the callers
 * then fill in what differs. The tables' order is therefore the order of the manager's lists.
 */
#include "progression/achievements/AchievementCatalog.h"

#include "engine/core/Collections.h"
#include "engine/scene/SceneObject.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/GenericHoleAchievement.h"
#include "progression/achievements/ListedAchievement.h"

namespace game {
namespace {

using Key = AchievementKeys;

/// Saves know one of these by its objective and its skin.
struct SkinGoal {
    int skin;
    Key key;
    int objective;
    const char* description;
    /// Built up over many matches, as opposed to a feat of one.
    bool isGradual;
};

constexpr SkinGoal SKIN_GOALS[] = {
    {15, Key::Games, 10, "", true},
    {16, Key::Zoo, 12, "TXT_ACH_ZOO", true},
    {22, Key::EatBuilding, 100, "TXT_ACH_MATCH_BUILDINGS", false},
    {23, Key::DaysPlayed, 2, "TXT_ACH_DAYS", true},
    {24, Key::EatCop, 8, "TXT_ACH_MATCH_POLICE", false},
    {29, Key::Score, 2000, "TXT_ACH_MATCH_SCORE", false},
    {36, Key::Kills, 15, "TXT_ACH_MATCH_RIVALS", false},
};

// Experience by tier, lowest first. Its length also sets how many objectives a ladder has and how
// many rungs are made.
constexpr std::array TIER_XP{20, 50, 120};

/// An achievement for each tier.
struct Ladder {
    Key key;
    const char* description;
    const char* icon;
    std::array<int, TIER_XP.size()> objectives;
    /// For the top tier.
    int skin = -1;
};

// Objectives rise from tier to tier. A ladder that names no skin keeps -1 and unlocks none.
constexpr Ladder LADDERS[] = {
    {Key::Games, "Play {X} games", "🎮", {5, 25, 100}},
    {Key::FirstPlace, "TXT_ACH_WINS", "🏆", {3, 15, 50}, 30},
    {Key::Kills, "TXT_ACH_RIVALS", "⚔️", {15, 75, 300}, 33},
    {Key::GetPoints, "TXT_ACH_POINTS", "⭐", {5000, 30000, 150000}},
    {Key::EatAnything, "TXT_ACH_THINGS", "📦", {2000, 12000, 50000}, 13},
    {Key::EatPeople, "TXT_ACH_PEOPLE", "🏃", {150, 750, 3000}},
    {Key::EatCar, "TXT_ACH_VEHICLES", "🚗", {100, 500, 2000}},
    {Key::EatBuilding, "TXT_ACH_BUILDINGS", "🏢", {100, 500, 2000}},
    {Key::Animals, "TXT_ACH_ANIMALS", "🐾", {50, 300, 1200}, 19},
    {Key::UsePowerUp, "TXT_ACH_POWER_UPS", "⚡", {3, 15, 50}, 17},
    {Key::EatCityCops, "TXT_ACH_POLICE", "👮", {15, 60, 200}},
    {Key::EatPirateSkeletons, "TXT_ACH_SKELETONS", "💀", {15, 60, 200}},
    {Key::EatPirateShips, "TXT_ACH_SHIPS", "⛵", {2, 8, 20}, 18},
    {Key::EatScifiRobots, "TXT_ACH_ROBOTS", "🤖", {5, 25, 100}},
    {Key::EatMarsAstronauts, "TXT_ACH_ASTRONAUTS", "👩‍🚀", {10, 50, 200}},
    {Key::EatWinterSnowmen, "TXT_ACH_SNOWMEN", "⛄", {10, 50, 200}},
    {Key::GetXAchievement, "TXT_ACH_ACHIEVEMENTS", "🏅", {5, 15, 30}, 35},
};

template <class Kind>
Kind& Add(AchievementManager& manager, Key key, int objective, const char* description) {
    // The object is named after its key, so the rungs of one ladder share a name; the saved id
    // does not come from it.
    auto& achievement = manager.Object().AddChild<Kind>(std::string(ACHIEVEMENT_KEYS.NameOf(key)));
    achievement.CurrentStateKey = key;
    achievement.objective = objective;
    achievement.description = description;
    // GetAchievementForSkin searches this list, so an achievement left out of it would not be
    // found by its skin.
    manager.references.achievements.emplace_back(achievement);
    return achievement;
}

void AddSkinGoal(AchievementManager& manager, const SkinGoal& goal) {
    auto& achievement = Add<GenericHoleAchievement>(manager, goal.key, goal.objective, goal.description);
    achievement.unlockableSkinId = goal.skin;
    achievement.hasProgression = goal.isGradual;
    // A goal built up over many matches shows its progress, and a feat of one match keeps a best
    // score instead; no skin goal does both.
    achievement.hasBestScore = !goal.isGradual;
}

void AddLadder(AchievementManager& manager, const Ladder& ladder) {
    // The Kills ladder gives 15 kills for 20 points, 75 for 50 and 300 for 120, with skin 33 on
    // the last rung alone.
    for (int tier = 0; tier < engine::CountOf(TIER_XP); ++tier) {
        auto& rung = Add<ListedAchievement>(manager, ladder.key, ladder.objectives[tier], ladder.description);
        rung.objectiveRank = tier;
        rung.rewardedPoints = TIER_XP[tier];
        rung.icon = engine::Sprite::FromEmoji(ladder.icon);
        // With three tiers, only tier 2 passes this test; tiers 0 and 1 get -1.
        rung.unlockableSkinId = tier + 1 == engine::CountOf(TIER_XP) ? ladder.skin : -1;
        rung.hasProgression = true;
        // Adds the rung to the home's list as well, lowest tier first within each ladder. Skin
        // goals stay out of that list.
        manager.newAchievements.emplace_back(rung);
    }
}

} // namespace

void AddAchievements(engine::SceneObject& root) {
    // Lives until the function returns, and so spans the making of the manager and of all its
    // achievements.
    const engine::Assembly assembly;
    // Comes first, because the achievements are made as its children and enter its lists.
    auto& manager = root.AddChild<AchievementManager>("Achievements");
    for (const SkinGoal& goal : SKIN_GOALS) {
        AddSkinGoal(manager, goal);
    }
    for (const Ladder& ladder : LADDERS) {
        AddLadder(manager, ladder);
    }
}

} // namespace game
