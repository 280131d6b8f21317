/*
 * Works out which passed steps still owe a prize and pays them in order. The due range runs from
 * the saved last step index up to the step being climbed and is read afresh on each call, so Pay
 * shortens it from the front by saving index + 1. With a saved index of 3 and a current step of 5,
 * steps 3 and 4 are due: PayAllButLast pays 3 and leaves 4.
 */
#include "progression/star_road/StarRoadPrizes.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "progression/characters/CharactersController.h"
#include "progression/star_road/CrownsController.h"

namespace game {
namespace {

using engine::Preferences;

constexpr std::string_view LAST_CROWN_KEY = "Kavrin.Opti.StarRoad.LastCrown";

const std::vector<StarRoadStepData>& Steps() {
    return CrownsController::Config().Steps().value;
}

// One kind of prize counts per step, tried in the order currency, character, rank. A character
// step returns before the tracking call at the end, and a step with none of the three does
// nothing.
void Redeem(const StarRoadStepData& step, std::optional<RewardFlight> flight) {
    const std::string name = fmt::format("star_road_{}", step.index);
    if (step.currencyPrize.quantity >= 1) {
        CurrencyV2Controller::AddReward(step.currencyPrize, name, flight);
    } else if (!step.characterId.empty()) {
        if (CharactersController::Instance) {
            CharactersController::Instance->UnlockCharacter(step.characterId, "star_road");
        }
        return;
    } else if (step.rankId.empty()) {
        return;
    }
    OptimizationCustomEventTrackerWrapper::TrackNewItem(name, "star_road_step", "star_road");
}

} // namespace

int StarRoadPrizes::LastShownCrowns() {
    return Preferences::GetInt(LAST_CROWN_KEY);
}

void StarRoadPrizes::SetLastShownCrowns(int crowns) {
    Preferences::SetInt(LAST_CROWN_KEY, crowns);
}

int StarRoadPrizes::FirstDue() {
    return std::max(CrownsController::LastStepIndex(), 0);
}

int StarRoadPrizes::EndOfDue() {
    const int current = CrownsController::Instance ? CrownsController::Instance->CurrentStepIndex() : 0;
    // The cap keeps the range within Steps(), which callers index with it.
    return std::min(current, static_cast<int>(Steps().size()));
}

bool StarRoadPrizes::RankIsDue() {
    for (int index = FirstDue(); index < EndOfDue(); ++index) {
        if (!Steps()[index].rankId.empty()) {
            return true;
        }
    }
    return false;
}

bool StarRoadPrizes::Pay(int index, std::optional<RewardFlight> flight) {
    if (!IsDue(index)) {
        return false;
    }
    // The guard moves first: whatever the prize sets off cannot pay it a second time.
    CrownsController::SetLastStepIndex(index + 1);
    // The screen counts the step being climbed up from where the last one paid left off.
    const int shown =
        index + 1 == EndOfDue() ? CrownsController::TotalCrowns() : Steps()[index].TotalCrownsRequired();
    // Paying an older step leaves a higher total that was already shown as it is.
    SetLastShownCrowns(std::max(LastShownCrowns(), shown));
    Redeem(Steps()[index], flight);
    return true;
}

void StarRoadPrizes::PayAllButLast() {
    // Each payment moves FirstDue up by one, which ends the loop. With one step due, or none,
    // nothing is paid.
    while (EndOfDue() - FirstDue() > 1) {
        Pay(FirstDue());
    }
}

void StarRoadPrizes::PayAll() {
    while (FirstDue() < EndOfDue()) {
        Pay(FirstDue());
    }
}

} // namespace game
