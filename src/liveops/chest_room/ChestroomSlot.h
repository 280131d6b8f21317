#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/chest_room/ChestroomPrize.h"

#include <functional>
#include <optional>

namespace engine::ui {
class CanvasGroup;
}

namespace game {

/// One chest of the room. A tap hands it to the room, which chooses its prize; it then takes the flying key,
/// bursts open and shows what it held. Opened, it takes no more taps.
class ChestroomSlot final : public engine::ui::Placeable<ChestroomSlot, engine::ui::Button> {
public:
    using ClickedHandler = std::function<void(ChestroomSlot&)>;
    /// The XP amount, and the chest that it flies from.
    using CompletedHandler = std::function<void(int amount, engine::SceneObject& origin)>;

    static constexpr engine::Vec2 SIZE{136, 124};
    /// From the end of the key's flight, in seconds.
    static constexpr float BURST_AT = 0.9f;
    static constexpr float PRIZE_AT = 1.3f;
    static constexpr float AMOUNT_AT = 1.6f;
    static constexpr float FLIGHT_TO_RANK_AT = 2.1f;
    static constexpr float KEY_FLIGHT_SECONDS = 1.5f;

    /// Closed and ready, rising into place after `delay` seconds.
    void Initialize(float delay, ClickedHandler onChestClicked);
    /// `key` is a picture that flies into the lock and is then destroyed. The prize is only shown here: the
    /// room has paid it already.
    void Redeem(const ChestroomPrize& prize, engine::SceneObject& key, CompletedHandler onComplete);
    /// A little rattle, unless it is moving already.
    void ShakeAnimation(float delay);

    bool Reedemed() const { return _redeemed; }
    /// What it showed, once opened.
    std::optional<ChestroomPrize> Shown() const { return _shown; }
    /// Where the key ends its flight, in world space.
    engine::Vec3 KeySocket() const;

private:
    void Build() override;
    void BuildChest(engine::SceneObject& parent);
    void OnClicked() override;
    void FlyKey(engine::SceneObject& key);
    void Burst(const ChestroomPrize& prize, CompletedHandler onComplete);
    void PlayParticles();
    static void ScaleAnimation(engine::SceneObject& graphic, float delay);

    engine::Ref<engine::ui::CanvasGroup> _chest;
    engine::Ref<engine::ui::Image> _lock;
    engine::Ref<engine::ui::Rect> _xpGo;
    engine::Ref<engine::ui::Image> _coinIcon;
    engine::Ref<engine::ui::Label> _prize;
    engine::Ref<engine::ui::Image> _skinIcon;
    engine::Ref<engine::ui::Image> _openingParticle;
    ClickedHandler _onChestClicked;
    bool _redeemed = false;
    std::optional<ChestroomPrize> _shown;
    engine::Tween _chestTween;
};

/// The look behind a skin or character prize, by its skin index; none when the catalogue lacks it.
const struct SkinParameters* LookOfPrize(const ChestroomPrize& prize);
/// XP, or a crown while the star road is live.
engine::Sprite ChestroomXpIcon();

} // namespace game
