/*
 * Maps each kind of power-up to its name, description and colour, and builds the models, rings and
 * ground pads that show it. AddRing is the base of the ground markings: AddWaves puts a Wave on
 * each of three rings, and AddPad swaps a ring's sprite for a disc, then adds waves and sparkles.
 * What is built hangs under the parent that the caller passes.
 */
#include "match/core/powerups/PowerUpLook.h"

#include "engine/core/Collections.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "match/core/hole/HoleParts.h"

namespace game::PowerUpLook {

using namespace engine;

namespace {

struct Look {
    const char* name;
    const char* description;
    Color color;
};

/// In the order of PowerUpType.
constexpr std::array<Look, 6> LOOKS{{{"", "", WHITE},
                                     {"变大", "增加你的大小", Color::Hex(0x5BE83A)},
                                     {"缩放", "缩放你周围物体", Color::Hex(0xC06BFF)},
                                     {"磁铁", "吸引附近物体", Color::Hex(0xFF4D5E)},
                                     {"速度", "快速移动", Color::Hex(0xFFD21F)},
                                     {"更多时间", "增加游戏时长", Color::Hex(0x35C4FF)}}};
constexpr int WAVE_COUNT = 3;
constexpr float PAD_ALPHA = 0.55f;
constexpr float PAD_EDGE = 7;
constexpr float WAVE_SECONDS = 1.8f;
/// The waves are paler than the pad.
constexpr float WAVE_PALENESS = 0.4f;

// Works out one ring's size and opacity from the clock alone, so it keeps no progress of its own
// and the rings of a set stay in step.
class Wave final : public Component {
public:
    Wave(float from, float to, float seconds, float phase)
        : _from(from), _to(to), _seconds(seconds), _phase(phase) {}

private:
    // Needs the renderer to be on the object already, so AddWaves makes the ring first and then
    // adds the Wave to it.
    void OnCreate() override { _ring = Object().Get<SpriteRenderer>(); }
    void OnLateUpdate() override {
        const float t = glm::fract(Time::Now() / _seconds + _phase);
        _ring->size = Vec2(2 * Lerp(_from, _to, t));
        // Zero at both ends of the run, which hides the jump from `to` back to `from`.
        _ring->tint.a = std::sin(t * PI);
    }

    Ref<SpriteRenderer> _ring;
    float _from;
    float _to;
    float _seconds;
    float _phase;
};

const Look& LookOf(PowerUpType type) {
    return GetClamped(LOOKS, static_cast<int>(type));
}

} // namespace

std::string NameOf(PowerUpType type) {
    return Tr(LookOf(type).name);
}

std::string DescriptionOf(PowerUpType type) {
    return Tr(LookOf(type).description);
}

Color ColorOf(PowerUpType type) {
    return LookOf(type).color;
}

Quat TowardsCamera() {
    return FromEuler({32, 0, 0});
}

SceneObject& AddModel(SceneObject& parent, PowerUpType type) {
    const std::string name = ServiceLocator::GetPowerupModel(type);
    SceneObject& model = parent.AddChild<ModelRenderer>(name, name, Material{.castsShadow = false}).Object();
    model.SetLocalRotation(FromYaw(180));
    return model;
}

SpriteRenderer& AddRing(SceneObject& parent, float radius, float thickness, Color color) {
    auto& ring = parent.AddChild<SpriteRenderer>("Ring", Sprite::Ring(thickness, color), Vec2(2 * radius),
                                                 Facing::Ground);
    ring.Object().SetLocalPosition(UP * HoleParts::MARKING_HEIGHT);
    return ring;
}

void AddWaves(SceneObject& parent, float from, float to, float seconds, Color color) {
    for (int i = 0; i < WAVE_COUNT; ++i) {
        // Phases of 0, 1/3 and 2/3 space the rings evenly: at 1.8 seconds a run, they are 0.6
        // seconds apart. A `from` larger than `to` makes them run inwards.
        AddRing(parent, from, 3, color)
            .Object()
            .Add<Wave>(from, to, seconds, static_cast<float>(i) / WAVE_COUNT);
    }
}

SceneObject& AddPad(SceneObject& parent, float radius, float waveTo, Color color,
                    const ParticleEffect& sparkles) {
    SceneObject& ground = parent.CreateChild("Ground");
    // Only the ring's size, place and facing are kept. The sprite is replaced at once, so the
    // thickness of 0 is never seen.
    AddRing(ground, radius, 0, color).sprite = Shape{.radius = FULLY_ROUND,
                                                     .color = color.WithAlpha(PAD_ALPHA),
                                                     .outline = PAD_EDGE,
                                                     .outlineColor = WHITE};
    AddWaves(ground, radius, waveTo, WAVE_SECONDS, Lerp(color, WHITE, WAVE_PALENESS));
    ground.AddChild<ParticleEmitter>("Glints", sparkles);
    return ground;
}

} // namespace game::PowerUpLook
