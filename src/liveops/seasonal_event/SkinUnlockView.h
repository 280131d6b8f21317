#pragma once

#include "engine/motion/Promise.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine::ui {
class CanvasGroup;
}

namespace game {

class AnimatedTiledImageView;
class Confetti;
class SeasonalEventPrizeView;

/// A character won at a milestone, presented over the whole screen: its icon flies from its prize to the
/// middle, over a backdrop tiled with itself, celebrates, and flies back.
class SkinUnlockView final : public engine::ui::Placeable<SkinUnlockView> {
public:
    /// Resolved once the icon is back in its prize, about 2.8 s later.
    engine::Promise Play(SeasonalEventPrizeView& prizeOrigin);
    /// Instantly, it only vanishes, and the presentation's promise never resolves.
    void Hide(bool instantly);
    bool IsShown() const { return Object().IsActiveSelf(); }

private:
    void Build() override;
    engine::Vec3 PrizePosition() const;

    engine::Ref<engine::ui::CanvasGroup> _background;
    engine::Ref<AnimatedTiledImageView> _tiledBackgroundImage;
    engine::Ref<engine::ui::Image> _skinImage;
    engine::Ref<engine::ui::Image> _rays;
    engine::Ref<engine::ui::Label> _name;
    engine::Ref<engine::ui::Rect> _targetSkinTransform;
    engine::Ref<Confetti> _confetti;
    engine::Ref<SeasonalEventPrizeView> _currentPrizeView;
    engine::Promise _promise;
    engine::Sequence _sequence;
    engine::Vec2 _skinStartSize{0};
    bool _initialized = false;
};

} // namespace game
