/*
 * Builds the tree of objects under a hole's root and returns references to what Hole changes
 * later. Parts that must span the hole are registered in `sizeTransforms` and built in units of
 * its diameter; Hole scales them with its size and shrinks them to nothing on death. Labels, the
 * death timer and the other attachments hang directly from the root, because they follow other
 * scales or must show while the hole is closed. Physics comes first, since it installs the layers
 * that the later steps and Hole rely on.
 */
#include "match/core/hole/HoleParts.h"

#include "engine/motion/Animator.h"
#include "engine/physics/FloorGap.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Trigger.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Opening.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "engine/render/paint/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/HoleCore.h"
#include "match/core/hole/HoleCrown.h"
#include "match/core/hole/HoleTrigger.h"
#include "match/core/hole/SkullEye.h"

namespace game {

using namespace engine;

namespace {

// The diameter of a hole at its first level.
constexpr float FIRST_SIZE = 2;
constexpr Color INK = Color::Hex(0x1B2347);

/// The middles of the two slabs across the pit. They are shallow so that the score follows the fall closely,
/// and thick so that nothing skips one between two steps.
constexpr float BOTTOM_DEPTH = 2.5f;
// Half a unit below the other slab, so a falling thing meets PIPE_BOTTOM first.
constexpr float DESTROY_DEPTH = 3;
// Width and length are in diameters, as the slabs hang from a sized part. Its height scale stays
// 1, so depth and thickness are the same for every hole.
constexpr Vec3 SLAB_SIZE{2, 2, 2};

// In diameters.
constexpr float XP_RING_SIZE = 1.47f;
constexpr float ARROW_SIZE = 0.24f;
constexpr float DEATH_TIMER_SIZE = 0.75f;

// In the label's units, which stay about the same size on screen as the camera pulls back.
constexpr float NAME_LIFT = 4.6f;
constexpr float KILL_COUNT_LIFT = 3.2f;
constexpr float NAME_SIZE = 1.15f;
constexpr float WIDEST_NAME = 12;
constexpr float ICON_SIZE = 1.35f;
constexpr int LABEL_ORDER = 10;

// A child that Hole resizes with its diameter. Whatever is put below it shrinks away when the hole
// dies.
SceneObject& AddSizedPart(HoleParts& parts, SceneObject& root, const char* name) {
    SceneObject& part = root.CreateChild(name);
    part.SetLocalScale({FIRST_SIZE, 1, FIRST_SIZE});
    parts.sizeTransforms.emplace_back(part);
    return part;
}

// The tag tells whoever is touched which slab it was. Registering the slab lets Hole move it
// between layers and switch it off on death.
void AddPitTrigger(HoleParts& parts, SceneObject& parent, const char* tag, float depth) {
    SceneObject& slab = parent.AddChild<Trigger>(tag, ColliderShape::Box(SLAB_SIZE, -UP * depth)).Object();
    slab.SetTag(tag);
    parts.triggerObjects.emplace_back(slab);
}

void AddPhysics(HoleParts& parts, SceneObject& root) {
    MatchLayers::Install();
    // Kinematic, because Hole moves the root by setting its position and nothing may push it.
    root.Add<RigidBody>(RigidBodyDef{.kinematic = true});
    parts.gap = AddSizedPart(parts, root, "Rim").Add<FloorGap>();
    parts.colliderObjects.emplace_back(parts.gap->Object());

    SceneObject& triggers = AddSizedPart(parts, root, "Triggers");
    parts.fallingObjectTrigger = triggers.AddChild<HoleTrigger>("Swallow");
    parts.triggerObjects.emplace_back(parts.fallingObjectTrigger->Object());
    AddPitTrigger(parts, triggers, Tags::PIPE_BOTTOM, BOTTOM_DEPTH);
    AddPitTrigger(parts, triggers, Tags::PIPE_DESTROY, DESTROY_DEPTH);
    // Left out of `triggerObjects`: it has a layer of its own that SetHoleLayerIndex must not
    // change, so Hole switches it separately.
    parts.core = triggers.AddChild<HoleCore>("Core");
}

SpriteRenderer& AddMarking(SceneObject& parent, const char* name, Sprite sprite, float size) {
    return parent.AddChild<SpriteRenderer>(name, std::move(sprite), Vec2(size), Facing::Ground);
}

/// A ring that fills clockwise, on a dark track. Its thickness is a percentage of its size.
SpriteRenderer& AddGauge(SceneObject& parent, const char* name, float size, float thickness) {
    SpriteRenderer& gauge = AddMarking(parent, name, Sprite::Ring(thickness), size);
    // Empty until its owner sets the amount.
    gauge.fill = Fill{.method = FillMethod::Radial, .amount = 0};
    gauge.Object().SetLocalPosition(UP * HoleParts::MARKING_HEIGHT);
    // Drawn below the ring, so only the part not yet filled shows the track.
    AddMarking(gauge.Object(), "Track", Sprite::Ring(thickness, INK.WithAlpha(0.25f)), size)
        .SetOrder(-LABEL_ORDER);
    return gauge;
}

void AddLook(HoleParts& parts, SceneObject& root) {
    parts.models = AddSizedPart(parts, root, "Models");
    // Hole looks the Opening up on this very object to set its order and lining.
    parts.models->Add<Opening>();
    parts.xpBarImage = AddGauge(*parts.models, "XpRing", XP_RING_SIZE, 4.6f);
    parts.skinTransform = AddSizedPart(parts, root, "Skin");
    // Apart from the skin, as the arrow always turns with the hole while some skins do not.
    parts.directionTransform = AddSizedPart(parts, root, "Direction");
    const Shape arrow{.figure = Figure::Triangle, .outline = 7, .outlineColor = INK.WithAlpha(0.5f)};
    parts.directionTriangleSprite = AddMarking(*parts.directionTransform, "Arrow", arrow, ARROW_SIZE);
}

// Puts text or a sprite on top of the scene, so that buildings never cover a label.
template <class Kind>
Kind& AsLabel(Kind& paint, Vec2 offset) {
    paint.offset = offset;
    paint.SetOnTop(true);
    paint.SetOrder(LABEL_ORDER);
    return paint;
}

WorldText& AddName(SceneObject& parent, const char* name) {
    auto& text = AsLabel(parent.AddChild<WorldText>(name), {0, NAME_LIFT});
    text.style.size = NAME_SIZE;
    // Names are shown as typed, even if they contain something that looks like a tag.
    text.style.markup = false;
    text.box = {WIDEST_NAME, 0};
    return text;
}

// Starts at the text's own offset, so callers only have to move it sideways. As a child it is
// hidden along with the text.
SpriteRenderer& AddIcon(const WorldText& beside, const char* name) {
    return AsLabel(beside.Object().AddChild<SpriteRenderer>(name, Sprite(), Vec2(ICON_SIZE)), beside.offset);
}

// Two name labels are built, one plain and one with a flag, and SetPseudoActive shows one at most.
void AddLabels(HoleParts& parts, SceneObject& root) {
    parts.pseudoObject = root.CreateChild("Pseudo");
    parts.pseudoText = AddName(*parts.pseudoObject, "Name");
    parts.pseudoRankSprite = AddIcon(*parts.pseudoText, "Rank");
    parts.pseudoTextImprovedMultiplayer = AddName(*parts.pseudoObject, "NameWithFlag");
    parts.pseudoRankSpriteImprovedMultiplayer = AddIcon(*parts.pseudoTextImprovedMultiplayer, "Rank");
    parts.pseudoFlagImprovedMultiplayer = AddIcon(*parts.pseudoTextImprovedMultiplayer, "Flag");

    // Number and skull sit on either side of the middle, below the name.
    parts.killCountText = AsLabel(parts.pseudoObject->AddChild<WorldText>("Kills"), {0.7f, KILL_COUNT_LIFT});
    SpriteRenderer& skull = AddIcon(*parts.killCountText, "Skull");
    skull.sprite = Sprite::FromEmoji("💀");
    skull.offset.x = -0.6f;
    parts.killCountObject = parts.killCountText->Object();
    // Appears with the first kill that CountPseudoKill may show.
    parts.killCountObject->SetActive(false);
}

// Not a sized part, since it has to be seen just when those are closed. Hole::SetLevel scales it
// by the diameter instead.
void AddDeathTimer(HoleParts& parts, SceneObject& root) {
    SceneObject& timer = root.CreateChild("DeathTimer");
    parts.deathTimerObject = timer;
    parts.deathTimerImage = AddGauge(timer, "Ring", DEATH_TIMER_SIZE, 10);
    SceneObject& face = parts.deathTimerImage->Object();
    AddMarking(face, "Face", Sprite::Circle(INK.WithAlpha(0.55f)), DEATH_TIMER_SIZE).SetOrder(-LABEL_ORDER);
    parts.deathTimerText = AsLabel(face.AddChild<WorldText>("Seconds"), Vec2(0));
    parts.deathTimerText->facing = Facing::Ground;
    parts.deathTimerText->style.size = 0.48f;
    timer.SetActive(false);
}

// Built once and silent until it is played. Hole::SetSize scales its object so that the burst fits
// the hole.
void AddKillBurst(HoleParts& parts, SceneObject& root) {
    const ParticleEffect burst{
        .burst = 36,
        .playsOnEnable = false,
        .radius = {0.3f, 0.5f},
        .spread = {10, 50},
        .speed = {2, 3.6f},
        .lifetime = {0.55f, 0.9f},
        .gravity = 4.5f,
        .drag = 1,
        .spin = {-360, 360},
        .shape = ParticleShape::Star,
        .size = {0.22f, 0.42f},
        .colors = {Color::Hex(0xFFD23F), Color::Hex(0xFF8A3D), Color::Hex(0xFF5470), WHITE}};
    parts.killParticles = root.AddChild<ParticleEmitter>("KillBurst", burst);
    parts.killParticlesTransform = parts.killParticles->Object();
}

void AddHuntSkull(HoleParts& parts, SceneObject& root) {
    parts.HuntSkullHolder = root.CreateChild("HuntSkull");
    parts.HuntSkullEye = parts.HuntSkullHolder->AddChild<SkullEye>("Skull");
    SceneObject& skull = parts.HuntSkullEye->Object();
    // Hidden by scale. The animation drives the skull and Hole::SetSize drives the holder, so the
    // two scales multiply and neither overwrites the other.
    skull.SetLocalScale(0);
    skull.SetLocalPosition(UP * 1.15f);

    Animator& animator = *(parts.HuntSkull = parts.HuntSkullHolder->Add<Animator>());
    // Holds a reference to the skull, which therefore has to live as long as the animator on its
    // parent.
    animator.Bind("scale", [&skull](float scale) { skull.SetLocalScale(scale); });
    animator.AddState("Hidden", {.tracks = {{"scale", {{0, 0}}}}});
    // A pulse of 15 percent. The first and last keys are equal, so the loop has no jump.
    animator.AddState(
        "Hunting",
        {.seconds = 0.7f, .loop = true, .tracks = {{"scale", {{0, 1}, {0.35f, 1.15f}, {0.7f, 1}}}}});
    animator.AddTransition({.from = "Hidden", .to = "Hunting", .parameter = "Hunt", .fadeSeconds = 0.25f});
    // Taken when "Hunt" is false again.
    animator.AddTransition(
        {.from = "Hunting", .to = "Hidden", .parameter = "Hunt", .equals = 0, .fadeSeconds = 0.2f});
}

} // namespace

HoleParts HoleParts::Build(SceneObject& root) {
    HoleParts parts;
    AddPhysics(parts, root);
    AddLook(parts, root);
    AddLabels(parts, root);
    AddDeathTimer(parts, root);
    AddKillBurst(parts, root);
    AddHuntSkull(parts, root);
    parts.crown = root.AddChild<HoleCrown>("Crown");
    parts.crownObject = parts.crown->Object();
    // Hidden until Hole::ShowCrown finds this hole in the lead.
    parts.crownObject->SetActive(false);
    // Left empty here; SetLocalPlayer adds the power-ups for the player's hole.
    parts.powerUps = root.CreateChild("PowerUps");
    parts.BuffsHolder = root.CreateChild("Buffs");
    return parts;
}

} // namespace game
