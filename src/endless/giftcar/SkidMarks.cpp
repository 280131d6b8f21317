#include "endless/giftcar/SkidMarks.h"

#include "engine/core/Time.h"
#include "engine/render/effects/Ribbon.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace game::endless {

using namespace engine;

namespace {

/// Marks lie this far over the ground, so that they are never lost in it.
constexpr float LIFT = 0.02f;
/// A new point once the wheel has rolled this far, in world units.
constexpr float SPACING = 0.3f;
/// Beyond this a strip ends and the next one begins, so that no strip grows without bound.
constexpr std::size_t MOST_POINTS = 64;
const Color MARK{0.16f, 0.15f, 0.17f, 0.55f};

} // namespace

void SkidMarks::SetSkidding(bool skidding) {
    for (Strip& strip : _strips) {
        strip.growing = false;
    }
    if (!skidding || !_ground) {
        return;
    }
    for (const Ref<SceneObject>& wheel : _wheels) {
        Strip& strip = FreeStrip();
        strip.wheel = wheel;
        strip.growing = true;
        strip.ribbon->points.clear();
        strip.ribbon->Object().SetActive(true);
    }
}

int SkidMarks::StripCount() const {
    return static_cast<int>(std::count_if(_strips.begin(), _strips.end(), [](const Strip& strip) {
        return strip.ribbon && strip.ribbon->Object().IsActiveSelf();
    }));
}

void SkidMarks::OnUpdate() {
    const float now = Time::Now();
    for (Strip& strip : _strips) {
        if (!strip.ribbon) {
            continue;
        }
        if (strip.growing) {
            Grow(strip);
            strip.laid = now;
        } else {
            Fade(strip, now);
        }
    }
}

void SkidMarks::OnDestroy() {
    for (Strip& strip : _strips) {
        if (strip.ribbon) {
            strip.ribbon->Object().Destroy();
        }
    }
}

SkidMarks::Strip& SkidMarks::FreeStrip() {
    // The one that has been fading longest, or a new one while there are few.
    auto idle = std::find_if(_strips.begin(), _strips.end(), [](const Strip& strip) {
        return strip.ribbon && !strip.ribbon->Object().IsActiveSelf();
    });
    if (idle != _strips.end()) {
        return *idle;
    }
    if (_strips.size() < 12) {
        RibbonStyle style{
            .startWidth = 0.22f, .endWidth = 0.22f, .startColor = MARK, .endColor = MARK, .flat = true};
        Ribbon& ribbon = _ground->AddChild<Ribbon>("skid", style);
        return _strips.emplace_back(Strip{.ribbon = &ribbon});
    }
    return *std::min_element(_strips.begin(), _strips.end(),
                             [](const Strip& a, const Strip& b) { return !a.growing && a.laid < b.laid; });
}

void SkidMarks::Grow(Strip& strip) {
    if (!strip.wheel) {
        return;
    }
    Vec3 point = strip.wheel->Position();
    point.y = LIFT;
    std::vector<Vec3>& points = strip.ribbon->points;
    if (points.size() >= MOST_POINTS) {
        strip.growing = false;
        return;
    }
    if (points.empty() || glm::distance(points.back(), point) >= SPACING) {
        points.push_back(point);
    }
}

void SkidMarks::Fade(Strip& strip, float now) {
    SceneObject& object = strip.ribbon->Object();
    if (!object.IsActiveSelf()) {
        return;
    }
    const float left = 1 - (now - strip.laid) / _seconds;
    if (left <= 0) {
        strip.ribbon->points.clear();
        object.SetActive(false);
        return;
    }
    Color color = MARK;
    color.a *= std::min(left * 3, 1.0f);
    strip.ribbon->style.startColor = strip.ribbon->style.endColor = color;
}

} // namespace game::endless
