/*
 * Builds one booster's bubble and moves it by hand in every frame. The root object chases the hole
 * and turns, while the child body carries the visuals and the collider at an offset, so turning
 * the root swings the body round the hole. StepEntry chooses the sideways goal, MoveBody eases the
 * body towards it, and UpdateUpValue bobs it. Eat only stores the callback; from then on OnUpdate
 * draws the bubble in, calls back and destroys it.
 */
#include "match/core/boosters/GameBuffItem.h"

#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/effects/Ribbon.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "engine/render/paint/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "foundation/components/SpriteColorCycler.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/powerups/PowerUpLook.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view TUTORIAL_KEY = "tutorial_buff_";
constexpr std::string_view EAT_SOUND_KEY = "Points_4";
// The names become part of the stored preference keys, so renaming one would bring back the hint
// for players who have already used that booster.
constexpr EnumNames<BuffType> BUFF_TYPES("None Speed Magnet Size Shrink");

constexpr float DEFAULT_Y = 2;
constexpr float DIAMETER = 0.8f;
// The height aimed at swings by this much around DEFAULT_Y, roughly from 1.7 to 2.3. The body
// trails behind that goal.
constexpr float AMPLITUDE_FORCE = 0.3f;
constexpr float BOB_STEP = 0.05f;
// The first bubble sits in the middle, the second at -1 and the third at 1. Any further one shares
// the third's slot, as the constructor caps the index at 2.
constexpr std::array SLOTS{0.0f, -1.0f, 1.0f};

constexpr int ANIMATION_STEPS = 60;
/// The last steps of the entry draw it in to its slot.
constexpr int CLOSING_STEPS = 20;
constexpr float ANIMATION_ANGLE = 6;
constexpr float ANIMATION_POSITION_BASE_OFFSET = 2;
constexpr float ANIMATION_POSITION_MULTIPLUIER = 1.5f;

// Shares of the way, a frame.
constexpr float LERP_SMOTH = 0.05f;
// Each frame covers a tenth of what is left: a gap of 1 becomes 0.9, then 0.81. The pace therefore
// depends on the frame rate.
constexpr float LERP_SMOTH_ANIMATION = 0.1f;
constexpr float LERP_SMOTH_DISTANCE = 0.2f;
constexpr float EATEN_DISTANCE = 0.01f;

constexpr int ORDER = 20;

/// The glint runs through the colours of a soap film, and back to white.
constexpr float GLINT_CYCLE_SECONDS = 3;
constexpr std::array GLINT_COLORS{WHITE, Color::Hex(0xFFD6F4), Color::Hex(0xC9F4FF), Color::Hex(0xFFF6C2),
                                  WHITE};

/// On the camera's side, so that the bubbles are seen below the hole, near the thumb. That takes more room as
/// the hole grows, because the camera then looks down less steeply.
float RestingZ(const Hole& hole) {
    // Halfway between the two sizes the bubble rests at -4.45.
    return Lerp(-3.1f, -5.8f, InverseLerp(Hole::HOLE_MIN_SIZE_NORMAL_MODE, 22, hole.Size()));
}

template <class Kind>
Kind& InFront(Kind& paint, int order) {
    // The orders stack the parts of one bubble: shell 20, icon 21, glint 22, hint 23.
    paint.SetOnTop(true);
    paint.SetOrder(ORDER + order);
    return paint;
}

} // namespace

Layer GameBuffItem::TapLayer() {
    return Layer::Named("Buffs");
}

GameBuffItem::GameBuffItem(const BuffConfig& config, Hole& target, int index)
    : _config(config), _target(target), _itemDistance(SLOTS[std::min(index, 2)]),
      _entryDistance(ANIMATION_POSITION_BASE_OFFSET +
                     ANIMATION_POSITION_MULTIPLUIER * static_cast<float>(index)),
      _animationSteps(ANIMATION_STEPS), _upDirection(index == 0 ? 1 : -1) {}

