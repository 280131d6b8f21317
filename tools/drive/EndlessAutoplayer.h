#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game::drive {

/// A patient player of the endless scene: it steers the hole to the nearest edible thing through the
/// joystick, takes the win panel's and the offline panel's plain claim, uses a power-up when one is offered
/// and, every few seconds, buys the cheapest upgrade it can afford, all with taps on the screen.
class EndlessAutoplayer {
public:
    static bool IsInScene();

    /// Call before each frame.
    void Steer();
    void LetGo();

private:
    struct Ignored {
        engine::Ref<engine::SceneObject> thing;
        engine::Deadline until;
    };

    void SteerHole();
    engine::SceneObject* Choose(engine::Vec3 from);
    static bool IsEdible(const engine::SceneObject& thing);
    bool IsIgnored(const engine::SceneObject& thing);
    void ActLikeAPlayer();
    /// Queues a press and a release on the widget, if it can be tapped; false otherwise.
    static bool TapIfOffered(std::string_view name);
    void BuyCheapest();

    engine::Ref<engine::SceneObject> _target;
    float _chased = 0;
    std::vector<Ignored> _ignored;
    engine::Deadline _nextLook;
    engine::Deadline _nextGlance;
    engine::Deadline _nextPurchase;
    bool _scrollRight = true;
};

} // namespace game::drive
