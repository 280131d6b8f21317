#pragma once

#include "engine/motion/Promise.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/seasonal_event/SeasonalEventModel.h"

namespace engine::ui {
class CanvasGroup;
}

namespace game {

/// One prize of a milestone's bubble: coins or gems with their amount, or a character's own icon. A prize
/// paid is faded under a check mark.
class SeasonalEventPrizeView final : public engine::ui::Placeable<SeasonalEventPrizeView> {
public:
    static constexpr float SIZE = 66;

    /// Shows nothing for no prize.
    void SetPrize(std::shared_ptr<const AbstractPrizeModel> prizeModel);
    /// Resolved once the marks have settled; at once when instant or when unmarking.
    engine::Promise SetClaimed(bool isClaimed, bool instantly);
    void SetHidden(bool isHidden);

    const std::shared_ptr<const AbstractPrizeModel>& PrizeModel() const { return _prizeModel; }
    /// Where its flying coins or gems start.
    engine::ui::Rect& CoinGemPosition() const { return *_spawnPosition; }
    /// Where a character's presentation starts and ends.
    engine::ui::Rect& SkinPosition() const { return *_skinPosition; }
    const engine::Sprite& SkinIcon() const { return _skinImage->GetSprite(); }
    bool IsClaimShown() const;

private:
    void Build() override;
    engine::SceneObject& AddAmountLayout(std::string name, engine::Sprite icon,
                                         engine::Ref<engine::ui::Label>& text);

    std::shared_ptr<const AbstractPrizeModel> _prizeModel;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::SceneObject> _skinParent;
    engine::Ref<engine::ui::Image> _skinImage;
    engine::Ref<engine::SceneObject> _coinParent;
    engine::Ref<engine::ui::Label> _coinText;
    engine::Ref<engine::SceneObject> _gemParent;
    engine::Ref<engine::ui::Label> _gemText;
    engine::Ref<engine::ui::Rect> _spawnPosition;
    engine::Ref<engine::ui::Rect> _skinPosition;
    engine::Ref<engine::ui::Image> _checkmarkImage;
    engine::Ref<engine::ui::Image> _fadeOverlayImage;
};

} // namespace game
