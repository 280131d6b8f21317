/*
 * Builds the tweens that move, scale and turn a scene object. Apart from the quaternion turn, the
 * public methods pick a Channel, the getter and setter for one vector of the pose, and a helper
 * makes a timeline or a single-number tween from it. Plain moves leave the blending to the
 * timeline, while paths, punches, shakes, jumps and quaternion turns install a blend function that
 * works out the value from the start value and the progress. Timelines are set up completely
 * before they go to Tweens::Add.
 */
#include "engine/motion/Timeline.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

using Numbers = ValueTimeline::Numbers;

/// One of the vectors that make up an object's pose.
struct Channel {
    // Plain function pointers, so the lambdas below must capture nothing; that also lets the
    // channels be constexpr and be copied freely into closures.
    Vec3 (*get)(const SceneObject&);
    void (*set)(SceneObject&, Vec3);
    bool angles = false;
};

constexpr Channel POSITION{[](const SceneObject& o) { return o.Position(); },
                           [](SceneObject& o, Vec3 v) { o.SetPosition(v); }};
constexpr Channel LOCAL_POSITION{[](const SceneObject& o) { return o.LocalPosition(); },
                                 [](SceneObject& o, Vec3 v) { o.SetLocalPosition(v); }};
constexpr Channel SCALE{[](const SceneObject& o) { return o.LocalScale(); },
                        [](SceneObject& o, Vec3 v) { o.SetLocalScale(v); }};
// The object stores a quaternion, so each read and write converts through Euler angles. The final
// true is passed on to the timeline's angles flag by Whole.
constexpr Channel ANGLES{[](const SceneObject& o) { return ToEuler(o.Rotation()); },
                         [](SceneObject& o, Vec3 v) { o.SetRotation(FromEuler(v)); }, true};
constexpr Channel LOCAL_ANGLES{[](const SceneObject& o) { return ToEuler(o.LocalRotation()); },
                               [](SceneObject& o, Vec3 v) { o.SetLocalRotation(FromEuler(v)); }, true};

// Makes a timeline over all three components but does not add it, so that callers can still change
// its blend, ease or relative flag.
std::shared_ptr<ValueTimeline> Whole(SceneObject& object, Channel channel, Vec3 to, float seconds) {
    // The closures hold the object by reference and must not run after it is gone. The function
    // pointers are copied, so the Channel itself need not last.
    ValueTimeline::Property property{
        [&object, get = channel.get] { return get(object); },
        [&object, set = channel.set](TweenValue v) { set(object, v.As<Vec3>()); }};
    auto timeline = std::make_shared<ValueTimeline>(object, std::move(property), to, seconds);
    timeline->angles = channel.angles;
    return timeline;
}

// Tweens one component, with axis 0 for x, 1 for y and 2 for z.
Tween OneAxis(SceneObject& object, Channel channel, int axis, float to, float seconds) {
    const auto set = [&object, channel, axis](float value) {
        // The vector is read afresh at every write, so that tweens on different axes of one object
        // can run together. A copy kept from the start would undo what the others have written.
        Vec3 whole = channel.get(object);
        whole[axis] = value;
        channel.set(object, whole);
    };
    return Tween::To(
        object, [&object, channel, axis] { return channel.get(object)[axis]; }, set, to, seconds);
}

Tween Along(SceneObject& object, Channel channel, std::vector<Vec3> points, float seconds,
            Spline::Shape shape) {
    // The end value is read from the points here, before they are moved into the blend. With no
    // points the object's present value serves as the end.
    const auto timeline =
        Whole(object, channel, points.empty() ? channel.get(object) : points.back(), seconds);
    timeline->blend = [points = std::move(points), shape,
                       path = std::optional<Spline>()](Numbers from, Numbers, double progress) mutable {
        // The start value is first known when the blend is called, so the spline is built then and
        // kept. Later calls reuse it and do not look at their start value again.
        if (!path) {
            points.insert(points.begin(), Vec3(from));
            path.emplace(points, Spline::Ends::Open, shape);
        }
        // Progress becomes a distance along the path, so speed does not depend on how far apart
        // the points lie.
        return Numbers(path->PositionAt(path->Length() * static_cast<float>(progress)), 0);
    };
    return Tweens::Add(timeline);
}

