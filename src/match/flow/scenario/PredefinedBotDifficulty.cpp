/*
 * Gives each bot a fixed rate of points per second and lifts its score to what that rate has
 * earned so far. Initialize draws the rates, and the first recalculation deals them out; after
 * that each bot keeps its own. A curve holds the earnings back early in the match. Scores are only
 * ever raised, so a bot that does better by itself keeps its points.
 */
#include "match/flow/scenario/PredefinedBotDifficulty.h"

#include "engine/core/Collections.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

constexpr float USUAL_AVERAGE_SCORE = 500;
constexpr std::pair<std::string_view, float> AVERAGE_SCORES[] = {
    {"City", 450},  {"Pirates", 900},   {"Scifi", 1000},   {"ScifiV2", 300},    {"Office", 1300},
    {"Farm", 2800}, {"FarmV2", 1100},   {"Winter", 760},   {"Mars", 780},       {"Western", 330},
    {"Mall", 600},  {"Christmas", 519}, {"Jurassic", 430}, {"Onboarding", 180},
};

struct CurveStep {
    int beforeSecond;
    float multiplier;
};

// The steps must stay in rising order of seconds for the binary search in
// GetMatchDurationMultiplier.
constexpr CurveStep CURVE[] = {{15, 0.05f}, {20, 0.07f}, {30, 0.1f}, {35, 0.15f},
                               {40, 0.2f},  {50, 0.45f}, {60, 0.6f}, {80, 0.7f}};

} // namespace

float AverageMapScoreProvider::GetAverageScoreForMap(std::string_view mapName) {
    const int index =
        IndexOf(AVERAGE_SCORES, [mapName](const auto& entry) { return entry.first == mapName; });
    return index < 0 ? USUAL_AVERAGE_SCORE : AVERAGE_SCORES[index].second;
}

void PredefinedBotDifficulty::Initialize(const PredefinedBotDifficultyParams& params) {
    const std::vector<float> difficulties = GetBotDifficulties(params);
    const float average = AverageMapScoreProvider::GetAverageScoreForMap(params.MapName);
    // An average of 450 over 120 seconds makes 3.75 points a second at difficulty 1. A match
    // without a length gets 0 in place of a division by zero.
    const float base = params.GameDurationSec > 0 ? average / static_cast<float>(params.GameDurationSec) : 0;
    // The rates are scaled in a copy, because the event below reports the bare difficulties.
    _unAssignedBotConsumptions = difficulties;
    for (float& consumption : _unAssignedBotConsumptions) {
        consumption *= base;
    }
    _playerHoleId = params.PlayerHoleId;
    OptimizationCustomEventTrackerWrapper::TrackCustomEvent(
        "pred_dif_init",
        {{"mapAvg", average}, {"difficulties", fmt::format("{:g}", fmt::join(difficulties, " "))}});
}

std::vector<float> PredefinedBotDifficulty::GetBotDifficulties(const PredefinedBotDifficultyParams& params) {
    // The values begin one step above the lower bound and end on the upper one.
    const float step = (params.UpperBotDifficulty - params.LowerBotDifficulty) / MAX_BOT_COUNT;
    std::vector<float> difficulties;
    for (int i = 1; i <= MAX_BOT_COUNT; ++i) {
        difficulties.push_back(params.LowerBotDifficulty + step * static_cast<float>(i));
    }
    // Shuffled before it is cut, so that a match with few bots draws from the whole range and not
    // just its low end.
    Shuffle(difficulties).resize(std::clamp(params.BotsCount, 0, MAX_BOT_COUNT));
    return difficulties;
}

float PredefinedBotDifficulty::GetMatchDurationMultiplier(int matchSecond) {
    // Finds the first step that ends after this second: 14 gives 0.05, 15 already gives 0.07, and
    // from 80 on the full rate applies.
    const auto step = std::ranges::upper_bound(CURVE, matchSecond, {}, &CurveStep::beforeSecond);
    return step == std::end(CURVE) ? 1 : step->multiplier;
}

void PredefinedBotDifficulty::AssignBotConsumptions(const PointsList& sorted) {
    for (const ParticipantPoints& participant : sorted) {
        // The player gets no rate, which is what keeps their score unchanged later. Bots left over
        // when the rates run out get none either.
        if (participant.ParticipantId != _playerHoleId && !_unAssignedBotConsumptions.empty()) {
            _assignedBotConsumptions[participant.ParticipantId] = _unAssignedBotConsumptions.front();
            _unAssignedBotConsumptions.erase(_unAssignedBotConsumptions.begin());
        }
    }
}

PointsList PredefinedBotDifficulty::GetPointsDistribution(PointsList sorted, int /*playerId*/,
                                                          int matchSecond) {
    // Dealt only once; dealing again would need fresh rates, as each is removed when it is given.
    if (_assignedBotConsumptions.empty()) {
        AssignBotConsumptions(sorted);
    }
    for (auto& [id, points] : sorted) {
        if (const auto rate = _assignedBotConsumptions.find(id); rate != _assignedBotConsumptions.end()) {
            const float steady = rate->second * static_cast<float>(matchSecond);
            // At 3.75 a second, second 40 makes 150, times 0.45 is 67.5, so a bot with 50 rises to
            // 67 and one with 80 stays.
            points = std::max(points, FloorToInt(GetMatchDurationMultiplier(matchSecond) * steady));
        }
    }
    // Not sorted again, though the raised scores may have changed the ranking.
    return sorted;
}

} // namespace game
