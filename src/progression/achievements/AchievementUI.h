#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

class AchievementsPanel;
class ListedAchievement;

namespace theme {
class Button;
class ProgressBar;
} // namespace theme

/// One row of the achievements panel: the tier's badge with the achievement's icon, its goal, its bar, and
/// the claim that pays its XP, or the mark that it has been claimed. The panel places it by its index.
class AchievementUI final : public engine::ui::Placeable<AchievementUI> {
public:
    static constexpr float WIDTH = 508;
    static constexpr float HEIGHT = 112;
    /// A row further than this from its new place travels there evenly, and more slowly.
    static constexpr float FAR_DISTANCE = 300;
    static constexpr float NEAR_SECONDS = 0.7f;
    static constexpr float FAR_SECONDS = 1.19f;

    /// 0..1, as the bar shows it.
    float Progress() const { return _progress; }
    ListedAchievement& Achievement() const { return *_achievement; }
    bool Claimed() const;
    int CurrentIndex() const { return _currentIndex; }
    /// Where the confetti of a claim burst from.
    engine::ui::Rect& ProgressObject() const { return *_progressObj; }
    bool IsMoving() const { return _move.IsActive(); }

    void Initialize(AchievementsPanel& panel, ListedAchievement& achievement);
    /// Returns the row's step, its height and the gap under it.
    float SetIndex(int index, bool snapInPlace);
    void AnimateToPosition();
    void UpdateVisualState();
    /// The claim button's: pays once, whatever taps follow.
    void Claim();

private:
    void Build() override;
    void BuildBadge(engine::SceneObject& row);
    void BuildMiddle(engine::SceneObject& row);
    void BuildRight();
    float PlaceOf(int index) const;

    engine::Ref<AchievementsPanel> _panel;
    engine::Ref<ListedAchievement> _achievement;
    float _progress = 0;
    int _currentIndex = 0;
    bool _claimTaken = false;

    engine::Ref<engine::ui::Image> _badgePanel;
    engine::Ref<engine::ui::Image> _badgeIcon;
    engine::Ref<engine::ui::Label> _rankLabel;
    engine::Ref<engine::ui::Label> _descriptionLabel;
    engine::Ref<engine::ui::Rect> _progressObj;
    engine::Ref<theme::ProgressBar> _progressFill;
    engine::Ref<engine::ui::Image> _glowBar;
    engine::Ref<engine::ui::Label> _rewardAmountLabel;
    engine::Ref<theme::Button> _claimButton;
    engine::Ref<engine::ui::Rect> _claimedLabel;
    engine::Tween _move;
};

} // namespace game