void GameBuffItem::Build() {
    Physics::SetLayersMet(TapLayer(), 0);
    // The body is a child of its own so that its local position is an offset from the hole's
    // centre, which the root follows.
    _item = Object().CreateChild("Body");
    _item->SetLocalPosition(FORWARD * RestingZ(*_target));
    _item->SetLayer(TapLayer());
    _item->Add<Collider>(ColliderShape::Sphere(0.5f), false);
    _icon = InFront(_item->Add<SpriteRenderer>(_config.Icon(), Vec2(DIAMETER * 0.8f)), 1);
    const Color color = PowerUpLook::ColorOf(_config.powerUp);
    _trail = _item->Add<Trail>(
        RibbonStyle{
            .endWidth = 0, .startColor = color.WithAlpha(0.6f), .endColor = color.WithAlpha(0), .soft = true},
        0.25f);
    AddShell();
    // Eat stores 1 under this key, so the hint is built only for a kind that has not been used
    // yet.
    if (Preferences::GetInt(TutorialKey()) == 0) {
        AddHint();
    }
}

void GameBuffItem::AddShell() {
    const Color color = PowerUpLook::ColorOf(_config.powerUp);
    const Shape film{.radius = FULLY_ROUND,
                     .color = WHITE.WithAlpha(0.85f),
                     .bottomColor = Lerp(color, WHITE, 0.45f).WithAlpha(0.85f),
                     .outline = 4,
                     .outlineColor = WHITE,
                     .shadow = {color.WithAlpha(0.55f), {}, 14, 3}};
    _shell = InFront(_item->AddChild<SpriteRenderer>("Shell", film, Vec2(DIAMETER)), 0);
    auto& glint =
        _shell->Object().AddChild<SpriteRenderer>("Glint", Sprite::Circle(), Vec2(DIAMETER * 0.13f));
    InFront(glint, 2).offset = Vec2(-0.27f, 0.27f) * DIAMETER;
    glint.Object().Add<SpriteColorCycler>(std::vector(GLINT_COLORS.begin(), GLINT_COLORS.end()),
                                          GLINT_CYCLE_SECONDS);
}

void GameBuffItem::AddHint() {
    _tutorialGo = _item->CreateChild("Hint");
    auto& hand = _tutorialGo->AddChild<SpriteRenderer>("Hand", Sprite::FromEmoji("👆"), Vec2(0.45f));
    InFront(hand, 3).offset = {0.12f, -0.5f};
    Tween::Scale(hand.Object(), 1.2f, 0.4f).Eased(Ease::InOutSine).Loops(FOREVER, Loop::Yoyo);
    auto& text = InFront(_tutorialGo->AddChild<WorldText>("Text", Tr("BOOSTER_TAP")), 3);
    text.style.size = 0.25f;
    text.box = {0.95f, 0};
    text.offset = {0, -1};
}

void GameBuffItem::OnCreate() {
    // Once detached, the bubble no longer moves or scales with its holder. OnUpdate eases it after
    // both instead.
    Object().SetParent(nullptr);
}

std::string GameBuffItem::TutorialKey() const {
    return std::string(TUTORIAL_KEY).append(BUFF_TYPES.NameOf(Type()));
}

void GameBuffItem::SetUsable(bool usable) {
    // Needs the icon and the shell that Build makes.
    _icon->tint.a = _shell->tint.a = usable ? 1 : 0.45f;
    if (_tutorialGo) {
        // This would show the hint again on a bubble that is being eaten, so the controller drops
        // the bubble from its list right after Eat.
        _tutorialGo->SetActive(usable);
    }
}

void GameBuffItem::OnUpdate() {
    if (!_target) {
        return;
    }
    SceneObject& root = Object();
    root.SetPosition(Lerp(root.Position(), _target->Object().Position(), LERP_SMOTH_ANIMATION));
    MoveBody(StepEntry());
    // The holder's scale has to be copied, as the bubble is no longer its child.
    root.SetLocalScale(
        Lerp(root.LocalScale(), _target->references.BuffsHolder->LocalScale(), LERP_SMOTH_ANIMATION));
    // The trail's width is set from the current scale in each frame: 0.56 at scale 1, 1.12 at
    // scale 2.
    _trail->style.startWidth = 0.7f * DIAMETER * root.LocalScale().x;
    if (!_onEat) {
        UpdateUpValue();
    } else if (std::abs(_itemDistance) < EATEN_DISTANCE) {
        // The callback is taken out before it is called, so it cannot run twice, and it runs while
        // the bubble still exists.
        std::exchange(_onEat, nullptr)();
        root.Destroy();
    }
}

