/*
 * Spawns a burst of sprites that scatter from a start point, fly to a target and shrink away
 * there. PlayAnim handles the delay and the count, Fly builds one sprite's motion, and the
 * completion callbacks notify the caller, pop the target and destroy the sprite.
 */
#include "foundation/wallet/CoinAnimScript.h"

#include "engine/motion/Tweens.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {
namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

constexpr int MOST_COINS = 25;
/// In canvas units.
constexpr float COIN_SIZE = 44;
constexpr float SCATTER_RADIUS = 72;
constexpr float SCATTER_SECONDS = 0.35f;
constexpr float FLIGHT_SECONDS = 0.8f;
constexpr float SHRINK_SECONDS = 0.2f;
constexpr float POP_SECONDS = 0.1f;

void Pop(engine::SceneObject& target) {
    // Coins land close together, so each pop ends the one before and starts again from normal
    // size.
    Tween::KillAll(target);
    target.SetLocalScale(1);
    engine::Sequence(target)
        .Append(Tween::Scale(target, 1.1f, POP_SECONDS))
        .AppendCallback([] {
            if (FeatureManager::Config().Store) {
                VibrationUtils::Vibrate(VibrationType::Light);
            }
        })
        .Append(Tween::Scale(target, 1, POP_SECONDS));
}

} // namespace

void CoinAnimScript::PlayAnim(Burst burst) {
    // Taking the delay out of the burst makes the postponed call spawn at once instead of waiting
    // again.
    if (const float delay = std::exchange(burst.delay, 0); delay > 0) {
        burst.scaleFactor = 1;
        After(
            delay, [this, burst] { PlayAnim(burst); }, engine::TimeBase::Unscaled);
        return;
    }
    // Without a target nothing spawns and the callback never runs. A count of 0 gives one coin,
    // 100 gives 25.
    for (int i = 0; burst.target && i < std::clamp(burst.coinCount, 1, MOST_COINS); ++i) {
        engine::SceneObject& coin = theme::AddIcon(Object(), "coin", _sprite, COIN_SIZE);
        const engine::Sequence flight = Fly(coin, i, burst);
        // The first coin has no pause, so none lands before it: 0.35 + 0.8 = 1.15 seconds after
        // spawning.
        if (i == 0 && burst.targetReachedCallback) {
            flight.OnComplete(this, burst.targetReachedCallback);
        }
        if (burst.shakeTarget) {
            flight.OnComplete(burst.target.Get(), [target = burst.target] { Pop(*target); });
        }
        flight.OnComplete(coin, [&coin] { coin.Destroy(); });
    }
}

engine::Sequence CoinAnimScript::Fly(engine::SceneObject& coin, int index, const Burst& burst) {
    const Vec3 start(GetRect().ToLocal(burst.startPos), 0);
    // Read once, so a coin does not follow a target that moves later.
    const Vec3 end(GetRect().ToLocal(burst.target->GetOrAdd<ui::Rect>().ScreenCenter()), 0);
    const Vec3 scatter(engine::Tweens::Chance().InsideUnitCircle() * SCATTER_RADIUS, 0);
    // Every third coin hangs back a little, which turns the clump into a stream.
    const float pause = index % 3 == 0 ? static_cast<float>(index % 5) * 0.1f : 0;
    coin.SetLocalScale(0);
    coin.SetLocalPosition(start);
    // The shrink fills the last 0.2 seconds of the 0.8-second flight, so the coin vanishes as it
    // arrives.
    return engine::Sequence(coin)
        .Append(Tween::LocalMove(coin, start + scatter, SCATTER_SECONDS).Eased(Ease::OutBack))
        .Join(Tween::Scale(coin, burst.scaleFactor, SCATTER_SECONDS).Eased(Ease::OutBack))
        .AppendInterval(pause)
        .Append(Tween::LocalMove(coin, end, FLIGHT_SECONDS).Eased(Ease::InOutQuad))
        .Join(Tween::Scale(coin, 0, SHRINK_SECONDS).Delay(FLIGHT_SECONDS - SHRINK_SECONDS));
}

} // namespace game
