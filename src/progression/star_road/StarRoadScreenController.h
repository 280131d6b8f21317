#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "progression/star_road/StepCellViewData.h"

#include <vector>

namespace game {

class Confetti;
class StarRoadNewRank;
namespace theme {
class Button;
}

/// The whole star road as one list, its last step at the top. Opened because steps were reached, it pays them
/// in order: all but the last at once, and the last as its row fills; the step being climbed then counts up.
/// It covers the whole screen but the currencies along the top.
class StarRoadScreenController final : public engine::ui::Widget {
public:
    static inline engine::Ref<StarRoadScreenController> Instance;

    bool IsShown() const { return _shown; }
    void Show(bool newStepReached);
    /// Pays whatever is still due, slides away, and sets Home as its last act.
    void Hide();
    void CALLBACK_BUTTON_Close() { Hide(); }
    /// To the row being climbed.
    void ScrollToCurrent();
    void LockScroll(bool isLocked);
    /// The road's own opening is the home's navigation's to decide.
    static bool NeedToBeShown() { return false; }

    // Told by the rows.
    void OnStepReached();
    void BurstConfetti();
    void ShowNewRank();

private:
    void Build() override;

    void BuildHeader(engine::ui::Rect& sheet);
    void BuildList(engine::ui::Rect& sheet);
    void RefreshData(bool newStepReached);
    void GetData(bool newStepReached);
    engine::SceneObject& CreateRow(engine::SceneObject& parent, int kind);
    void FillRow(engine::SceneObject& cell, int row);
    void ActivateUpAndDownButtons(bool up, bool down);
    void UpdateUpAndDownButtons();
    /// The list's offset that puts that step's row in the middle of the view.
    engine::Vec2 OffsetOfStep(int index) const;
    int StepCount() const { return static_cast<int>(_data.size()); }

    /// Newest step first, as the rows are.
    std::vector<StepCellViewData> _data;
    bool _shown = false;
    /// The celebration has run on this screen; it runs once.
    bool _showing = false;
    /// A rank step was among the steps that this showing pays.
    bool _rankDue = false;
    engine::Ref<engine::ui::CanvasGroup> _sheet;
    engine::Ref<engine::ui::RecyclingList> _list;
    engine::Ref<theme::Button> _up;
    engine::Ref<theme::Button> _down;
    engine::Ref<StarRoadNewRank> _newRank;
    engine::Ref<Confetti> _confetti;
    engine::Tween _slide;
    engine::Tween _fade;
    engine::Tween _scroll;
    engine::RoutineHandle _crossPromotion;
};

} // namespace game
