/*
 * Turns the state of a match into one push of the joystick per call of Steer. Each call settles
 * what to go after, aims at it, and last bends that course away from holes that are too near. The
 * pursuit carries its clocks from call to call, so a target that takes too long is given up and
 * reported to the forager.
 */
#include "drive/Autoplayer.h"

#include "drive/Wayfinding.h"
#include "engine/core/Vectors.h"
#include "engine/input/Input.h"
#include "foundation/components/MathUtils.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"

namespace game::drive {

using namespace engine;

namespace {

constexpr float LOOK_SECONDS = 0.3f;
constexpr float SPARE_CHASE_SECONDS = 2;
/// Underneath a thing: it waits this long, then jiggles, then gives up.
constexpr float WAIT_SECONDS = 1;
constexpr float LINGER_SECONDS = 3;
constexpr float JIGGLE_DEGREES_PER_SECOND = 420;
// In diameters.
constexpr float UNDERNEATH = 0.3f;
constexpr float JIGGLE_RADIUS = 0.2f;
constexpr float LONGEST_LEAD_SECONDS = 0.6f;
constexpr float ESCAPE_SECONDS = 0.8f;

/// Away from the holes that are too near, and the longer the nearer they are.
Vec2 AlarmOf(const Hole& hole) {
    Vec2 alarm(0);
    for (const auto& other : BaseGameManager::Instance->CurrentHoles()) {
        if (other) {
            const Vec2 away = ToVector2(hole.CurrentPosition() - other->CurrentPosition());
            // Each hole pushes by the distance it falls short: safe at 5 and now at 3, it adds 2.
            // The clamp at zero keeps far holes from pulling.
            alarm += Normalized(away) * std::max(SafeDistance(hole, *other) - glm::length(away), 0.0f);
        }
    }
    return alarm;
}

/// The push of the stick that gets there soonest without overshooting.
Vec2 StickTowards(const Hole& hole, Vec2 place) {
    const Vec2 way = place - ToVector2(hole.CurrentPosition());
    // If two physics steps at top speed cover 0.2, a place 0.05 away gets a push of 0.25, and one
    // beyond 0.2 the full 1.
    return way / std::max(glm::length(way), 2 * TopSpeedOf(hole) * Time::PHYSICS_STEP);
}

} // namespace

void Autoplayer::Steer() {
    const auto& match = BaseGameManager::Instance;
    Hole* hole = match && match->IsPlaying() ? match->CurrentHole() : nullptr;
    if (!hole || hole->IsDead()) {
        LetGo();
        return;
    }
    // Another hole starts from nothing: the forager, the pursuit and the next look are all reset.
    // That clears _hole too, so it is set afterwards.
    if (_hole != hole) {
        *this = {};
        _hole = hole;
    }
    Input::Get().Steer(Decide(*hole));
}

void Autoplayer::LetGo() {
    _pursuit = {};
    Input::Get().Steer(Vec2(0));
}

Vec2 Autoplayer::Decide(const Hole& hole) {
    Reconsider(hole);
    const Vec2 stick = _pursuit.quarry ? Pursue(hole) : Vec2(0);
    const Vec2 alarm = AlarmOf(hole);
    // At the edge of danger it swerves; further in it only runs.
    return alarm == Vec2(0) ? stick
                            : OpenHeading(hole, Normalized(stick + alarm), ESCAPE_SECONDS * TopSpeedOf(hole));
}

void Autoplayer::Reconsider(const Hole& hole) {
    if (IsPursuitOver(hole)) {
        _pursuit = {};
    } else if (!_nextLook.HasPassed() || _pursuit.lingered > 0 || _pursuit.detour) {
        // Until its pursuit is over, a target already reached, or one with a turn still to pass,
        // is not exchanged for a better one.
        return;
    }
    _nextLook = Deadline(LOOK_SECONDS, TimeBase::Scaled);
    // Choosing the same quarry again must not restart the pursuit, which would renew its patience
    // at every look.
    if (const Quarry quarry = _forager.Choose(hole, _pursuit.quarry); quarry && quarry != _pursuit.quarry) {
        StartPursuit(hole, quarry);
    }
}

void Autoplayer::StartPursuit(const Hole& hole, const Quarry& quarry) {
    const Vec2 place = quarry.Place();
    const std::optional<Vec2> detour = FindDetour(hole, place);
    const Vec2 turn = detour.value_or(place);
    // Without a detour, turn is the place itself and the second leg is 0. A way of 12 at top speed
    // 4 gives 2 * 12 / 4 + 2 = 8 seconds of patience.
    const float distance =
        glm::distance(ToVector2(hole.CurrentPosition()), turn) + glm::distance(turn, place);
    _pursuit = {.quarry = quarry,
                .detour = detour,
                .lastSeenAt = place,
                .patience = 2 * distance / TopSpeedOf(hole) + SPARE_CHASE_SECONDS};
}

bool Autoplayer::IsPursuitOver(const Hole& hole) {
    if (_pursuit.patience == 0) {
        return false;
    }
    if (_pursuit.chased > _pursuit.patience || _pursuit.lingered > LINGER_SECONDS) {
        _forager.GiveUp(_pursuit.quarry);
        return true;
    }
    return !_pursuit.quarry.IsOpenTo(hole);
}

Vec2 Autoplayer::Pursue(const Hole& hole) {
    const Vec2 place = _pursuit.quarry.Place();
    // Updated on a detour as well; otherwise the first step after it would take all the movement
    // since the start for one frame's.
    const Vec2 moved = place - std::exchange(_pursuit.lastSeenAt, place);
    const float distance = glm::distance(place, ToVector2(hole.CurrentPosition()));
    if (_pursuit.detour) {
        return FollowDetour(hole);
    }
    if (_pursuit.quarry.prey || distance > UNDERNEATH * hole.Size()) {
        _pursuit.chased += Time::Delta();
        const float lead = std::min(distance / TopSpeedOf(hole), LONGEST_LEAD_SECONDS);
        // moved over Delta is the target's velocity: 0.05 in 0.02 seconds is 2.5 a second, and a
        // lead of 0.6 aims 1.5 ahead. The floor avoids dividing by zero while time stands still.
        return StickTowards(hole, place + moved * lead / std::max(Time::Delta(), 1e-3f));
    }
    _pursuit.lingered += Time::Delta();
    const float jiggle = _pursuit.lingered > WAIT_SECONDS ? JIGGLE_RADIUS * hole.Size() : 0;
    return StickTowards(
        hole, place + jiggle * MathUtils::FloatToVector2(JIGGLE_DEGREES_PER_SECOND * _pursuit.lingered));
}

Vec2 Autoplayer::FollowDetour(const Hole& hole) {
    const Vec2 turn = *_pursuit.detour;
    _pursuit.chased += Time::Delta();
    if (glm::distance(turn, ToVector2(hole.CurrentPosition())) < UNDERNEATH * hole.Size()) {
        _pursuit.detour.reset();
    }
    return StickTowards(hole, turn);
}

} // namespace game::drive
