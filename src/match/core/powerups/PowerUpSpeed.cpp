/*
 * Speeds the hole up through BaseGameManager for as long as the duration ring takes to drain, with
 * coloured trails behind it. Begin switches the speed on. End, called when the ring is empty,
 * switches it off and shrinks the icon before the object goes inactive. OnUpdate carries the
 * trails along the rim each frame.
 */
#include "match/core/powerups/PowerUpSpeed.h"

#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/effects/Ribbon.h"
#include "engine/scene/SceneObject.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"

namespace game {

using namespace engine;

namespace {

struct Streak {
    /// Where it leaves the rim, in degrees from the hole's heading.
    float angle;
    float seconds;
    bool isWhite;
};

constexpr std::array<Streak, 5> STREAKS{
    {{100, 0.5f, false}, {142, 0.3f, true}, {180, 0.45f, false}, {218, 0.3f, true}, {260, 0.5f, false}}};
// In hole diameters.
constexpr float STREAK_RADIUS = 0.62f;
constexpr float STREAK_WIDTH = 0.14f;

constexpr float RING_RADIUS = 2.3f;

} // namespace

void PowerUpSpeed::Build() {
    PowerUp::Build();
    AddDurationRing(RING_RADIUS);
    // Filled in the order of STREAKS, because OnUpdate pairs the two by index.
    for (const Streak& streak : STREAKS) {
        const Color color = streak.isWhite ? WHITE : OwnColor();
        const RibbonStyle style{
            .endWidth = 0, .startColor = color, .endColor = color.WithAlpha(0.3f), .flat = true};
        _streaks.emplace_back(_visual->AddChild<Trail>("Streak", style, streak.seconds));
    }
    const ParticleEffect sparks{.rate = 24,
                                .radius = {1.2f, 1.6f},
                                .speed = {0.6f, 1.6f},
                                .lifetime = {0.35f, 0.6f},
                                .spin = {-360, 360},
                                .shape = ParticleShape::Star,
                                .endScale = 0.3f,
                                .colors = {OwnColor(), WHITE}};
    _visual->AddChild<ParticleEmitter>("Sparks", sparks);
}

void PowerUpSpeed::Begin() {
    BaseGameManager::Instance->ActivateSpeedPowerup();
    TwirlIcon();
    DrainRing().OnComplete(this, [this] { End(); });
}

void PowerUpSpeed::End() {
    BaseGameManager::Instance->DisableSpeedPowerup();
    // With a short Stat the twirl or the shake may still be running and would work against the
    // shrinking.
    Tween::KillAll(*_icon);
    Tween::Scale(*_icon, 0, 0.3f).Eased(Ease::InBack).OnComplete(this, [this] { Object().SetActive(false); });
}

void PowerUpSpeed::OnUpdate() {
    const Vec3 center = Object().Position() + UP * (2 * HoleParts::MARKING_HEIGHT);
    // 0.62 diameters puts the trails a little outside the rim, which is at 0.5: for a hole 2
    // across, 1.24 from the centre.
    const Vec3 ahead = _hole->ForwardDirection() * (STREAK_RADIUS * _hole->Size());
    for (std::size_t i = 0; i < STREAKS.size(); ++i) {
        // Turns the heading by the streak's angle: 180 lies straight behind, 100 and 260 just
        // behind the two sides.
        _streaks[i]->Object().SetPosition(center + FromYaw(STREAKS[i].angle) * ahead);
        _streaks[i]->style.startWidth = STREAK_WIDTH * _hole->Size();
    }
}

} // namespace game
