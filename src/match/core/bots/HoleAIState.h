#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class AiBrain;
class Hole;
class HoleAIController;

/// Fear has no state.
enum class AiStateType { None, Walk, Eat, Hunt, Fear };

/// One of the things that a HoleAIController can be busy with.
class HoleAIState {
public:
    HoleAIState(HoleAIController& core, AiBrain& brain) : _core(core), _brain(brain) {}
    virtual ~HoleAIState() = default;

    virtual AiStateType Type() const = 0;
    /// On coming from another state.
    virtual void Refresh() {}
    virtual void Update() = 0;
    /// On going to another.
    virtual void Leave() {}

protected:
    HoleAIController& _core;
    AiBrain& _brain;
};

/// Straight on in a random direction, until it tires of it or meets a wall.
class HoleAiStateWalk final : public HoleAIState {
public:
    static constexpr float TIMERANDOMMIN = 3;
    static constexpr float TIMERANDOMMAX = 10;

    using HoleAIState::HoleAIState;

    AiStateType Type() const override { return AiStateType::Walk; }
    void Refresh() override { SetRandomDirection(); }
    void Update() override;

private:
    void SetRandomDirection();

    engine::Vec3 _moveDirection{0};
    float _timer = 0;
};

class HoleAiStateEat final : public HoleAIState {
public:
    using HoleAIState::HoleAIState;

    AiStateType Type() const override { return AiStateType::Eat; }
    void Update() override;
};

class HoleAiStateHunt final : public HoleAIState {
public:
    using HoleAIState::HoleAIState;

    AiStateType Type() const override { return AiStateType::Hunt; }
    void Refresh() override { _target = nullptr; }
    void Update() override;
    void Leave() override;

private:
    /// The one for which the hunt was last announced.
    engine::Ref<Hole> _target;
};

} // namespace game