/// Visits each offset from the start value in turn and comes back. Later swings take longer.
Tween Swing(SceneObject& object, Channel channel, std::vector<Vec3> offsets, float seconds) {
    // A zero offset at both ends makes the motion begin and finish at the start value. Four
    // offsets become six stops, which means five swings.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    const auto timeline = Whole(object, channel, Vec3(0), seconds);
    timeline->relative = true;
    // Each swing is eased by itself in the blend; an ease over the whole would distort the timing
    // of the swings.
    timeline->ease = nullptr;
    timeline->blend = [offsets = std::move(offsets)](Numbers from, Numbers, double progress) {
        // Swing number n lasts n units of time.
        const int swings = static_cast<int>(offsets.size()) - 1;
        // All swings together last 1 + 2 + ... + n units. With 3 swings that is 6, so progress 0.5
        // gives 3 units: swing 1 uses up one, and the 2 left over are exactly the end of swing 2.
        double units = progress * swings * (swings + 1) / 2;
        int swing = 1;
        // The bound on swing keeps the index inside the offsets at progress 1, where the last
        // swing ends on the closing zero.
        while (swing < swings && units > swing) {
            units -= swing++;
        }
        const float share = Evaluate(Ease::OutQuad, static_cast<float>(units / swing));
        return from + Numbers(glm::mix(offsets[swing - 1], offsets[swing], share), 0);
    };
    return Tweens::Add(timeline);
}

/// How strong each swing is, from 1 down toward 0; the way home is not among them.
std::vector<float> FadingSwings(float seconds, int vibrato) {
    // At least two swings, one out and one home, however short the time. For 0.5 seconds at
    // vibrato 10 there are 5 swings, and the strengths are 1, 0.8, 0.6 and 0.4.
    const int swings = std::max(FloorToInt(seconds * vibrato), 2);
    std::vector<float> strengths;
    for (int i = 0; i < swings - 1; ++i) {
        strengths.push_back(1 - static_cast<float>(i) / swings);
    }
    return strengths;
}

Tween Punch(SceneObject& object, Channel channel, Vec3 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec3> offsets;
    for (const float strength : FadingSwings(seconds, vibrato)) {
        // The count of offsets so far gives the side: even ones go along the punch, odd ones
        // against it, scaled by elasticity. Strengths 1, 0.8, 0.6 and 0.4 at elasticity 0.5 give
        // 1, -0.4, 0.6 and -0.2. At elasticity 0 the odd swings only return to the start.
        offsets.push_back(punch * strength * (offsets.size() % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Swing(object, channel, std::move(offsets), seconds);
}

Tween Shake(SceneObject& object, Channel channel, Vec3 reach, float seconds, int vibrato, float randomness) {
    Generator& chance = Tweens::Chance();
    float heading = chance.Range(0.0f, 360.0f);
    std::vector<Vec3> offsets;
    for (const float strength : FadingSwings(seconds, vibrato)) {
        // Half a turn each time sends the next swing to roughly the opposite side, and randomness
        // is the most it may stray, in degrees. At 0 the shake goes back and forth along one line.
        heading += 180 + chance.Range(-randomness, randomness);
        const Vec3 direction = FromEuler({0, chance.Range(-randomness, randomness), heading}) * RIGHT;
        // Rescaled, so that a shake along one or two axes is as strong as one along three.
        offsets.push_back(Normalized(direction * glm::sign(glm::abs(reach))) * reach * strength);
    }
    return Swing(object, channel, std::move(offsets), seconds);
}

Numbers ToNumbers(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

// The quaternion constructor takes w first, while the numbers keep it last.
Quat ToQuat(Vec4 v) {
    return {v.w, v.x, v.y, v.z};
}

} // namespace

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return Tweens::Add(Whole(object, POSITION, to, seconds));
}

Tween Tween::LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Tweens::Add(Whole(object, LOCAL_POSITION, to, seconds));
}

Tween Tween::LocalMoveX(SceneObject& object, float to, float seconds) {
    return OneAxis(object, LOCAL_POSITION, 0, to, seconds);
}

Tween Tween::LocalMoveY(SceneObject& object, float to, float seconds) {
    return OneAxis(object, LOCAL_POSITION, 1, to, seconds);
}

Tween Tween::ScaleX(SceneObject& object, float to, float seconds) {
    return OneAxis(object, SCALE, 0, to, seconds);
}

Tween Tween::ScaleY(SceneObject& object, float to, float seconds) {
    return OneAxis(object, SCALE, 1, to, seconds);
}

Tween Tween::PunchPosition(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, LOCAL_POSITION, punch, seconds, vibrato, elasticity);
}

