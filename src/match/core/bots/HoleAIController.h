#pragma once

#include "match/core/bots/AiBrain.h"
#include "match/core/bots/AiLocator.h"
#include "match/core/bots/HoleAIState.h"
#include "match/core/steering/HoleController.h"

#include <optional>

namespace game {

/// The newer, configurable rival of a timed match. A locator perceives, a brain decides, and this walks, eats
/// or hunts accordingly. Unlike the scripted bots it stops at walls and shows whom it is hunting.
class HoleAIController final : public HoleController {
public:
    /// Units a second at speed 1.
    static constexpr float SENSITIVITY = 9;

    game::Hole& Hole() const;
    /// None before its first frame of play.
    AiStateType CurrentStateType() const { return _currentState ? _currentState->Type() : AiStateType::None; }
    const AiBrainState& State() const { return _mind->brain.State; }

    /// Goes to the state that the brain's decisions call for.
    void NextState();
    /// One frame's step; false if a wall is in the way.
    bool TryTranslate(engine::Vec3 targetPosition);

private:
    struct Mind {
        explicit Mind(HoleAIController& core)
            : locator(core.Hole()), brain(core, locator), walk(core, brain), eat(core, brain),
              hunt(core, brain) {}

        AiLocator locator;
        AiBrain brain;
        HoleAiStateWalk walk;
        HoleAiStateEat eat;
        HoleAiStateHunt hunt;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    HoleAIState& WantedState();

    /// Made once the hole is known.
    std::optional<Mind> _mind;
    HoleAIState* _currentState = nullptr;
};

} // namespace game
