#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

namespace theme {
class ProgressBar;
}
class RankUpPopup;
struct RankParameters;

/// The classic home's rank bar, and the popup for a new rank. It fills its parent. Once ranks unlock
/// characters, their buttons show the rank: the bar is then hidden and ignores every call.
class HomeLevel : public engine::ui::Widget {
public:
    static inline engine::Ref<HomeLevel> Instance;

    void DisplayWithAnimation(bool state);
    /// The "+N" that shows while the bar next fills.
    void SetReward(int xp);

    // At once.
    void SetRank(int xp, const RankParameters& parameters);
    void SetRankMax(const RankParameters& parameters);

    // Counting up. A count that is still running is finished first, so that no popup is lost.
    void UpdateRank(int xp, const RankParameters& parameters);
    void LevelUpRank(const RankParameters& parameters, const RankParameters& nextParameters);
    void LevelUpMaxRank(const RankParameters& parameters, const RankParameters& nextParameters);
    bool IsFilling() const { return _fillTween.IsActive(); }

    void ShowRankUpPopup(const RankParameters& rankParameters, const RankParameters& nextParameters);
    bool IsRankUpShowing() const;
    /// Where XP flown to the bar lands: its medal.
    engine::SceneObject& XpTarget() const;

private:
    void Build() override;
    void OnCreate() override;

    void ShowMedal(const RankParameters& parameters);
    void Fill(int xp, int required, float seconds, std::function<void()> then);
    void FinishFilling();
    void ShowReward();
    void HideReward();

    engine::Ref<engine::ui::Rect> _barTransfrom;
    engine::Ref<engine::ui::Image> _rankImage;
    engine::Ref<theme::ProgressBar> _xpBar;
    engine::Ref<engine::ui::Label> _additionalPointsText;
    engine::Ref<RankUpPopup> _rankUpPopup;
    engine::Tween _displayTween;
    engine::Tween _fillTween;
};

} // namespace game