float GameBuffItem::StepEntry() {
    SceneObject& root = Object();
    if (_animationSteps < 0) {
        // Turns back whatever angle the entry has left, so that the slots line up sideways again.
        root.SetLocalRotation(glm::slerp(root.LocalRotation(), NO_ROTATION, LERP_SMOTH_ANIMATION));
        return _itemDistance;
    }
    root.SetLocalRotation(FromYaw(ANIMATION_ANGLE) * root.LocalRotation());
    // Held at 0 during the entry, so the bobbing starts from the middle height.
    _upValue = 0;
    // The counter runs from 60 down to 0, which makes 61 frames: 40 on the wide circle, then 21
    // heading for the slot. For index 1 the wide distance is 2 + 1.5 = 3.5.
    return _animationSteps-- > CLOSING_STEPS ? _entryDistance : _itemDistance;
}

void GameBuffItem::MoveBody(float distance) {
    Vec3 place = _item->LocalPosition();
    place.y = Lerp(place.y, DEFAULT_Y + AMPLITUDE_FORCE * _upValue, LERP_SMOTH_ANIMATION);
    place.x = Lerp(place.x, distance, LERP_SMOTH);
    if (_onEat) {
        // Shrinking the slot distance is also what ends the eating, since OnUpdate waits for it to
        // get close to 0.
        _itemDistance = Lerp(_itemDistance, 0.0f, LERP_SMOTH_DISTANCE);
        // Adds a pull towards height 0 and depth 0, on top of the easing above.
        place = Lerp(place, RIGHT * distance, LERP_SMOTH);
    } else {
        place.z = Lerp(place.z, RestingZ(*_target), LERP_SMOTH);
    }
    _item->SetLocalPosition(place);
}

void GameBuffItem::UpdateUpValue() {
    _upValue += _upDirection * BOB_STEP;
    if (std::abs(_upValue) > 1) {
        // The direction follows from the side that was overshot. Merely flipping the sign could
        // flip it back if the next value were still just beyond 1, and the bubble would be stuck
        // there.
        _upDirection = _upValue > 1 ? -1 : 1;
    }
}

void GameBuffItem::Eat(std::function<void()> onEat) {
    if (_tutorialGo) {
        _tutorialGo->SetActive(false);
    }
    // The glint hangs below the shell and vanishes with it. The icon belongs to the body and stays
    // visible for the way in.
    _shell->Object().SetActive(false);
    SpawnEatEffect();
    // From here on OnUpdate and MoveBody treat the bubble as being eaten.
    _onEat = std::move(onEat);
    SoundManager::PlaySound(EAT_SOUND_KEY);
    Preferences::SetInt(TutorialKey(), 1);
}

void GameBuffItem::SpawnEatEffect() const {
    const ParticleEffect droplets{.burst = 26,
                                  .destroysObject = true,
                                  .radius = {0.2f, 0.4f},
                                  .spread = {0, 180},
                                  .speed = {1.2f, 2.6f},
                                  .lifetime = {0.35f, 0.5f},
                                  .drag = 2.5f,
                                  .shape = ParticleShape::Ring,
                                  .size = {0.12f, 0.28f},
                                  .colors = {PowerUpLook::ColorOf(_config.powerUp), WHITE}};
    SceneObject& effect = _item->CreateChild("Pop");
    // Detached so that the droplets are not destroyed along with the bubble. The emitter is set to
    // remove its own object.
    effect.SetParent(nullptr);
    InFront(effect.Add<ParticleEmitter>(droplets), 0);
}

} // namespace game
