/*
 * Runs the gift car's cycle: a cooldown routine waits and then calls Activate, which puts the car
 * at a corner and starts the timer for Deactivate. OnUpdate watches how near the car is to the
 * shared target object and moves that target on, or resets the car once it is leaving. Reset,
 * called from there or by Giftcar, starts the next cooldown, which closes the loop.
 */
#include "endless/giftcar/GiftcarManager.h"

#include "endless/core/EndlessPrefs.h"
#include "endless/core/GameManager.h"
#include "endless/field/EndlessHole.h"
#include "endless/giftcar/ArcadeVehicle.h"
#include "endless/giftcar/Giftcar.h"
#include "endless/hud/UIManager.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"

#include <array>

namespace game::endless {

using namespace engine;

namespace {

/// Where a car of each corner enters, first heads, and leaves.
struct Route {
    FieldPoint GiftcarSettings::*start;
    FieldPoint GiftcarSettings::*first;
    FieldPoint GiftcarSettings::*exit;
};

// Each car leaves by the corner diagonal to its entry: with the default points, one that enters at
// RL (-10, -20) leaves at FR (10, 20).
constexpr std::array<Route, 4> ROUTES{{
    {&GiftcarSettings::RL, &GiftcarSettings::initRL, &GiftcarSettings::FR},
    {&GiftcarSettings::RR, &GiftcarSettings::initRR, &GiftcarSettings::FL},
    {&GiftcarSettings::FL, &GiftcarSettings::initFL, &GiftcarSettings::RR},
    {&GiftcarSettings::FR, &GiftcarSettings::initFR, &GiftcarSettings::RL},
}};

} // namespace

// Fills in just the sources that are still empty, so one set earlier stays. Without a UIManager or
// a player the reading is 0, which under the default limits keeps the car waiting.
void GiftcarManager::OnCreate() {
    if (!barValue) {
        barValue = [] { return UIManager::Instance() ? UIManager::Instance()->SliderTarget() : 0.0f; };
    }
    if (!holeScale) {
        holeScale = [] {
            const GameManager* game = GameManager::Instance();
            return game && game->Player ? game->Player->Scale() : 0.0f;
        };
    }
}

void GiftcarManager::OnStart() {
    _cooldown = StartRoutine(Cooldown(settings.cooldownAfterPickup));
}

Routine GiftcarManager::Cooldown(int cooldown) {
    _waiting = true;
    co_await Seconds(static_cast<float>(cooldown));
    co_await Until([this] { return MayStart(); });
    _waiting = false;
    Activate();
}

bool GiftcarManager::MayStart() const {
    const float bar = barValue();
    return bar >= settings.barLow && bar <= settings.barHigh && holeScale() >= settings.minHoleScale;
}

void GiftcarManager::Activate() {
    if (!car || !giftcar || !target) {
        return;
    }
    // Stops an earlier run's timer, which would otherwise send this car to the exit too soon.
    CancelCalls();
    _deactivate = After(static_cast<float>(settings.screenTime), [this] { Deactivate(); });
    resetCall = false;
    giftcar->Object().SetActive(true);

    const Route& route = ROUTES.at(static_cast<std::size_t>(Random::Range(0, 4)));
    const Vec3 start = (settings.*route.start).At();
    target->SetPosition((settings.*route.first).At());
    exit = (settings.*route.exit).At();
    Vec3 toHole = HolePosition() - start;
    toHole.y = 0;
    car->Place(start, LookRotation(toHole));
    isActive = true;
    car->SetEnabled(true);

    const GameManager* game = GameManager::Instance();
    OptimizationCustomEventTrackerWrapper::TrackShowEvent(
        "endless_gift_box", false,
        {{"name", std::string("endless_gift_box")}, {"level", game ? game->Level : 1}});
}

void GiftcarManager::Deactivate() {
    CancelCalls();
    // From here on, reaching the target means a reset in OnUpdate, not another waypoint.
    isActive = false;
    if (target) {
        target->SetPosition(exit);
    }
}

void GiftcarManager::Reset(bool pickup) {
    CancelCalls();
    isActive = false;
    if (giftcar) {
        giftcar->Reset();
        giftcar->Object().SetActive(false);
    }
    // One cooldown at a time: a second one left running could call Activate in the middle of a
    // run.
    _cooldown.Stop();
    _cooldown = StartRoutine(Cooldown(pickup ? settings.cooldownAfterPickup : settings.cooldownAfterExit));
}

void GiftcarManager::AddPoints() {
    if (GameManager* game = GameManager::Instance()) {
        game->AddPoints(Reward());
    }
    if (UIManager* ui = UIManager::Instance()) {
        ui->UpdateLevelPoints();
    }
}

std::int64_t GiftcarManager::Reward() const {
    const GameManager* game = GameManager::Instance();
    return game ? TruncatedProduct(game->PointsToCompleteLevel, settings.rewardShare) : 0;
}

void GiftcarManager::OnUpdate() {
    if (!car || !target || !giftcar || !giftcar->Object().IsActive()) {
        return;
    }
    Vec3 apart = target->Position() - car->Object().Position();
    apart.y = 0;
    // With an arrival distance of 5, a target 3 units off along x and 4 along z is not reached
    // yet, since exactly 5 still counts as apart. Over the hole the target stays as it is until
    // Giftcar lets the car out or has it reset.
    if (glm::length(apart) >= settings.arriveDistance || giftcar->IsInHole()) {
        return;
    }
    if (isActive) {
        const auto pick =
            static_cast<std::size_t>(Random::Range(0, static_cast<int>(settings.waypoints.size())));
        target->SetPosition(settings.waypoints.at(pick).At());
    } else if (!resetCall) {
        // Activate clears this again, so each departure issues one reset.
        resetCall = true;
        Reset(false);
    }
}

void GiftcarManager::CancelCalls() {
    _deactivate.Stop();
}

Vec3 GiftcarManager::HolePosition() const {
    const GameManager* game = GameManager::Instance();
    return game && game->Player ? game->Player->CurrentPosition() : Vec3(0);
}

} // namespace game::endless
