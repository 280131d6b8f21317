#pragma once

#include "match/core/bots/BotHoleController.h"

namespace game {

/// A bot that eats now nearby and now across the map, runs when another hole comes close, and moves away
/// unseen while it is dead.
class RoamingBot : public BotHoleController {
protected:
    struct Temperament {
        /// Drawn once: such a bot only ever eats nearby.
        float overAgressiveChance = 0;
        /// Drawn for each target.
        float closestChance = 0;
        engine::Vec2 furthestSeconds{0};
        engine::Vec2 runAwaySeconds{0};
        Gait deadGait = Gait::Plain;
    };

    explicit RoamingBot(const Temperament& temperament) : _temperament(temperament) {}

    /// One frame of a living bot.
    virtual void Live();
    /// When it has nothing to drive to.
    virtual void Choose();

private:
    void OnCreate() override;
    void Think() final;

    void GoToFurthestTarget();
    /// Only holes of another size count.
    bool AreHoleAround() const;

    Temperament _temperament;
    engine::Ref<FallingObjectBehaviour> farTarget;
    bool runAway = false;
    bool isOverAgressive = false;
};

} // namespace game
