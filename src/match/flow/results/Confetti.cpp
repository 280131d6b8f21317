/*
 * Fires scraps of paper from both sides and lets them sink, turn and fade. Burst rolls each
 * scrap's fixed values once and starts a tween that only advances a clock; Paint works out every
 * position afresh from those values and the clock. Nothing is accumulated from frame to frame, so
 * the frame rate does not alter the paths.
 */
#include "match/flow/results/Confetti.h"

#include "engine/core/Collections.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"

#include <glm/gtc/matrix_transform.hpp>

namespace game {

using namespace engine;

namespace {

constexpr int SCRAPS = 90;
constexpr float LIFE_SECONDS = 4;
constexpr float FADE_SECONDS = 0.8f;
/// How fast the air takes the shot's speed away, a second.
constexpr float DRAG = 5;
constexpr Vec2 HALF_SIZE{7, 4.5f};
constexpr std::array COLORS{theme::GOLD.light, theme::GREEN.light, theme::BLUE.light, theme::RED.light,
                            theme::PURPLE.light};

} // namespace

void Confetti::Burst(float delay) {
    Generator& chance = Tweens::Chance();
    _scraps.clear();
    for (int i = 0; i < SCRAPS; ++i) {
        // Even scraps start just outside the left edge and odd ones outside the right, 45 a side;
        // the sign of the reach sends both inwards.
        const bool fromLeft = i % 2 == 0;
        _scraps.push_back(
            {.start = {fromLeft ? -0.03f : 1.03f, 0.5f},
             .reach = {chance.Range(0.05f, 0.7f) * (fromLeft ? 1 : -1), chance.Range(0.1f, 0.62f)},
             .sinking = chance.Range(0.1f, 0.22f),
             .spin = chance.Range(2.0f, 6.0f),
             .color = GetRandom(COLORS, chance)});
    }
    Tween::Value(this, 0, LIFE_SECONDS, LIFE_SECONDS, [this](float seconds) { _seconds = seconds; })
        .Eased(Ease::Linear)
        .Delay(delay)
        .OnComplete(this, [this] { _scraps.clear(); });
}

void Confetti::Paint(DrawList& list, Brush brush) {
    const ui::Area area = GetRect().LocalArea();
    const Mat4 pose = brush.transform;
    // The share of the reach covered so far, quick at first and then levelling off: about 0.63
    // after 0.2 s and 0.99 after 1 s. From then on sinking does nearly all the moving.
    const float flown = 1 - std::exp(-DRAG * _seconds);
    // Stays at full strength until 3.2 s, is half gone at 3.6 s and reaches 0 at 4 s.
    brush.tint.a *= Clamp01((LIFE_SECONDS - _seconds) / FADE_SECONDS);
    for (const Scrap& scrap : _scraps) {
        const float turn = scrap.spin * _seconds;
        const Vec2 drift{0.02f * std::sin(turn), -scrap.sinking * _seconds};
        const Mat4 placed = glm::translate(pose, Vec3(area.At(scrap.start + scrap.reach * flown + drift), 0));
        brush.transform = glm::rotate(placed, turn, Vec3(0, 0, 1));
        // The height swings between 0.2 and 1 of its full size, which looks like paper tipping
        // over, and never collapses to nothing.
        const Vec2 half = HALF_SIZE * Vec2(1, 0.6f + 0.4f * std::cos(3 * turn));
        list.Add(Sprite::Rounded(2, scrap.color), {-half, half}, brush);
    }
}

} // namespace game
