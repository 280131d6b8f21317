/*
 * Runs a hole's state: points, XP, level, size, movement, death and return. Swallowing feeds
 * AddXp, which may call SetLevel; that derives speed and size from the level and calls SetSize,
 * which rescales the parts and raises the signals that others listen to. Die closes the hole and
 * may start a countdown, whose end either calls Respawn or ends the match. `_isDead` ties these
 * together: it blocks XP, and it keeps SetSize from reopening a closed hole, so Respawn must clear
 * it before it sets the level again.
 */
#include "match/core/hole/Hole.h"

#include "engine/motion/Tween.h"
#include "engine/render/VisibilityCheck.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "engine/render/paint/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "foundation/config/Configs.h"
#include "foundation/services/App.h"
#include "foundation/sound/SoundManager.h"
#include "match/core/BaseGameManager.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/HoleCore.h"
#include "match/core/hole/HoleCrown.h"
#include "match/core/hole/HoleTrigger.h"
#include "match/core/ports/AchievementsPort.h"
#include "match/core/ports/MatchFlowPort.h"
#include "match/core/powerups/HolePowerUps.h"
#include "match/core/skins/Skin.h"

namespace game {

using namespace engine;

namespace {

// Matches the -1 that an XP table holds past its last level.
constexpr int NO_FURTHER_LEVEL = -1;
constexpr float GROW_SECONDS = 0.5f;
constexpr float OPEN_SECONDS = 0.2f;
constexpr float DEATH_SECONDS = 5;
// The height stays 1, so a hole closes flat, towards its middle.
constexpr Vec3 CLOSED{0, 1, 0};
constexpr std::array SWALLOW_SOUNDS{"Swallow_Small_1", "Swallow_Small_2", "Swallow_Small_3",
                                    "Swallow_Small_4"};

// Brings one part to its new scale, at once or with a slight overshoot. A missing part is skipped.
void Resize(const Ref<SceneObject>& part, Vec3 scale, bool animated, float delay = 0) {
    if (!part) {
        return;
    }
    // A tween that is still running would end on a size that the hole has outgrown.
    Tween::KillAll(*part);
    if (animated) {
        Tween::Scale(*part, scale, GROW_SECONDS).Eased(Ease::OutBack).Delay(delay);
    } else {
        part->SetLocalScale(scale);
    }
}

} // namespace

void Hole::Build() {
    references = HoleParts::Build(Object());
    // A hole starts on layer set 1 until someone picks another.
    SetHoleLayerIndex(1);
    auto& visibility = references.skinTransform->Add<VisibilityCheck>();
    visibility.onVisible.Connect(this, &Hole::OnVisible);
    visibility.onInvisible.Connect(this, &Hole::OnInvisible);
}

void Hole::OnStart() {
    if (_currentSkin && !_isDead) {
        _currentSkin->PlayFX();
    }
}

// Must run before the player gets power-ups, as it creates their component. GetOrAdd keeps a
// second call from adding another one.
void Hole::SetLocalPlayer(bool local) {
    _isLocalPlayer = local;
    // Seen from far off, a skin's ears or hat would hide the player's heading.
    references.directionTriangleSprite->SetOnTop(local);
    if (local) {
        references.powerUpSet = references.powerUps->GetOrAdd<HolePowerUps>();
    }
}

// Rim, triggers and swallowed things move to the same set together, so that a thing inside this
// hole goes with this hole's rim and triggers. The core is not among the trigger objects and keeps
// its own layer.
void Hole::SetHoleLayerIndex(int index) {
    for (const auto& object : references.colliderObjects) {
        object->SetLayer(MatchLayers::AlternateHole(index));
    }
    for (const auto& object : references.triggerObjects) {
        object->SetLayer(MatchLayers::Hole(index));
    }
    references.fallingObjectTrigger->SetLayerOnEnter(MatchLayers::InHole(index));
}

void Hole::AddPoints(int pts) {
    const CatchUpConfig& catchUp = Configs().catchUpConfig;
    const std::vector<float>& multipliers = catchUp.RealMultipliers();
    // The standing is used as an index, so unranked holes (0) and standings past the end of the
    // list get plain points.
    const bool isHelped = catchUp.UseCatchUp && _position >= 1 && _position < std::ssize(multipliers);
    _points += isHelped ? RoundToInt(static_cast<float>(pts) * multipliers[_position]) : pts;
    if (_isLocalPlayer) {
        // The achievement counts the points before any catch-up multiplier.
        AchievementsPort::Get().IncrementTemporaryData(AchievementKeys::GetPoints, pts);
    }
}

void Hole::AddXp(int xp, int requiredXp, int requiredXpNextLevel) {
    if (_isDead) {
        return;
    }
    if (_isLocalPlayer) {
        // An XP of 1 picks the first sound, 4 or more the last; 0 or less also falls back to the
        // first.
        SoundManager::PlaySound(SWALLOW_SOUNDS[std::clamp<int>(xp, 1, SWALLOW_SOUNDS.size()) - 1]);
    }
    _xp += xp;
    if (requiredXp == NO_FURTHER_LEVEL) {
        // At the last level the ring just stays full.
        ShowXp(1);
    } else if (requiredXpNextLevel == NO_FURTHER_LEVEL || _xp < requiredXp) {
        ShowXp(InverseLerp(0, requiredXp, _xp));
    } else {
        if (_isLocalPlayer) {
            SoundManager::PlaySound("Size_Up");
        }
        // With 12 XP and 10 required, the hole gains a level and keeps 2. If the rest would pay
        // for another level too, that waits for the next call.
        SetLevel(_level + 1);
        _xp -= requiredXp;
        ShowXp(InverseLerp(0, requiredXpNextLevel, _xp));
    }
}

float Hole::LevelRatio() const {
    return InverseLerp(HOLE_LEVEL_MIN, HOLE_LEVEL_MAX, _level);
}

// Runs from 1 at the first level to 14 at the last, so decorations grow less than the hole, whose
// diameter grows twentyfold.
float Hole::DecorationScale() const {
    return 1 + 13 * LevelRatio();
}

// The one place where the level turns into speed, size and the scale of every attachment. It
// overwrites what SetSpeed and SetSize set before. A level above the override changes nothing and
// raises no signal.
void Hole::SetLevel(int level, bool animated, float animationDelay) {
    if (_maxLevel && level > *_maxLevel) {
        return;
    }
    _level = std::clamp(level, HOLE_LEVEL_MIN, HOLE_LEVEL_MAX);
    const float ratio = LevelRatio();
    _speed = Lerp(HOLE_MIN_SPEED_NORMAL_MODE, HOLE_MAX_SPEED_NORMAL_MODE, ratio);
    SetSize(Lerp(HOLE_MIN_SIZE_NORMAL_MODE, HOLE_MAX_SIZE_NORMAL_MODE, ratio), animated, animationDelay);

    references.fallingObjectTrigger->SetMinimumSize(_level);
    if (references.powerUpSet) {
        references.powerUpSet->SetMinimumSize(_level);
    }
    references.crown->SetSize(ratio);
    references.pseudoObject->SetLocalScale(5 * ratio + 0.5f);
    if (_currentSkin) {
        _currentSkin->SetSize(ratio);
    }
    // The drawing order depends on the level, so it has to be worked out again.
    StackLook();
    const float timerScale = Configs().generalConfig.ReviveWithRV ? 2 : 1;
    references.deathTimerObject->SetLocalScale(Vec3(_size, 1, _size) * timerScale);
    OnLevelChanged.Fire(_level);
}

void Hole::SetSize(float size, bool animated, float animationDelay) {
    _size = size;
    SizeChanged.Fire(size);
    // Decorations follow the level, not the size given, so a direct call to SetSize leaves their
    // scale as the level has it.
    const float decorations = DecorationScale();
    Resize(references.powerUps, Vec3(decorations), animated);
    Resize(references.HuntSkullHolder, Vec3(0.9f * decorations), animated);
    Resize(references.killParticlesTransform, Vec3(size), animated, animationDelay);
    Resize(references.BuffsHolder, Vec3(1 + decorations), animated, animationDelay);
    // A dead hole's parts are shrunk to nothing. The new size is only stored, and Respawn opens
    // them to it.
    if (!_isDead) {
        for (const auto& part : references.sizeTransforms) {
            Resize(part, {size, 1, size}, animated, animationDelay);
        }
    }
    CountPseudoKill();
}

void Hole::SetPowerUp(PowerUpType powerUp) {
    if (powerUp != PowerUpType::Bigger) {
        return;
    }
    if (App::Instance) {
        App::Instance->enableBigStart = true;
    }
    AchievementsPort::Get().IncrementTemporaryData(AchievementKeys::UsePowerUp, 1);
}

Vec3 Hole::CurrentPosition() const {
    return references.directionTransform->Position();
}

Vec3 Hole::ForwardDirection() const {
    return references.directionTransform->Forward();
}

// Turns the arrow, and the skin if it allows that. The root keeps its rotation, so the labels do
// not swing round.
void Hole::SetRotation(Quat rotation) {
    references.directionTransform->SetRotation(rotation);
    if (_skinParameters && _skinParameters->enableRotation) {
        references.skinTransform->SetRotation(rotation);
    }
}

void Hole::TranslatePosition(Vec3 translation) {
    Object().SetPosition(Object().Position() + translation);
    SoundManager::PlayMovingSound(glm::length(translation));
}

// Switches everything that swallows or kills. It also stops the countdown and hides its timer, so
// Die has to call it before it starts either.
void Hole::SetOpen(bool open) {
    _isDead = !open;
    references.core->Object().SetActive(open);
    for (const auto& object : references.triggerObjects) {
        object->SetActive(open);
    }
    if (_currentSkin) {
        open ? _currentSkin->PlayFX() : _currentSkin->StopFX();
    }
    _deathCountdown.Stop();
    references.deathTimerObject->SetActive(false);
}

void Hole::Die(bool respawn) {
    references.pseudoObject->SetActive(false);
    pseudoKills = 0;
    _watchingRV = false;
    for (const auto& part : references.sizeTransforms) {
        Tween::KillAll(*part);
        Tween::Scale(*part, CLOSED, OPEN_SECONDS);
    }
    SetOpen(false);
    references.fallingObjectTrigger->LetGoOfEverything();
    if (references.powerUpSet) {
        references.powerUpSet->HideFields();
    }
    if (respawn && _isLocalPlayer) {
        MatchFlowPort::Get().ShowDeathPanel();
        references.deathTimerObject->SetActive(true);
        SoundManager::PlaySound("Game_Over");
    }
    if (respawn) {
        _deathCountdown = StartRoutine(CountDownDeath());
    }
    StopHuntMode();
}

Routine Hole::CountDownDeath() {
    for (float left = DEATH_SECONDS; left > 0;) {
        left -= Time::Delta();
        references.deathTimerImage->fill.amount = Clamp01(left / DEATH_SECONDS);
        // Rounds up to whole seconds: 4.3 left shows 5, 0.3 shows 1. The clamp keeps the last
        // step, when `left` falls below 0, from showing 0.
        references.deathTimerText->text = std::to_string(std::clamp(FloorToInt(left + 1), 1, 5));
        co_await NextFrame();
    }
    EndDeathCountdown();
}

// Three ends: nothing while the player watches the video, a respawn for bots or when reviving by
// video is off, otherwise the end of the match.
void Hole::EndDeathCountdown() {
    if (_isLocalPlayer && _watchingRV) {
        return;
    }
    if (!_isLocalPlayer || !Configs().generalConfig.ReviveWithRV) {
        Respawn();
        return;
    }
    references.deathTimerObject->SetActive(false);
    if (BaseGameManager::Instance) {
        BaseGameManager::Instance->GameEnd(true, _position);
    }
}

void Hole::Respawn() {
    SetOpen(true);
    SetPseudoActive();
    if (_isLocalPlayer) {
        MatchFlowPort::Get().HideDeathPanel();
    }
    // Catches up on any level or size change made while the hole was closed.
    SetLevel(_level);
    for (const auto& part : references.sizeTransforms) {
        Tween::KillAll(*part);
        Tween::Scale(*part, {_size, 1, _size}, OPEN_SECONDS).From(CLOSED).Eased(Ease::OutBack);
    }
    if (references.powerUps) {
        Tween::Scale(*references.powerUps, DecorationScale(), OPEN_SECONDS).Eased(Ease::OutBack);
    }
}

} // namespace game
