#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "progression/daily_missions/DailyMission.h"

#include <string_view>

namespace game {

class Confetti;

namespace theme {
class Badge;
class Button;
class ProgressBar;
} // namespace theme

/// One daily mission's row: its title, a bar with the count, and the reward, which becomes a button named
/// "claim" once the mission is complete. While a replacement waits out its cooldown the row counts down
/// instead, and a video button named "skip" ends the wait. The row is named by the mission's id.
class DailyMissionView final : public engine::ui::Placeable<DailyMissionView> {
public:
    static constexpr float HEIGHT = 128;
    /// How much a complete row swells to stand out: a little, since the rows nearly fill the page's width and
    /// a larger one would run past the screen's sides and over its neighbours.
    static constexpr float READY_SCALE = 1.04f;
    static constexpr std::string_view SKIP_PLACEMENT = "";

    static std::string IsNewKey(int id);
    static std::string LastProgressKey(int id);

    void Initialize(const DailyMissionProgress& mission);
    void CALLBACK_BUTTON_Redeem();
    void CALLBACK_BUTTON_SkipCooldown();

    /// 1 while the new-mission mark of that id has not been shown.
    bool IsNew() const;
    void SetIsNew(bool isNew) const;
    int GetLastMissionProgression() const;
    void SaveLastMissionProgression(int progress) const;

    const DailyMissionProgress& Mission() const { return _mission; }
    bool IsCoolingDown() const { return _loadingMission->Object().IsActiveSelf(); }
    bool CanRedeem() const;
    /// "h:m:s", as the countdown shows it.
    static std::string CooldownText(engine::TimeSpan left);

private:
    void Build() override;
    void BuildActive(engine::ui::Stack& row);
    void BuildLoading();
    void BuildButtons();

    void ShowProgress();
    void ShowCount(int count) const;
    void AnimateProgress(int last, int shown);
    void ProgressArrived(int shown);
    void ShowReady(bool animate);
    void SetShiny(bool shiny);
    void ShowPrize();
    void ShowCooldownOrActive();
    void ShowNewMark();
    engine::Routine CountDown();
    void ScaleRow(float scale, engine::Ease ease, float delay = 0);

    DailyMissionProgress _mission;
    engine::Ref<engine::ui::Image> _card;
    engine::Ref<engine::ui::Image> _glow;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Label> _title;
    engine::Ref<theme::ProgressBar> _progressBar;
    engine::Ref<engine::ui::Label> _prizeText;
    engine::Ref<engine::ui::Label> _cooldown;
    engine::Ref<engine::ui::CanvasGroup> _activeMission;
    engine::Ref<engine::ui::CanvasGroup> _loadingMission;
    engine::Ref<engine::ui::Rect> _prizeGoMissionInProgress;
    engine::Ref<theme::Button> _redeemMissionButton;
    engine::Ref<theme::Button> _skipButton;
    engine::Ref<theme::Badge> _newNotification;
    engine::Ref<engine::ui::CanvasGroup> _newFade;
    engine::Ref<engine::SceneObject> _shiny;
    engine::Ref<Confetti> _confetti;
    engine::RoutineHandle _countDown;
    engine::Tween _rowScale;
    engine::Tween _count;
    engine::Tween _bar;
    /// A video to skip the cooldown is on its way; a second tap waits for its answer.
    bool _skipping = false;
};

} // namespace game
