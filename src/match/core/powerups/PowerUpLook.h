#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "foundation/services/PowerUpType.h"

#include <string>

namespace engine {
class SceneObject;
class SpriteRenderer;
struct ParticleEffect;
} // namespace engine

/// What makes a kind of power-up known at a glance, as a pickup, in a bubble and at work.
namespace game::PowerUpLook {

// Both are translated, and empty for None.
std::string NameOf(PowerUpType type);
std::string DescriptionOf(PowerUpType type);
engine::Color ColorOf(PowerUpType type);
/// Leans a model back so that it faces the match camera.
engine::Quat TowardsCamera();

/// Its model, about a unit across and centred on a new child.
engine::SceneObject& AddModel(engine::SceneObject& parent, PowerUpType type);
/// A flat ring just above the ground. Its thickness is a percentage of its diameter.
engine::SpriteRenderer& AddRing(engine::SceneObject& parent, float radius, float thickness,
                                engine::Color color);
/// Rings that run from one radius to the other for ever, one after another, fading in and out.
void AddWaves(engine::SceneObject& parent, float from, float to, float seconds, engine::Color color);
/// What a pickup hovers over, on a new child: a see-through disc of its colour edged in white, waves running
/// out from its edge to `waveTo` every 1.8 seconds, and `sparkles` rising from it.
engine::SceneObject& AddPad(engine::SceneObject& parent, float radius, float waveTo, engine::Color color,
                            const engine::ParticleEffect& sparkles);

} // namespace game::PowerUpLook
