/*
 * Refreshes a bot's choices at intervals and leaves them in State for others to read. Each round
 * picks an item to eat, then weighs the holes in sight, then picks a hunt target from those
 * weights, so the order of the three steps matters. Peace and hunt modes set the clocks that these
 * steps check, and switch the visible signs of a hunt.
 */
#include "match/core/bots/AiBrain.h"

#include "engine/core/Collections.h"
#include "foundation/config/Configs.h"
#include "foundation/sound/SoundManager.h"
#include "match/core/bots/HoleAIController.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/ports/MatchFlowPort.h"

namespace game {

using namespace engine;

namespace {

/// Squared. Two holes may stand on the very same spot.
constexpr float LEAST_DISTANCE = 1e-6f;

const RebornAIConfig& Tuning() {
    return Configs().rebornAIConfig;
}

} // namespace

AiBrain::AiBrain(HoleAIController& core, AiLocator& locator) : _core(core), _locator(locator) {
    // Already reaches the core's hole and the match flow port, so both must be ready when a brain
    // is made.
    SetPeaceMode();
}

void AiBrain::Update() {
    if (Time::Now() - _lastUpdateTime >= UPDATEDELAY) {
        _lastUpdateTime = Time::Now();
        FoundOptimalItem();
        OpponentsCalculate();
        FoundOptimalHuntTarget();
    }
}

void AiBrain::FoundOptimalItem() {
    // The item is kept until it is gone or its 5 to 10 seconds are over. If none is found, the
    // next round tries again.
    if (State.OptimalItem && Time::Now() < _moveModeTimeEnd) {
        return;
    }
    State.OptimalItem = nullptr;
    // Both lists come from the same survey, so an empty nearest means that furthest is empty too.
    if (const auto [nearest, furthest] = _locator.FindItems(); !nearest.empty()) {
        State.OptimalItem = GetRandom(TakeTurnAtNearestItems() ? nearest : furthest).Item;
        _moveModeTimeEnd = Time::Now() + Random::Range(MOVETOITEMTIMEMIN, MOVETOITEMTIMEMAX);
    }
}

bool AiBrain::TakeTurnAtNearestItems() {
    const RebornAIConfig& tuning = Tuning();
    // The chance is rolled only when no run is left. A run of 3 makes this call and the next two
    // choose near items; a failed roll gives one far item.
    if (_nearestItemsQueueLenght <= 0 && Random::Value() < tuning.NearestItemInterestPercent) {
        _nearestItemsQueueLenght =
            Random::Range(tuning.MinNearestItemTargetAmount, tuning.MaxNearestItemTargetAmount);
    }
    if (_nearestItemsQueueLenght <= 0) {
        return false;
    }
    --_nearestItemsQueueLenght;
    return true;
}

void AiBrain::OpponentsCalculate() {
    State.AggressionByHoles.clear();
    State.Aggression = 0;
    const bool isAtPeace = Time::Now() - _peaceModeTimeStart < Tuning().PeaceModeDelay;
    for (const auto& other : _locator.FoundedHoles()) {
        const auto lead = static_cast<float>(_core.Hole().Level() - other->Level());
        // Leads are recorded during peace as well, so a hunt target can be chosen while Aggression
        // is 0. Outside peace, a level 7 bot that sees levels 4 and 6 gets leads of 3 and 1, and
        // Aggression 3.
        State.AggressionByHoles.emplace_back(other, lead);
        State.Aggression = isAtPeace ? 0 : std::max(State.Aggression, lead);
    }
}

void AiBrain::FoundOptimalHuntTarget() {
    if (State.OptimalHuntTarget && Contains(_locator.FoundedHoles(), State.OptimalHuntTarget)) {
        // The target is kept, so the peace is renewed for as long as it stays in sight.
        if (Time::Now() - _huntModeTimeStart > Tuning().HuntModeDelay) {
            SetPeaceMode();
        }
        return;
    }
    const auto best = std::ranges::max_element(State.AggressionByHoles, {}, [this](const auto& entry) {
        return InterestIn(*entry.first, entry.second);
    });
    // With no hole in sight the list is empty, and the target is cleared.
    State.OptimalHuntTarget = best == State.AggressionByHoles.end() ? nullptr : best->first;
}

float AiBrain::InterestIn(const Hole& prey, float lead) const {
    const float distance = LengthSquared(prey.CurrentPosition() - _core.Hole().CurrentPosition());
    // A lead of 2 at 10 units gives 300 / 100 + 10 - 2 = 11, and a lead of 5 at 5 units gives 300
    // / 25 + 10 - 5 = 17, so the nearer hole wins despite the larger lead.
    const float interest = COSTBASEDISTANCE / std::max(distance, LEAST_DISTANCE) + COSTBASELEVEL - lead;
    return prey.IsLocalPlayer() ? interest * Tuning().PlayerTargetInterestMultiplier : interest;
}

void AiBrain::SetHuntMode() {
    _huntModeTimeStart = Time::Now();
    // A hunt target must be set before this is called.
    if (State.OptimalHuntTarget->IsLocalPlayer()) {
        MatchFlowPort::Get().AddDangerIndicator(_core.Hole());
        SoundManager::PlaySound("StartHunt");
    } else {
        // It may have come straight from hunting the player.
        MatchFlowPort::Get().RemoveDangerIndicator(_core.Hole());
    }
    _core.Hole().PlayHuntMode(State.OptimalHuntTarget->GetTargetTransform());
}

void AiBrain::SetPeaceMode() {
    _peaceModeTimeStart = Time::Now();
    // Takes effect at once, without waiting for the next round.
    State.Aggression = 0;
    HideHunt();
}

void AiBrain::HideHunt() {
    MatchFlowPort::Get().RemoveDangerIndicator(_core.Hole());
    _core.Hole().StopHuntMode();
}

} // namespace game
