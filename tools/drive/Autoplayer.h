#pragma once

#include "drive/Forager.h"

#include <optional>

namespace game::drive {

/// A competent player, who sees the whole map and touches nothing but the joystick. It runs from bigger
/// holes, hunts smaller ones and otherwise eats. It draws no chance, and one of them can play any number of
/// matches.
class Autoplayer {
public:
    /// Call before each frame. It lets go of the joystick while there is no match to play.
    void Steer();
    void LetGo();

private:
    /// What it is after, and how that is going.
    struct Pursuit {
        Quarry quarry;
        /// A place to pass first, to get round a wall.
        std::optional<engine::Vec2> detour;
        engine::Vec2 lastSeenAt{0};
        /// Seconds spent on the way, and then underneath.
        float chased = 0;
        float lingered = 0;
        /// Seconds of chasing after which it gives up.
        float patience = 0;
    };

    engine::Vec2 Decide(const Hole& hole);
    void Reconsider(const Hole& hole);
    void StartPursuit(const Hole& hole, const Quarry& quarry);
    bool IsPursuitOver(const Hole& hole);
    engine::Vec2 Pursue(const Hole& hole);
    engine::Vec2 FollowDetour(const Hole& hole);

    engine::Ref<Hole> _hole;
    Forager _forager;
    Pursuit _pursuit;
    engine::Deadline _nextLook;
};

} // namespace game::drive
