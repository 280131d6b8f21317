/*
 * Keeps the player's crown total and works out from it the steps passed, the crowns left over and
 * the rank. Only the total and the last step shown are saved; the rest is derived by
 * CalculateCurrentRank, which must run again after the total changes. Build fills the list that
 * the road's rank ids are matched against, so it has to come before Initialize, which checks the
 * road and then calculates.
 */
#include "progression/star_road/CrownsController.h"

#include "engine/core/Collections.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/scene/Persistent.h"
#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/notifications/NotificationListener.h"
#include "progression/ranks/Medals.h"

namespace game {
namespace {

using engine::Preferences;

constexpr std::string_view LAST_STEP_KEY = "Kavrin.Opti.StarRoad.LastStep";
constexpr std::array<std::string_view, MedalTier::RANKS> GRADES{"I", "II", "III"};

} // namespace

int CrownsController::TotalCrowns() {
    return Preferences::GetInt(CROWN_KEY);
}

// Writes the saved total only; the step and the rank stay as they were until Refresh is called.
void CrownsController::SetTotalCrowns(int crowns) {
    Preferences::SetInt(CROWN_KEY, crowns);
}

int CrownsController::LastStepIndex() {
    return Preferences::GetInt(LAST_STEP_KEY);
}

void CrownsController::SetLastStepIndex(int index) {
    Preferences::SetInt(LAST_STEP_KEY, index);
}

const StarRoadConfig& CrownsController::Config() {
    return Configs().starRoadConfig;
}

void CrownsController::Build() {
    for (const MedalTier& tier : MEDAL_TIERS) {
        const std::string phrase = "TXT_TIER_" + engine::ToUpper(tier.id);
        for (const std::string_view grade : GRADES) {
            // The medal index is the number of ranks made so far: the first tier's I, II and III
            // get 0, 1 and 2. List order is therefore rank order.
            _ranks.push_back({
                .icon = MakeMedal(static_cast<int>(_ranks.size()), MedalEmblem::Crown),
                .mainColor = tier.color,
                .rankId = fmt::format("{}{}", tier.id, grade),
                .rankName = fmt::format("{} {}", Tr(phrase), grade),
                .description = Tr(phrase + "_DESCRIPTION"),
            });
        }
    }
}

void CrownsController::OnCreate() {
    KeepAsOnly(*this, Instance);
}

void CrownsController::Initialize() {
    DropUnusableRoad();
    if (OptimizationHelper::IsStarRoadEnabled()) {
        CalculateCurrentRank();
    }
}

void CrownsController::DropUnusableRoad() const {
    for (const StarRoadStepData& step : Config().Steps().value) {
        if (!step.rankId.empty() && IndexOfRank(step.rankId) < 0) {
            engine::Log::Error(
                "StarRoadConfig.stepsJson names the unknown rank \"{}\", so its default is used",
                step.rankId);
            // The loop must end here, because the list it walks is the one being replaced.
            ABTestLoader::Instance()->starRoadConfig.UseDefaultSteps();
            return;
        }
    }
}

void CrownsController::AddCrowns(int crowns, std::string_view /*source*/) {
    if (Configs().generalConfig.DisableRank) {
        return;
    }
    Preferences::AddToInt(CROWN_KEY, crowns);
    Refresh();
}

void CrownsController::Refresh() {
    CalculateCurrentRank();
    NotificationListener::Raise(badge::CROWNS_CHANGED, true);
}

// Spends a copy of the total step by step from the start of the road. With steps of 10, 20 and 30
// and a total of 35, 25 are left after the first and 5 after the second, which is short of 30:
// step index 2 with 5 crowns. A total equal to what a step asks passes it.
void CrownsController::CalculateCurrentRank() {
    _currentStepIndex = 0;
    _currentStepCrowns = TotalCrowns();
    _currentRankIndex = 0;
    for (const StarRoadStepData& step : Config().Steps().value) {
        if (_currentStepCrowns < step.crownsRequired) {
            break;
        }
        ++_currentStepIndex;
        _currentStepCrowns -= step.crownsRequired;
        // A step without a known rank leaves the earlier one standing, so the rank comes from the
        // latest passed step that names one.
        if (const int rank = IndexOfRank(step.rankId); rank >= 0) {
            _currentRankIndex = rank;
        }
    }
}

const StarRoadStepData* CrownsController::StepAt(int index) {
    const auto& steps = Config().Steps().value;
    return index >= 0 && index < std::ssize(steps) ? &steps[index] : nullptr;
}

int CrownsController::GetPreviousTotalRequiredCrowns() const {
    const StarRoadStepData* previous = StepAt(_currentStepIndex - 1);
    return previous ? previous->TotalCrownsRequired() : 0;
}

const CrownsController::RankParameters* CrownsController::GetPreviousRank() const {
    return _currentRankIndex > 0 ? &GetRank(_currentRankIndex - 1) : nullptr;
}

const CrownsController::RankParameters& CrownsController::GetRank(int rankIndex) const {
    return engine::GetClamped(_ranks, rankIndex);
}

int CrownsController::IndexOfRank(std::string_view rankId) const {
    return engine::IndexOf(_ranks, [rankId](const RankParameters& rank) { return rank.rankId == rankId; });
}

} // namespace game
