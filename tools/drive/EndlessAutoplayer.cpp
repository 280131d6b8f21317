#include "drive/EndlessAutoplayer.h"

#include "endless/core/Balance.h"
#include "endless/core/EndlessPrefs.h"
#include "endless/core/GameManager.h"
#include "endless/entry/Loader.h"
#include "endless/field/Collectable.h"
#include "endless/field/EndlessHole.h"
#include "endless/field/SpawnManager.h"
#include "engine/core/Vectors.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Inspection.h"

#include <limits>
#include <optional>

namespace game::drive {

using namespace engine;
using endless::BalanceSettings;

namespace {

// Seconds of real time: the win panel stops the game's.
constexpr float LOOK_SECONDS = 0.3f;
constexpr float GLANCE_SECONDS = 1;
constexpr float PURCHASE_SECONDS = 3;
/// A thing not eaten after this long is left alone for a while: it may be too big yet, or out of reach.
constexpr float PATIENCE_SECONDS = 4;
constexpr float IGNORE_SECONDS = 20;
/// Within this distance of its target the stick eases off, so that the hole does not circle it.
constexpr float SLOW_RADIUS = 1.5f;

/// An upgrade's button, its saved price and level, and what the balance says of them.
struct Upgrade {
    std::string_view button;
    std::string_view priceKey;
    std::string_view levelKey;
    std::int32_t BalanceSettings::*startPrice;
    std::int32_t BalanceSettings::*startLevel;
    /// The endless level from which it can be bought, and its highest level; none where there is none.
    std::int32_t BalanceSettings::*unlockLevel;
    std::int32_t BalanceSettings::*maxLevel;
};

namespace keys = endless::keys;

constexpr Upgrade UPGRADES[] = {
    {"Size/upgrade", keys::SIZE_PRICE, keys::SIZE_LVL, &BalanceSettings::SizeStartPrice,
     &BalanceSettings::SizeStartLevel, nullptr, nullptr},
    {"Speed/upgrade", keys::SPEED_PRICE, keys::SPEED_LVL, &BalanceSettings::SpeedStartPrice,
     &BalanceSettings::SpeedStartLevel, nullptr, nullptr},
    {"Value/upgrade", keys::VALUE_PRICE, keys::VALUE_LVL, &BalanceSettings::ValueStartPrice,
     &BalanceSettings::ValueStartLevel, nullptr, nullptr},
    {"Spawn/upgrade", keys::SPAWN_PRICE, keys::SPAWN_LVL, &BalanceSettings::SpawnStartPrice,
     &BalanceSettings::SpawnStartLevel, nullptr, &BalanceSettings::SpawnMaxLevel},
    {"Magnet/upgrade", keys::MAGNET_PRICE, keys::MAGNET_LVL, &BalanceSettings::MagnetUnlockPrice,
     &BalanceSettings::MagnetStartLevel, &BalanceSettings::MagnetUnlockLevel, nullptr},
    {"Offline/upgrade", keys::OFFLINE_PRICE, keys::OFFLINE_LVL, &BalanceSettings::OfflineStartPrice,
     &BalanceSettings::OfflineStartLevel, &BalanceSettings::OfflineUnlockLevel, nullptr},
    {"Luck/upgrade", keys::LUCK_PRICE, keys::LUCK_LVL, &BalanceSettings::LuckStartPrice,
     &BalanceSettings::LuckStartLevel, &BalanceSettings::LuckUnlockLevel, &BalanceSettings::LuckMaxLevel},
};

/// The price of the upgrade now, or none while it cannot be bought.
std::optional<std::int64_t> PriceOf(const Upgrade& upgrade, const endless::GameManager& game) {
    const BalanceSettings& balance = endless::BalanceManager::Current();
    const std::int64_t level = endless::LoadWhole(upgrade.levelKey, balance.*upgrade.startLevel);
    if ((upgrade.unlockLevel && game.Level < balance.*upgrade.unlockLevel) ||
        (upgrade.maxLevel && level >= balance.*upgrade.maxLevel)) {
        return std::nullopt;
    }
    return endless::LoadWhole(upgrade.priceKey, balance.*upgrade.startPrice);
}

Vec3 Flat(Vec3 point) {
    return {point.x, 0, point.z};
}

} // namespace

bool EndlessAutoplayer::IsInScene() {
    return World::MainScene().Name() == endless::Loader::ENDLESS_SCENE && endless::GameManager::Instance();
}

void EndlessAutoplayer::Steer() {
    if (!IsInScene()) {
        LetGo();
        return;
    }
    SteerHole();
    ActLikeAPlayer();
}

void EndlessAutoplayer::LetGo() {
    _target = {};
    _chased = 0;
    Input::Get().Steer(Vec2(0));
}

void EndlessAutoplayer::SteerHole() {
    const endless::GameManager& game = *endless::GameManager::Instance();
    const endless::EndlessHole* hole = game.Player ? game.Player.Get() : endless::EndlessHole::Instance();
    if (!hole || !game.CanPlay) {
        Input::Get().Steer(Vec2(0));
        return;
    }
    const Vec3 from = Flat(hole->CurrentPosition());
    _chased += Time::UnscaledDelta();
    if (_target && _chased > PATIENCE_SECONDS) {
        _ignored.push_back({_target, Deadline(IGNORE_SECONDS, TimeBase::Unscaled)});
        _target = {};
    }
    if (!_target || !_target->IsActive() || _nextLook.HasPassed()) {
        _nextLook = Deadline(LOOK_SECONDS, TimeBase::Unscaled);
        SceneObject* next = Choose(from);
        if (next != _target.Get()) {
            _chased = 0;
        }
        _target = next;
    }
    if (!_target) {
        Input::Get().Steer(Vec2(0));
        return;
    }
    const Vec3 way = Flat(_target->Position()) - from;
    const float length = glm::length(way);
    const Vec2 stick = length > 0 ? Vec2(way.x, way.z) / std::max(length, SLOW_RADIUS) : Vec2(0);
    Input::Get().Steer(stick);
}

SceneObject* EndlessAutoplayer::Choose(Vec3 from) {
    std::erase_if(_ignored,
                  [](const Ignored& ignored) { return !ignored.thing || ignored.until.HasPassed(); });
    SceneObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<SceneObject>& thing : endless::SpawnManager::ShownCollectables()) {
        const float distance = glm::distance(Flat(thing->Position()), from);
        if (thing->IsActive() && distance < best && IsEdible(*thing) && !IsIgnored(*thing)) {
            best = distance;
            nearest = thing.Get();
        }
    }
    return nearest;
}

