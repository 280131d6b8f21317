/*
 * Holds the table of statistics and keeps, for each, the number of goals already celebrated. Pool
 * turns the table into objects whose CurrentAmount is 0; the caller fills that in before asking
 * about goals or percentages. Only the number of celebrated goals is saved, and SetNextGoal moves
 * it on, after which IsOverGoal is false until a higher goal is reached.
 */
#include "match/flow/results/LevelStat.h"

#include "engine/core/Collections.h"
#include "engine/storage/Preferences.h"

namespace game {

using namespace engine;

namespace {

constexpr int GOALS = 5;
/// The percentage of players beaten with nothing at all, and then at each goal.
constexpr float BEATEN_AT_ZERO = 3;
constexpr std::array<float, GOALS> BEATEN_AT_GOAL{42, 64, 81, 93, 99};

struct StatRow {
    const char* phrase;
    const char* emoji;
    AchievementKeys key;
    std::array<int, GOALS> goals;
};

constexpr StatRow STATS[] = {
    {"TXT_STAT_PEOPLE", "🏃", AchievementKeys::EatPeople, {40, 80, 120, 160, 220}},
    {"TXT_STAT_VEHICLES", "🚗", AchievementKeys::EatCar, {25, 55, 90, 130, 180}},
    {"TXT_STAT_BUILDINGS", "🏠", AchievementKeys::EatBuilding, {15, 45, 85, 130, 190}},
    {"TXT_STAT_RIVALS", "⚔️", AchievementKeys::Kills, {3, 8, 15, 25, 40}},
    {"TXT_STAT_ANIMALS", "🐶", AchievementKeys::Animals, {10, 25, 60, 110, 170}},
    {"TXT_STAT_POLICE", "👮", AchievementKeys::EatCop, {3, 6, 9, 12, 15}},
};

// Joins the goals with straight lines. For 100 people, halfway between the goals 80 (64%) and 120
// (81%), the result is 72.5%.
Curve BetterThanCurve(const StatRow& row) {
    std::vector<Curve::Key> keys{{0, BEATEN_AT_ZERO}};
    for (int i = 0; i < GOALS; ++i) {
        keys.push_back({static_cast<float>(row.goals[i]), BEATEN_AT_GOAL[i]});
    }
    return Curve::Linear(std::move(keys));
}

std::string MilestoneKey(int id) {
    return "stat" + std::to_string(id);
}

} // namespace

std::vector<LevelStat> LevelStat::Pool() {
    std::vector<LevelStat> pool;
    for (const StatRow& row : STATS) {
        // The Id is the size of the pool before this entry joins it, so the first gets 0.
        pool.push_back({.title = row.phrase,
                        .actionText = "TXT_STAT_ACTION",
                        .itemsText = std::string(row.phrase) + "_ITEMS",
                        .badgeIcon = Sprite::FromEmoji(row.emoji),
                        .key = row.key,
                        .goals = {row.goals.begin(), row.goals.end()},
                        .betterThan = BetterThanCurve(row),
                        .Id = CountOf(pool)});
    }
    return pool;
}

int LevelStat::NextMilestoneNr() const {
    // The result serves as an index into goals, so a negative saved number is raised to 0.
    return std::max(Preferences::GetInt(MilestoneKey(Id)), 0);
}

bool LevelStat::IsOverGoal() const {
    const int next = NextMilestoneNr();
    // The bound comes first: after the last goal, next equals the size of goals and must not be
    // used as an index.
    return next < CountOf(goals) && CurrentAmount >= goals[next];
}

void LevelStat::SetNextGoal() const {
    // Each pass reads the number just saved. With 130 people and nothing saved, the goals 40, 80
    // and 120 are marked, 3 is saved, and the loop stops at 160.
    while (IsOverGoal()) {
        Preferences::SetInt(MilestoneKey(Id), NextMilestoneNr() + 1);
    }
}

} // namespace game
