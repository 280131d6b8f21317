/*
 * Shrinks objects that enter a trigger field and shows a ray to each. Build makes a fixed set of
 * eight hidden rays, Zap takes them in rotation, and Shine runs as a coroutine that keeps one ray
 * on its target until the time is up. The orb hangs under the icon and is where the rays begin.
 */
#include "match/core/powerups/PowerUpShrink.h"

#include "engine/physics/Trigger.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/effects/Ribbon.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "match/core/MatchLayers.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/powerups/PowerUpLook.h"

namespace game {

using namespace engine;

namespace {

constexpr float REACH = 2.9f;
constexpr int RAY_COUNT = 8;
constexpr float RAY_WIDTH = 0.42f;
constexpr Color RAY_CORE = Color::Hex(0xFBE6FF);

Sprite Glow(Color color) {
    return Shape{.radius = FULLY_ROUND, .color = RAY_CORE, .shadow = {color, {}, 60, 25}};
}

} // namespace

void PowerUpShrink::Build() {
    FieldPowerUp::Build();
    AddField(REACH).Entered.Connect(this, &PowerUpShrink::Zap);
    AddOrb();
    for (int i = 0; i < RAY_COUNT; ++i) {
        AddRay();
    }
    const ParticleEffect twinkles{.rate = 22,
                                  .local = true,
                                  .radius = {1.5f, REACH},
                                  .spread = {0, 0},
                                  .speed = {0.5f, 1.1f},
                                  .spin = {-180, 180},
                                  .shape = ParticleShape::Star,
                                  .size = {0.28f, 0.42f},
                                  .endScale = 0.1f,
                                  .colors = {OwnColor(), RAY_CORE}};
    _visual->AddChild<ParticleEmitter>("Twinkles", twinkles);
}

void PowerUpShrink::AddOrb() {
    SceneObject& hatch = _icon->CreateChild("Hatch");
    hatch.SetLocalScale(0.6f);
    auto& orb = hatch.AddChild<SpriteRenderer>("Orb", Glow(OwnColor()), Vec2(0.9f));
    orb.SetOnTop(true);
    _orb = orb.Object();
}

void PowerUpShrink::AddRay() {
    auto& line = Object().AddChild<Ribbon>(
        "Ray", RibbonStyle{.startColor = RAY_CORE, .endColor = OwnColor(), .soft = true});
    line.SetOnTop(true);
    line.Object().Add<SpriteRenderer>(Glow(OwnColor()), Vec2(0.25f)).SetOnTop(true);
    line.Object().SetActive(false);
    _rays.push_back({line, {}});
}

// Shine hides its ray only when it runs to its end, so rays cut short are hidden here.
void PowerUpShrink::OnDisable() {
    for (const Ray& ray : _rays) {
        ray.line->Object().SetActive(false);
    }
}

void PowerUpShrink::OnPhysicsTick() {
    // Swings between 0.31 and 0.55. The offset uses the same factor, so the orb hangs lower as it
    // grows, from -0.434 to -0.77.
    const float factor = std::sin(Time::Now()) * 0.12f + 0.43f;
    _orb->SetLocalScale(factor);
    _orb->SetLocalPosition(UP * (-1.4f * factor));
}

void PowerUpShrink::Zap(Collider& collider) {
    FallingObject* fo = Affected(collider);
    if (!fo || fo->IsShrunk() || collider.Object().GetLayer() != MatchLayers::OnGround()) {
        return;
    }
    fo->Shrink();
    // Takes the current index and moves on, with 7 going back to 0, so the ray reused is the one
    // started longest ago.
    Ray& ray = _rays[std::exchange(_currentLine, (_currentLine + 1) % _rays.size())];
    // A ninth hit within 0.7 seconds finds its ray still shining. Left running, the old routine
    // would move the line to its own target and hide it early.
    ray.routine.Stop();
    ray.routine = StartRoutine(Shine(ray.line, collider), Segment::LateUpdate);
}

Routine PowerUpShrink::Shine(Ref<Ribbon> line, Ref<Collider> target) {
    line->Object().SetActive(true);
    // The target is tested again each frame, as it can be gone before the ray ends.
    for (float elapsed = 0; elapsed < ANIM_TIME && target; elapsed += Time::Delta()) {
        const Vec3 end = target->WorldBounds().Center();
        line->Object().SetPosition(end);
        line->points = {_orb->Position(), end};
        // The factor falls from 1.2 towards 0.2, so at scale 1 the far end narrows from 0.504 to
        // about 0.084 and is still open when the ray is hidden.
        line->style.endWidth = RAY_WIDTH * Object().WorldScale().x * (1.2f - elapsed / ANIM_TIME);
        line->style.startWidth = line->style.endWidth / 2;
        co_await NextFrame();
    }
    line->Object().SetActive(false);
}

} // namespace game