bool EndlessAutoplayer::IsEdible(const SceneObject& thing) {
    // The outer ring's things belong to the next level, and a thing wider than the opening only rolls aside.
    const auto* collectable = thing.Get<endless::Collectable>();
    const endless::GameManager& game = *endless::GameManager::Instance();
    const endless::EndlessHole* hole = game.Player ? game.Player.Get() : endless::EndlessHole::Instance();
    return !collectable || ((!game.NextStage || collectable->stage != game.NextStage) &&
                            (!hole || collectable->FitsThrough(hole->Diameter())));
}

bool EndlessAutoplayer::IsIgnored(const SceneObject& thing) {
    return std::ranges::any_of(_ignored,
                               [&](const Ignored& ignored) { return ignored.thing.Get() == &thing; });
}

void EndlessAutoplayer::ActLikeAPlayer() {
    if (!_nextGlance.HasPassed() || Input::IsPointerHeld()) {
        return;
    }
    _nextGlance = Deadline(GLANCE_SECONDS, TimeBase::Unscaled);
    // One tap a glance: the plain claim first, then a power-up on offer, then now and then an upgrade.
    if (TapIfOffered("claim") || TapIfOffered("magnet") || TapIfOffered("spawn")) {
        return;
    }
    if (_nextPurchase.HasPassed()) {
        BuyCheapest();
    }
}

bool EndlessAutoplayer::TapIfOffered(std::string_view name) {
    const auto widget = ui::FindWidget(name);
    if (!widget || !widget->tappable || !widget->tapPoint) {
        return false;
    }
    Input::Get().PressPointer(*widget->tapPoint);
    Input::Get().ReleasePointer();
    return true;
}

void EndlessAutoplayer::BuyCheapest() {
    const endless::GameManager& game = *endless::GameManager::Instance();
    const Upgrade* cheapest = nullptr;
    std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
    for (const Upgrade& upgrade : UPGRADES) {
        const std::optional<std::int64_t> price = PriceOf(upgrade, game);
        if (price && *price <= game.Points && *price < lowest) {
            lowest = *price;
            cheapest = &upgrade;
        }
    }
    // Like a player who keeps an eye on the row: another look in a moment after a purchase, a longer
    // wait when nothing is affordable.
    if (!cheapest) {
        _nextPurchase = Deadline(PURCHASE_SECONDS, TimeBase::Unscaled);
        return;
    }
    _nextPurchase = Deadline(GLANCE_SECONDS, TimeBase::Unscaled);
    if (TapIfOffered(cheapest->button)) {
        return;
    }
    // Off the row's visible part: scroll toward it, and try again at the next purchase.
    if (!TapIfOffered(_scrollRight ? "right" : "left")) {
        _scrollRight = !_scrollRight;
    }
}

} // namespace game::drive
