/*
 * Gives three of the timed rivals their own ways of choosing and dropping targets. The hard and
 * event bots drive to one object until it is gone or given up, then search again. The extreme bot
 * adds hunts to roaming: Choose starts one, Hunt steers it, and EndHunt sets the pause before the
 * next.
 */
#include "match/core/bots/TimerBots.h"

#include "engine/core/Log.h"
#include "engine/core/Vectors.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/ports/MatchFlowPort.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 HUNT_SECONDS{5, 10};
constexpr Vec2 REST_AFTER_KILL{2, 5};
constexpr Vec2 REST_AFTER_BEING_OUTGROWN{3, 10};
constexpr Vec2 REST_AFTER_CHASING_PLAYER{10, 15};
constexpr Vec2 REST_AFTER_CHASING_BOT{3, 5};

bool IsChest(const FallingObjectBehaviour* object) {
    // The null test matters to the count in FindNextChest, which passes in whatever the match's
    // list holds.
    return object && object->FallingObject().HasObjectTag("event_item");
}

} // namespace

void BotTimerHard::Think() {
    ForgetTargetIfEaten();
    if (targetObject) {
        // Noted while there is a target, because targetObject is empty by the time of the next
        // search.
        lastTarget = targetObject;
        DriveToTarget(Gait::Lifelike);
    } else {
        const bool movesOn = MatchFlowPort::Get().IsImprovedMultiplayerEnabled();
        TakeTarget(FindClosestTarget(movesOn ? lastTarget.Get() : nullptr), CLOSE_TARGET_SECONDS);
    }
}

Hole* BotTimerExtreme::TargetHole() const {
    return targetHole.Get();
}

void BotTimerExtreme::Live() {
    // A hunt bypasses RoamingBot::Live and with it the alarm, so the bot does not run from holes
    // that come near.
    if (targetHole) {
        Hunt();
    } else {
        RoamingBot::Live();
    }
}

void BotTimerExtreme::Choose() {
    Hole* prey = Time::Now() > agressiveTimer ? FindClosestPrey() : nullptr;
    if (!prey) {
        RoamingBot::Choose();
        return;
    }
    // The player is never passed up for food. With other prey a nearer object wins; agressiveTimer
    // is then left alone, so the next choice may already be a hunt.
    FallingObjectBehaviour* snack = prey->IsLocalPlayer() ? nullptr : FindClosestTarget();
    if (snack && SquaredDistanceTo(snack->Object().Position()) < SquaredDistanceTo(prey->CurrentPosition())) {
        targetObject = snack;
    } else {
        targetHole = prey;
    }
    SetTimer(HUNT_SECONDS);
}

void BotTimerExtreme::Hunt() {
    // Tested again in each frame of the hunt, since the prey can die or outgrow the bot during the
    // chase.
    if (!CanSwallow(*targetHole)) {
        EndHunt(targetHole->IsDead() ? REST_AFTER_KILL : REST_AFTER_BEING_OUTGROWN);
        return;
    }
    TryTranslate(targetHole->CurrentPosition(), Gait::Lifelike);
    // A chase that merely runs out of time costs a longer rest after the player, 10 to 15 seconds,
    // than after a bot, 3 to 5.
    if (IsTimeUp()) {
        EndHunt(targetHole->IsLocalPlayer() ? REST_AFTER_CHASING_PLAYER : REST_AFTER_CHASING_BOT);
    }
}

void BotTimerExtreme::EndHunt(Vec2 restSeconds) {
    targetHole = nullptr;
    agressiveTimer = Time::Now() + RandomBetween(restSeconds);
}

void BotTimerEvent::Think() {
    ForgetTargetIfEaten();
    if (targetObject) {
        DriveToTarget(Gait::Plain);
    } else {
        // True for values above 0.6, about four draws in ten. If no chest is found nothing is
        // taken, and the next frame draws again.
        const bool wantsChest = Random::Value() > 1 - GoForChestChance;
        TakeTarget(wantsChest ? FindNextChest() : FindClosestTarget(), CLOSE_TARGET_SECONDS);
    }
}

FallingObjectBehaviour* BotTimerEvent::FindNextChest() {
    TargetFinder::Items items = _finder.Survey(*_hole);
    if (items.empty()) {
        return nullptr;
    }
    Log::Debug("<color=olive>[BotTimerEvent:FindNextChest] {} Looking for chest! </color>", Object().Name());
    // Counts the chests in the match's whole list, even those that Survey left out, so the number
    // can exceed the candidates below.
    Log::Debug("<color=lime>[BotTimerEvent:FindNextChest] Found {} chests </color>",
               std::ranges::count_if(BaseGameManager::Instance->CurrentFallingObjects(), IsChest,
                                     &Ref<FallingObjectBehaviour>::Get));
    std::erase_if(items, [](const ItemDistance& item) { return !IsChest(item.Item); });
    FallingObjectBehaviour* chest = TargetFinder::AmongClosest(std::move(items));
    if (chest) {
        Log::Debug("<color=lime>[BotTimerEvent:FindNextChest] GOING FOR CHEST {}</color>",
                   chest->Object().Name());
    }
    return chest;
}

} // namespace game
