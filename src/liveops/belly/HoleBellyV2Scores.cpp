/*
 * Keeps the belly's fill as a saved list of slices in points, oldest first, and works out shares
 * of a full belly from it. No list is held in memory: a change loads it whole, edits it and saves
 * it back. A match adds its slice at the end and spending takes from the same end, so the newest
 * goes first.
 */
#include "liveops/belly/HoleBellyV2Scores.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Record.h"
#include "foundation/config/Configs.h"
#include "foundation/services/ServiceLocator.h"
#include "liveops/belly/HoleBellyV2PersistenceController.h"

#include <cmath>

namespace game {

using engine::Preferences;

const HoleBellyV2Config& HoleBellyV2Scores::Config() {
    return Configs().holeBellyV2Config;
}

bool HoleBellyV2Scores::IsEnabled() {
    return Config().isEnabled && ServiceLocator::GetGameCount() >= Config().firstTimeAppearance;
}

float HoleBellyV2Scores::TotalScoreAmount() {
    return static_cast<float>(Config().gamesToFillCompletely * SCORE_PER_GAME);
}

void HoleBellyV2Scores::TrackAdditionalScore(int points, const std::string& playedMapId) {
    if (!IsEnabled()) {
        return;
    }
    engine::Log::Info("[HoleBellyV2Controller] Tracked points: {}", points);
    std::vector<ScoreModel> scores = LoadScoreData();
    int sum = 0;
    for (const ScoreModel& score : scores) {
        sum += score.p;
    }
    // Any room left admits a whole slice, so the sum can pass the total: with a total of 300 and
    // 250 stored, a slice of 100 makes 350. Progress clamps for this.
    if (static_cast<int>(TotalScoreAmount()) - sum <= 0) {
        return;
    }
    // Each match adds the same amount, whatever `points` says, in step with a total counted in
    // games.
    scores.push_back({SCORE_PER_GAME, playedMapId});
    SaveScoreData(std::move(scores));
    // Reached only once a slice is stored; a match played on a full belly raises neither flag.
    HoleBellyV2PersistenceController flags;
    flags.SetHasPendingNewObjectsForMainMenu(true);
    flags.SetHasPendingNewObjectsForInterior(true);
    flags.Save();
}

std::vector<ScoreModel> HoleBellyV2Scores::LoadScoreData() {
    const std::string text = Preferences::GetString(SCORE_KEY, R"({"scoreModels":[]})");
    // Text that cannot be parsed counts as an empty belly, and the next save replaces it.
    return engine::FromJson<ScoreContainerModel>(text).value_or(ScoreContainerModel{}).scoreModels;
}

void HoleBellyV2Scores::SaveScoreData(std::vector<ScoreModel> scores) {
    Preferences::SetString(SCORE_KEY, engine::ToJson(ScoreContainerModel{std::move(scores)}));
    Preferences::Save();
}

float HoleBellyV2Scores::Progress(const std::vector<ConcreteScoreModel>& scores, bool includeLastScore) {
    std::size_t count = scores.size();
    // Leaves out the newest slice, giving the fill before it falls in. The check on zero keeps the
    // unsigned count from wrapping.
    if (!includeLastScore && count > 0) {
        --count;
    }
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sum += scores[i].fraction;
    }
    return std::clamp(static_cast<float>(sum), 0.0f, 1.0f);
}

void HoleBellyV2Scores::DecreaseProgressBy(float progress) {
    const float total = TotalScoreAmount();
    if (total <= 0) {
        return;
    }
    std::vector<ScoreModel> scores = LoadScoreData();
    float taken = 0;
    while (!scores.empty()) {
        ScoreModel& newest = scores.back();
        const float own = static_cast<float>(newest.p) / total;
        const float reached = taken + own;
        // Taking 0.5 from three slices of 100 with a total of 300 removes the newest whole
        // (0.333), then cuts the next to (0.333 - 0.167) * 300 = 50 points. A slice that is used
        // up exactly is removed rather than kept at zero, and asking for more than is there
        // empties the list.
        if (reached > progress) {
            newest.p = static_cast<int>(std::nearbyint((own - (progress - taken)) * total));
            break;
        }
        taken = reached;
        scores.pop_back();
    }
    SaveScoreData(std::move(scores));
}

} // namespace game
