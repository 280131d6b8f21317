/*
 * Runs one edible object's life on the field, from popping into view to its reward. At start it
 * connects to the falling behaviour's Eaten signal, which leads to OnCollected, where the object
 * is counted off, paid for and, if replacable, reordered. In between, Magnets::Now gives a shared
 * snapshot, MagnetPull turns it into a speed for this object, and Drift applies that speed.
 * MatchOpening separately decides whether the hole may take it. Animation touches only the model
 * child, so the body is left undisturbed.
 */
#include "endless/field/Collectable.h"

#include "endless/core/Balance.h"
#include "endless/core/EndlessPrefs.h"
#include "endless/core/GameManager.h"
#include "endless/field/EndlessHole.h"
#include "endless/field/FieldSettings.h"
#include "endless/field/ScreenBounds.h"
#include "endless/field/SpawnManager.h"
#include "endless/field/Stage.h"
#include "endless/hud/UIManager.h"
#include "endless/powerups/PowerUpManager.h"
#include "endless/upgrades/UpgradeManager.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/core/Vectors.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FloorGap.h"
#include "engine/physics/RigidBody.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectBehaviour.h"

#include <fmt/format.h>

namespace game::endless {

using namespace engine;

namespace {

constexpr float GROW_SECONDS = 0.2f;
/// Beyond this the pull has faded to nothing.
constexpr float PULL_FADE_DISTANCE = 30;
constexpr float POWER_UP_PULL = 3;
/// Above any level an opening has: a thing too big to drop through is only pushed aside.
constexpr int TOO_BIG = 1'000'000;
constexpr std::array SWALLOW_SOUNDS{"Swallow_Small_1", "Swallow_Small_2", "Swallow_Small_3",
                                    "Swallow_Small_4"};

/// What a valuable puts into the wallet, and how it is announced.
struct ValuableReward {
    CurrencyType currency;
    const char* sound;
    const char* item;
};

// Whatever is not a gem is treated as a coin, so ordinary objects must be sorted out before the
// call, as Pay does.
ValuableReward RewardOf(CollectableType type) {
    return type == CollectableType::Gem ? ValuableReward{CurrencyType::Gems, "collect_gem", "endless_gem"}
                                        : ValuableReward{CurrencyType::Coins, "collect_coin", "endless_coin"};
}

} // namespace

void Collectable::OnStart() {
    _body = Object().Get<RigidBody>();
    _collider = Object().Get<Collider>();
    _look = Object().FindChild("Look");
    _falling = Object().Get<FallingObject>();
    if (_falling && _falling->Behaviour()) {
        _falling->Behaviour()->Eaten.Connect(this, [this](Hole&) { OnCollected(); });
    }
    // A restored object is already in the saved count; counting it again would leave the total one
    // too high after it is eaten.
    if (!restore) {
        if (SpawnManager* spawner = SpawnManager::Instance()) {
            ++spawner->currentCount;
        }
    }
    const GameManager* manager = GameManager::Instance();
    // Fixed at the start: a later level-up does not change the mass of things already lying on the
    // field.
    Mass = static_cast<float>(manager ? manager->Level : 1);
    if (pointType == PointType::Level && stage) {
        // The product is cut to a whole number and held within the range of an int, so a high ring
        // level cannot wrap round to a negative reward. With Custom points, or without a stage,
        // Point keeps the value it was given.
        Point = SaturateToInt(
            TruncatedProduct(stage->Level, BalanceManager::Current().ObjectValueMultiplierByLevel));
    }
    Appear();
}

void Collectable::Appear() {
    if (!_look) {
        return;
    }
    if (isPreSpawned) {
        const bool isValuable = type != CollectableType::Object;
        _look->SetLocalScale(0);
        if (!isValuable) {
            Tilt();
        }
        // Ordinary things of a full disc get a random delay of up to a second, so they pop in
        // scattered, while coins and gems start at once. Pre-spawned things return before the hop.
        GrowIn(isValuable ? 0 : Random::Range(0.0f, 1.0f));
        return;
    }
    // Coins and gems stand upright.
    if (type == CollectableType::Object) {
        Tilt();
    }
    _look->SetLocalScale(0);
    GrowIn(0);
    if (!replacable) {
        Hop();
    }
}

void Collectable::Hop() {
    // Only the look is thrown: a real throw would wake the body and its neighbours, eighty times a second.
    const FieldSettings& field = Field();
    // Two loops of half the time each, up and then back down, so the look is on the floor again
    // just as the flip below ends.
    Tween::LocalMoveY(*_look, field.hopHeight, field.hopSeconds / 2)
        .Eased(Ease::OutQuad)
        .Loops(2, Loop::Yoyo);
    // Relative to the lean that Tilt has set: a full turn ends at that same lean.
    Tween::LocalRotate(*_look, {360, 0, 0}, field.hopSeconds).Relative().Eased(Ease::InOutSine);
}

void Collectable::Tilt() {
    const BalanceSettings& balance = BalanceManager::Current();
    const Vec3 degrees(Random::Range(balance.minAngle, balance.maxAngle),
                       static_cast<float>(Random::Range(0, 360)),
                       Random::Range(balance.minAngle, balance.maxAngle));
    _look->SetLocalRotation(FromEuler(degrees));
}

void Collectable::GrowIn(float delay) {
    Tween::Scale(*_look, 1, GROW_SECONDS).Eased(Ease::OutBack).Delay(delay);
}

std::optional<Magnets> Magnets::Now() {
    const EndlessHole* hole = EndlessHole::Instance();
    const GameManager* manager = GameManager::Instance();
    const PowerUpManager* powerUps = PowerUpManager::Instance();
    const UpgradeManager* upgrades = UpgradeManager::Instance();
    Magnets magnets{.powerUp = powerUps && powerUps->isMagnetActive, .slowest = Field().magnetSlowest};
    magnets.level = upgrades ? upgrades->MagnetLevel : 0;
    // The hole and the manager are both read below, and without an active power-up or a bought
    // magnet level there is nothing to work out for any object.
    if (!hole || !manager || (!magnets.powerUp && magnets.level <= 0)) {
        return std::nullopt;
    }
    magnets.hole = hole->CurrentPosition();
    // The reach grows with the hole: a radius of 4 at scale 1.5 reaches 6 units.
    magnets.reach = BalanceManager::Current().MagnetRadius * hole->Scale();
    magnets.currentStage = manager->CurrentStage;
    return magnets;
}

std::optional<Vec2> Collectable::MagnetPull(const Magnets& magnets) const {
    const Vec3 offset = magnets.hole - Object().Position();
    const float distance = glm::length(offset);
    // The power-up skips every other condition. The permanent magnet needs an active ring that is
    // not the current one, so an object without a stage gets nothing from it.
    const bool isPulled = magnets.powerUp || (stage && stage->IsActive() && stage != magnets.currentStage &&
                                              magnets.level > 0 && distance <= magnets.reach);
    const float k = Clamp01(1 - distance / PULL_FADE_DISTANCE);
    // At distance 15 the fade k is 0.5, so the power-up gives 2 * 0.5 * 3 = 3 units a second. A
    // magnet of level 2 on a mass of 4 gives 2 * 0.5 * 2 / 4 = 0.5. The floor of 1 under the mass
    // keeps a small or zero mass from blowing the speed up.
    const float speed =
        2 * k * (magnets.powerUp ? POWER_UP_PULL : static_cast<float>(magnets.level) / std::max(Mass, 1.0f));
    const Vec2 flat = ToVector2(offset);
    // The flat length is tested before normalizing, as an object straight above or below the hole
    // has no horizontal direction and would divide by zero.
    if (!isPulled || speed < magnets.slowest || glm::length(flat) <= 0.00001f) {
        return std::nullopt;
    }
    return speed * glm::normalize(flat);
}

bool Collectable::FitsThrough(float diameter) const {
    if (!_collider) {
        return true;
    }
    const Vec3 size = _collider->WorldBounds().Size();
    // Height does not count: a footprint of 2 by 5 is judged by its 2. The share of the diameter
    // comes from the field settings.
    return std::min(size.x, size.z) <= diameter * Field().fitShare;
}

bool Collectable::MatchOpening(float diameter) {
    if (!_falling || _collected) {
        return true;
    }
    const bool fits = FitsThrough(diameter);
    // The fit is expressed as a required level. The lowest one lets the opening take the object,
    // and one far above any opening shuts it out.
    _falling->SetSizeRequired(fits ? Hole::HOLE_LEVEL_MIN : TOO_BIG);
    // Taken while it fitted, and the hole has shrunk since: it goes back on the floor, to be pushed aside.
    if (FloorGap* gap = _body ? _body->HeldBy() : nullptr; gap && !fits) {
        // Three things are undone together: the gap's hold on the body, the falling state, and the
        // layer, which goes back to that of things on the ground.
        gap->Release(*_body);
        _falling->RaiseFallingStateChanged(false);
        Object().SetLayer(MatchLayers::OnGround());
    }
    return fits;
}

void Collectable::Drift(Vec2 pull, float seconds) {
    if (_collected) {
        return;
    }
    // Taken by the opening, it is simulated anyway: the pull steers its fall, and keeps it in the pit as the
    // hole moves on.
    if (_body && _body->HeldBy()) {
        // The vertical speed is kept, so the pull does not stop the fall.
        _body->SetVelocity({pull.x, _body->Velocity().y, pull.y});
        return;
    }
    // With a carrier, the carrier has to move and not the body, or the body would be disturbed by
    // each step.
    SceneObject& mover = carrier ? *carrier : Object();
    mover.SetPosition(mover.Position() + Vec3(pull.x, 0, pull.y) * seconds);
}

void Collectable::OnDestroy() {
    // Gone by any way, eaten or dropped past the pit, it leaves no empty carrier behind.
    if (carrier && !carrier->IsDoomed()) {
        // OnCollected destroys the carrier itself, and this object goes with it; the doomed test
        // keeps that from being asked for twice.
        carrier->Destroy();
    }
}

bool Collectable::IsScreenCleared() const {
    const ScreenBounds* screen = ScreenBounds::Instance();
    const GameManager* manager = GameManager::Instance();
    // Without a screen or a manager the answer is no, so no bonus is paid on a guess.
    if (!screen || !manager) {
        return false;
    }
    return std::ranges::none_of(manager->collectables, [&](const Ref<SceneObject>& object) {
        // The object being eaten is skipped, since it may still be listed and in view and would
        // then block its own bonus.
        return object && object.Get() != &Object() && object->IsActive() &&
               screen->Contains(object->Position());
    });
}

void Collectable::OnCollected() {
    // Set before anything else, so a second Eaten signal neither pays nor counts down again.
    if (std::exchange(_collected, true)) {
        return;
    }
    GameManager* manager = GameManager::Instance();
    AnnounceToast* toast = AnnounceToast::Instance();
    // The bonus is a quarter of the missing points, counted in whole hundreds because the division
    // comes first: 1250 missing gives 12 * 25 = 300, and fewer than 100 gives 0. It is added
    // before this object's own reward, so that reward does not lower it.
    if (manager && toast && toast->canShow && IsScreenCleared()) {
        toast->Show();
        // Never negative, even when the level has been passed already.
        manager->AddPoints(std::max<std::int64_t>(manager->PointsToCompleteLevel - manager->LevelPoints, 0) /
                           100 * 25);
    }
    (carrier ? *carrier : Object()).Destroy();
    // Destroy has been called already, yet members are still read from here on, so this relies on
    // the removal being deferred. The payment depends on CanPlay, but the replacement does not:
    // the field refills even while play is stopped.
    if (SpawnManager* spawner = SpawnManager::Instance()) {
        --spawner->currentCount;
        if (manager && manager->CanPlay) {
            Pay();
        }
        if (replacable) {
            spawner->OrderSpawn();
        }
    }
    Vibrate();
}

void Collectable::Pay() const {
    // Dereferenced without a test, so call this only where a manager is known to exist, as
    // OnCollected does.
    GameManager& manager = *GameManager::Instance();
    EndlessHole* hole = EndlessHole::Instance();
    if (type == CollectableType::Object) {
        if (hole) {
            hole->AddScore(Point);
        }
        // A random 0.6 gives 2.4 and so index 2. The cap covers a draw of exactly 1, which would
        // give index 4, one past the end. The factor 4 has to match the number of sounds.
        SoundManager::PlaySound(SWALLOW_SOUNDS[std::min<std::size_t>(
            static_cast<std::size_t>(Random::Value() * 4), SWALLOW_SOUNDS.size() - 1)]);
        return;
    }
    const ValuableReward reward = RewardOf(type);
    // The wallet, the manager's own count and the text over the hole are separate, so each is
    // raised by one here.
    CurrencyV2Controller::AddReward({1, reward.currency}, "");
    const bool isGem = type == CollectableType::Gem;
    (isGem ? manager.Gems : manager.Coins) += 1;
    if (hole) {
        isGem ? hole->AddGem() : hole->AddCoin();
    }
    SoundManager::PlaySound(reward.sound);
    if (UIManager* ui = UIManager::Instance()) {
        isGem ? ui->ShowGems() : ui->ShowCoins();
    }
    OptimizationCustomEventTrackerWrapper::TrackNewItem(reward.item, "endless_mode", "",
                                                        {{"current_level", manager.Level}});
}

void Collectable::Vibrate() const {
    const GameManager* manager = GameManager::Instance();
    // The size test also protects the two index reads below, which need both entries to exist.
    if (!manager || manager->PreviousStages.size() < 2) {
        VibrationUtils::Vibrate(VibrationType::Medium);
        return;
    }
    const auto& previous = manager->PreviousStages;
    // The pulse weakens with the ring: medium for the current one, light for the first previous
    // stage, extra small for the second, and none for an object of another ring.
    if (stage == manager->CurrentStage) {
        VibrationUtils::Vibrate(VibrationType::Medium);
    } else if (stage == previous[0]) {
        VibrationUtils::Vibrate(VibrationType::Light);
    } else if (stage == previous[1]) {
        VibrationUtils::Vibrate(VibrationType::ExtraSmall);
    }
}

} // namespace game::endless
