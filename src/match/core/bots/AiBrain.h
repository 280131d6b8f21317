#pragma once

#include "engine/core/Ref.h"

#include <utility>
#include <vector>

namespace game {

class AiLocator;
class FallingObjectBehaviour;
class Hole;
class HoleAIController;

struct AiBrainState {
    /// The bot's largest lead in levels over a hole that it sees; 0 during peace.
    float Aggression = 0;
    engine::Ref<FallingObjectBehaviour> OptimalItem;
    /// Its lead over each of them, in the match's order.
    std::vector<std::pair<engine::Ref<Hole>, float>> AggressionByHoles;
    engine::Ref<Hole> OptimalHuntTarget;
};

/// Decides what a HoleAIController eats and whom it hunts, as RebornAIConfig tunes it. It begins in peace.
class AiBrain {
public:
    static constexpr float UPDATEDELAY = 0.2f;
    // Seconds for which an item stays chosen.
    static constexpr float MOVETOITEMTIMEMIN = 5;
    static constexpr float MOVETOITEMTIMEMAX = 10;
    static constexpr float COSTBASEDISTANCE = 300;
    static constexpr float COSTBASELEVEL = 10;

    AiBrainState State;

    AiBrain(HoleAIController& core, AiLocator& locator);

    /// Once a frame, after the locator.
    void Update();
    /// Shows that the hunt target is being hunted, and starts the clock on it.
    void SetHuntMode();
    void SetPeaceMode();
    /// Takes down the skull, the lasers and the player's warning.
    void HideHunt();

private:
    void FoundOptimalItem();
    bool TakeTurnAtNearestItems();
    void OpponentsCalculate();
    void FoundOptimalHuntTarget();
    /// Highest for a near hole that is only just smaller.
    float InterestIn(const Hole& prey, float lead) const;

    HoleAIController& _core;
    AiLocator& _locator;
    float _lastUpdateTime = 0;
    float _peaceModeTimeStart = 0;
    float _huntModeTimeStart = 0;
    float _moveModeTimeEnd = 0;
    /// How many more items come from the nearest.
    int _nearestItemsQueueLenght = 0;
};

} // namespace game
