#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/core/ports/AchievementsPort.h"
#include "match/core/skins/SkinParameters.h"
#include "ui_toolkit/scrolling/SnapScrollView.h"

namespace game {

namespace theme {
class ProgressBar;
} // namespace theme

/// One skin in the classic home's carousel: its icon, grey until it is owned, and under it, while it is the
/// one in the middle, what unlocks it.
class HomeSkinSlot : public engine::ui::Placeable<HomeSkinSlot, SnapScrollViewElement> {
public:
    /// Three of them fit across the narrowest screen whole.
    static constexpr float WIDTH = 172;
    static constexpr float HEIGHT = 360;

    const SkinParameters& CurrentParameters() const { return *_currentParameters; }
    bool HasAchievement() const { return _achievement.has_value(); }

    void SetParameters(const SkinParameters& skin);
    void SetAchievement(const SkinUnlockGoal& achievement);
    void SetZoom(bool state);
    void SetSelected(bool state);
    void SetUnlocked(bool state);

private:
    void Build() override;
    void BuildAchievement();

    const SkinParameters* _currentParameters = nullptr;
    std::optional<SkinUnlockGoal> _achievement;
    engine::Ref<engine::ui::Image> _skinImage;
    engine::Ref<engine::SceneObject> _selectedObject;
    engine::Ref<engine::SceneObject> _achievementObject;
    engine::Ref<engine::ui::Label> _infoUnlockText;
    engine::Ref<engine::SceneObject> _progressionObject;
    engine::Ref<theme::ProgressBar> _progressionBar;
    engine::Ref<engine::SceneObject> _bestObject;
    engine::Ref<engine::ui::Label> _bestText;
    engine::Tween _achievementPopupTween;
};

} // namespace game