Tween Tween::ShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato, float randomness) {
    return Shake(object, LOCAL_POSITION, strength, seconds, vibrato, randomness);
}

Tween Tween::PunchRotation(SceneObject& object, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    return Punch(object, LOCAL_ANGLES, degrees, seconds, vibrato, elasticity);
}

Tween Tween::PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, SCALE, punch, seconds, vibrato, elasticity);
}

Tween Tween::ShakeScale(SceneObject& object, Vec3 strength, float seconds, int vibrato, float randomness) {
    return Shake(object, SCALE, strength, seconds, vibrato, randomness);
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
    return Tweens::Add(Whole(object, SCALE, to, seconds));
}

Tween Tween::Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween Tween::Rotate(SceneObject& object, Vec3 degrees, float seconds) {
    return Tweens::Add(Whole(object, ANGLES, degrees, seconds));
}

Tween Tween::LocalRotate(SceneObject& object, Vec3 degrees, float seconds) {
    return Tweens::Add(Whole(object, LOCAL_ANGLES, degrees, seconds));
}

// Goes round the channels, which carry only three numbers, and stores the quaternion as four.
Tween Tween::Rotate(SceneObject& object, Quat to, float seconds) {
    ValueTimeline::Property property{[&object] { return ToNumbers(object.Rotation()); },
                                     [&object](TweenValue v) { object.SetRotation(ToQuat(v.numbers)); }};
    const auto timeline =
        std::make_shared<ValueTimeline>(object, std::move(property), ToNumbers(to), seconds);
    // Slerp keeps the rotation at unit length and takes the shorter way round, which blending the
    // four numbers one by one would not.
    timeline->blend = [](Numbers from, Numbers end, double progress) {
        return ToNumbers(glm::slerp(ToQuat(from), ToQuat(end), static_cast<float>(progress)));
    };
    return Tweens::Add(timeline);
}

Tween Tween::Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds) {
    const auto timeline = Whole(object, POSITION, to, seconds);
    timeline->ease = nullptr;
    timeline->blend = [=](Numbers from, Numbers end, double progress) {
        // The fraction restarts at 0 for every hop, and fewer than one jump counts as one. The
        // parabola 4a(1 - a) peaks at 1 when a is 0.5: with 2 jumps, progress 0.25 is the top of
        // the first hop. At progress 1 the fraction is 0, so the object lands exactly on the end.
        const double arc = glm::fract(progress * std::max(jumps, 1));
        return glm::mix(from, end, progress) + Numbers(0, 4 * height * arc * (1 - arc), 0, 0);
    };
    return Tweens::Add(timeline);
}

Tween Tween::Path(SceneObject& object, std::vector<Vec3> points, float seconds, Spline::Shape shape) {
    return Along(object, POSITION, std::move(points), seconds, shape);
}

} // namespace engine
