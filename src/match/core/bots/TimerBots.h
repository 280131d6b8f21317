#pragma once

#include "match/core/bots/RoamingBot.h"

/// The scripted rivals of a timed match. Add one to a hole's object: `hole.Object().Add<BotTimerEasy>()`.
namespace game {

class BotTimerEasy final : public RoamingBot {
public:
    BotTimerEasy() : RoamingBot({.closestChance = 0.5f, .furthestSeconds{10, 15}, .runAwaySeconds{5, 10}}) {}
};

class BotTimerMedium final : public RoamingBot {
public:
    BotTimerMedium()
        : RoamingBot({.overAgressiveChance = 0.3f,
                      .closestChance = 0.5f,
                      .furthestSeconds{5, 10},
                      .runAwaySeconds{2, 5}}) {}
};

/// Eats what is near and minds nothing else, not even its own death.
class BotTimerHard final : public BotHoleController {
    void Think() override;

    engine::Ref<FallingObjectBehaviour> lastTarget;
};

/// Roams, and every so often hunts the nearest smaller hole.
class BotTimerExtreme final : public RoamingBot {
public:
    BotTimerExtreme()
        : RoamingBot({.overAgressiveChance = 0.2f,
                      .closestChance = 0.7f,
                      .furthestSeconds{3, 6},
                      .runAwaySeconds{2, 5},
                      .deadGait = Gait::Lifelike}) {}

    Hole* TargetHole() const;

private:
    void Live() override;
    void Choose() override;

    void Hunt();
    void EndHunt(engine::Vec2 restSeconds);

    engine::Ref<Hole> targetHole;
    /// The game time from which it may hunt again.
    float agressiveTimer = 0;
};

/// For the event mode: eats what is near, or goes for a chest.
class BotTimerEvent final : public BotHoleController {
public:
    static constexpr float GoForChestChance = 0.4f;

private:
    void Think() override;

    FallingObjectBehaviour* FindNextChest();
};

} // namespace game
