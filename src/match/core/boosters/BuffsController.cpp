/*
 * Spawns one bubble for each bought booster beside the current hole and turns short taps on them
 * into granted power-ups. Spawn fills the list of bubbles over time. OnUpdate matches each
 * finger's touch-down with its release and hands the tapped kind to ApplyBuff, which starts the
 * eating. The bubble calls BuffActivate back when it has been eaten. The active kind covers the
 * time of the eating and the bonus end time the run of the power-up, so together they keep a
 * second booster from starting.
 */
#include "match/core/boosters/BuffsController.h"

#include "engine/core/Collections.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "match/core/BaseGameManager.h"
#include "match/core/boosters/GameBuffItem.h"
#include "match/core/hole/Hole.h"
#include "match/core/ports/PowerUpsPort.h"
#include "match/core/powerups/PowerUpManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float DELAY_INSTANCE = 0.3f;
/// A longer press is steering.
constexpr float DELAY_CLICK = 0.5f;
constexpr float SIZE_COOLDOWN = 1;
/// Lets a power-up's icon go before the next one comes.
constexpr float COOLDOWN_MARGIN = 0.5f;

/// At any other time the booster would run out unused.
bool CanPlayerAct() {
    const BaseGameManager* match = BaseGameManager::Instance.Get();
    return match && match->IsPlaying() && !match->CurrentHole()->IsDead();
}

} // namespace

void BuffsController::Initialize(std::vector<BuffConfig> buffs) {
    _pressedItems.clear();
    _activeBuff = BuffType::None;
    StartRoutine(Spawn(std::move(buffs)));
}

// The list is taken by value because the routine outlives its caller: it sleeps between bubbles
// and still reads the list afterwards.
Routine BuffsController::Spawn(std::vector<BuffConfig> buffs) {
    _enabledBuffs.clear();
    for (int i = 0; i < CountOf(buffs); ++i) {
        co_await Seconds(DELAY_INSTANCE);
        // Looked up anew after each wait, so a bubble goes to the hole that is current at that
        // moment.
        Hole& hole = *BaseGameManager::Instance->CurrentHole();
        _enabledBuffs.emplace_back(
            hole.references.BuffsHolder->AddChild<GameBuffItem>("Bubble", buffs[i], hole, i));
    }
    co_await Seconds(DELAY_INSTANCE);
    _isInitialize = true;
}

bool BuffsController::IsIdle() const {
    return _activeBuff == BuffType::None && Time::Now() >= _bonusEndTime && CanPlayerAct();
}

void BuffsController::OnUpdate() {
    const bool takesTaps = _isInitialize && IsIdle();
    for (const auto& bubble : _enabledBuffs) {
        // While bubbles are still arriving they look usable although taps are not yet taken, so
        // they do not fly in pale.
        bubble->SetUsable(takesTaps || !_isInitialize);
    }
    if (!takesTaps) {
        // A press that began earlier must not count once taps are taken again. Its release then
        // finds an empty entry and does nothing.
        _pressedItems.clear();
        return;
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            _pressedItems[touch.finger] = {Time::Now(), BubbleAt(touch.position)};
        } else if (touch.phase == TouchPhase::Ended) {
            // Emptying the entry makes a press count once. A release without a recorded start
            // gives a null item and is ignored.
            const PressedItem press = std::exchange(_pressedItems[touch.finger], {});
            if (press.item && Time::Now() - press.time < DELAY_CLICK) {
                ApplyBuff(press.item->Type());
            }
        }
    }
}

GameBuffItem* BuffsController::BubbleAt(Vec2 pixel) const {
    const Camera* camera = Camera::Main();
    if (!camera || _enabledBuffs.empty()) {
        return nullptr;
    }
    const Ray ray = camera->ScreenToRay(pixel);
    const auto hits = Physics::CastRay(ray.origin, ray.direction, INFINITY, GameBuffItem::TapLayer().Mask());
    auto* bubble = hits.empty() ? nullptr : hits.front().collider->Object().GetInParents<GameBuffItem>();
    // A bubble that is being eaten may still be hit, but it has already left the list, so it gives
    // null.
    return Contains(_enabledBuffs, bubble) ? bubble : nullptr;
}

void BuffsController::ApplyBuff(BuffType type) {
    const int fromNewest = IndexOf(GetBuffTypes(), [type](BuffType kind) { return kind == type; });
    // Checked again here because two fingers may lift in the same frame: the first tap sets the
    // active kind, and the second stops at this line.
    if (fromNewest < 0 || !IsIdle()) {
        return;
    }
    _activeBuff = type;
    // GetBuffTypes runs backwards through the list, so its index is counted from the end. With
    // Speed, Magnet, Shrink in the list, Magnet has index 1 there, and end - 1 - 1 is the middle
    // bubble.
    const auto bubble = _enabledBuffs.end() - 1 - fromNewest;
    (*bubble)->Eat(Guarded(this, [this] { BuffActivate(); }));
    // Only the list lets go of it. The bubble plays its end and destroys itself.
    _enabledBuffs.erase(bubble);
    OnBuffsUpdate.Fire();
}

std::vector<BuffType> BuffsController::GetBuffTypes() const {
    std::vector<BuffType> types;
    for (const auto& bubble : _enabledBuffs) {
        types.insert(types.begin(), bubble->Type());
    }
    return types;
}

void BuffsController::BuffActivate() {
    const PowerUpType powerUp = BuffsListConfig::Get(std::exchange(_activeBuff, BuffType::None))->powerUp;
    PowerUpManager::Grant(powerUp);
    const auto seconds = static_cast<float>(PowerUpsPort::Get().CurrentStat(powerUp));
    // A stat of 8 blocks the next booster for 8.5 seconds; Bigger blocks it for 1 second whatever
    // its stat.
    _bonusEndTime =
        Time::Now() + (powerUp == PowerUpType::Bigger ? SIZE_COOLDOWN : seconds + COOLDOWN_MARGIN);
}

} // namespace game
