/*
 * Runs the star road screen: shows and hides it, feeds the steps to a recycling list and directs
 * the payment of prizes. When a step was newly reached, Show pays the older due steps at once and
 * leaves the newest to its row, which pays when its balloon arrives. Hide pays whatever is still
 * due, so closing early does not leave prizes waiting. _data holds the steps last first, so that
 * the road climbs upwards, and row and step indexes mirror each other.
 */
#include "progression/star_road/StarRoadScreenController.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "match/flow/results/Confetti.h"
#include "progression/star_road/CrownsController.h"
#include "progression/star_road/StarRoadCellView.h"
#include "progression/star_road/StarRoadNewRank.h"
#include "progression/star_road/StarRoadPrizes.h"
#include "progression/star_road/StarRoadRankCellView.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// Over the footer's pages and the footer, under the currencies, which show over the top.
constexpr int SCREEN_ORDER = theme::SCREEN_ORDER + 4;
constexpr float TOP_BAR = 72;
constexpr float HEADER = 96;
constexpr float SHOW_SECONDS = 0.3f;
constexpr float SLIDE_IN_SECONDS = 0.25f;
constexpr float SLIDE_IN_FROM = 800;
constexpr float SLIDE_OUT_TO = -1000;
constexpr float SCROLL_SECONDS = 0.3f;
constexpr float POP_SECONDS = 0.35f;
constexpr int PRIZE_ROW = 0;
constexpr int RANK_ROW = 1;

} // namespace

/// The screen waits switched off, so it is known from the start, not from its first showing.
void StarRoadScreenController::Build() {
    Instance = this;
    Object().Add<ui::Canvas>(SCREEN_ORDER);
    _sheet = theme::AddGroup(*this, "sheet");
    theme::AddBackdrop(*_sheet, "backdrop", theme::PURPLE);
    BuildList(_sheet->GetRect());
    BuildHeader(_sheet->GetRect());
    _confetti = _sheet->Object().AddChild<Confetti>("confetti");
    // A child of the screen and not of the sheet, so it takes no part in the sheet's slide and
    // fade.
    _newRank = Object().AddChild<StarRoadNewRank>("newRank");
    SetVisible(false);
}

void StarRoadScreenController::BuildHeader(ui::Rect& sheet) {
    ui::Rect& header = theme::AddRect(sheet, "header").FillWidth().Tall(HEADER).At(ui::TOP, {0, -TOP_BAR});
    theme::AddRibbon(header, "title", Tr("TXT_STAR_ROAD"), theme::GOLD).Wide(360).At(0, -4);
    theme::Button& close = theme::AddCloseButton(header);
    close.At(ui::RIGHT, {-16, 0}).OnTap(this, &StarRoadScreenController::CALLBACK_BUTTON_Close);
}

void StarRoadScreenController::BuildList(ui::Rect& sheet) {
    _list = sheet.Object().AddChild<ui::RecyclingList>("road", ui::VERTICAL, 0, ui::Insets{0, 8, 0, 24});
    _list->GetRect().SetInsets({0, TOP_BAR + HEADER, 0, 0});
    _list->Scrolled.Connect(this, [this] { UpdateUpAndDownButtons(); });
    // The kind has to match the step, because StarRoadRankCellView looks its rank up by rankId.
    // Count, kind and contents come from the screen's data, so the list is reloaded whenever _data
    // is rebuilt or cleared.
    _list->SetSource(
        this,
        {.count = [this] { return StepCount(); },
         .size = [](int) { return StarRoadRow::HEIGHT; },
         .create = [this](SceneObject& parent, int kind) -> SceneObject& { return CreateRow(parent, kind); },
         .fill = [this](SceneObject& cell, int row) { FillRow(cell, row); },
         .kind = [this](int row) { return _data[row].data.rankId.empty() ? PRIZE_ROW : RANK_ROW; }});
    const auto addArrow = [&](const char* name, Figure figure, Vec2 anchor, float y) -> theme::Button& {
        theme::Button& arrow = theme::AddRoundButton(sheet, name, figure, theme::BLUE, 72);
        arrow.At(anchor, {-20, y}).OnTap(this, &StarRoadScreenController::ScrollToCurrent);
        return arrow.Hidden();
    };
    _up = addArrow("up", Figure::ArrowUp, ui::TOP_RIGHT, -(TOP_BAR + HEADER + 20));
    _down = addArrow("down", Figure::ArrowDown, ui::BOTTOM_RIGHT, 32);
}

SceneObject& StarRoadScreenController::CreateRow(SceneObject& parent, int kind) {
    if (kind == RANK_ROW) {
        return parent.AddChild<StarRoadRankCellView>("row").Object();
    }
    return parent.AddChild<StarRoadCellView>("row").Object();
}

/// Rows are named for their steps, the last step first.
void StarRoadScreenController::FillRow(SceneObject& cell, int row) {
    // With 30 steps, row 0 is step 29 and row 29 is step 0.
    const int index = StepCount() - 1 - row;
    cell.SetName(fmt::format("step{}", index));
    cell.Get<StarRoadRow>()->SetData(_data[row], index, *this);
}

void StarRoadScreenController::Show(bool newStepReached) {
    // A hide still fading out would switch the screen off under the new showing.
    _slide.Kill();
    _fade.Kill();
    _shown = true;
    SetVisible(true);
    GameStateController::Instance()->SetCurrentState(GameState::StarRoad);
    _sheet->SetAlpha(0);
    _fade = ui::TweenAlpha(*_sheet, 1, SHOW_SECONDS);
    _sheet->GetRect().SetAnchoredPosition({0, 0});
    _slide = ui::TweenAnchoredY(*_sheet, 0, SLIDE_IN_SECONDS).From(SLIDE_IN_FROM).Eased(Ease::OutQuad);
    // Asked before paying, since paying moves the due range: with steps 3 (a rank) and 4 due,
    // PayAllButLast leaves only 4, and the rank would go unnoticed.
    _rankDue = newStepReached && StarRoadPrizes::RankIsDue();
    if (newStepReached) {
        StarRoadPrizes::PayAllButLast();
    }
    RefreshData(newStepReached);
    _crossPromotion.Stop();
    _crossPromotion = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
}

void StarRoadScreenController::Hide() {
    if (!_shown) {
        return;
    }
    _shown = false;
    // Whatever the rows were still counting towards is the player's already.
    StarRoadPrizes::PayAll();
    _newRank->Hide();
    _scroll.Kill();
    _slide = ui::TweenAnchoredY(*_sheet, SLIDE_OUT_TO, SHOW_SECONDS);
    // The rows stay until the fade ends, so the list does not empty in view. Show kills this
    // tween, or it would clear the data of a showing begun meanwhile.
    _fade = ui::TweenAlpha(*_sheet, 0, SHOW_SECONDS).OnComplete(this, [this] {
        SetVisible(false);
        _data.clear();
        _list->Reload();
    });
    _crossPromotion.Stop();
    GameStateController::Instance()->SetCurrentState(GameState::Home);
}

void StarRoadScreenController::RefreshData(bool newStepReached) {
    GetData(newStepReached);
    _list->Reload();
    const int current = CrownsController::Instance->CurrentStepIndex();
    // After a new step the view centres on the one just passed, where the reach plays and the
    // prize is paid.
    _list->SetOffset(OffsetOfStep(newStepReached ? current - 1 : current));
    LockScroll(false);
    UpdateUpAndDownButtons();
}

void StarRoadScreenController::GetData(bool newStepReached) {
    _data.clear();
    for (const StarRoadStepData& step : CrownsController::Config().Steps().value) {
        // Every entry gets the flag, but SetData animates only the step just passed and the one
        // being climbed.
        _data.push_back({.data = step, .animate = newStepReached});
    }
    std::ranges::reverse(_data);
}

Vec2 StarRoadScreenController::OffsetOfStep(int index) const {
    const int clamped = std::clamp(index, 0, std::max(StepCount() - 1, 0));
    // A view 840 high holds 5 rows, which gives a shift of -2: two rows stand above the step and
    // it sits in the middle. A view lower than one row gets no shift.
    const float rowsInView = _list->GetRect().Size().y / StarRoadRow::HEIGHT;
    return _list->OffsetOf(StepCount() - 1 - clamped, -std::max(rowsInView - 1, 0.0f) / 2);
}

void StarRoadScreenController::ScrollToCurrent() {
    const int current = CrownsController::Instance->CurrentStepIndex();
    _scroll.Kill();
    _scroll = ui::TweenScroll(*_list, OffsetOfStep(current), SCROLL_SECONDS).Eased(Ease::OutQuart);
}

void StarRoadScreenController::LockScroll(bool isLocked) {
    _list->SetScrolls(ui::VERTICAL, !isLocked);
    if (isLocked) {
        _list->StopMovement();
    }
}

/// An arrow points to the row being climbed while it is out of view.
void StarRoadScreenController::UpdateUpAndDownButtons() {
    if (StepCount() == 0) {
        ActivateUpAndDownButtons(false, false);
        return;
    }
    const float top = _list->Offset().y;
    const float bottom = top + _list->GetRect().Size().y;
    // Once the last step is passed no row is being climbed, so the arrows point to the last step's
    // row.
    const int current = std::min(CrownsController::Instance->CurrentStepIndex(), StepCount() - 1);
    const float rowTop = static_cast<float>(StepCount() - 1 - current) * StarRoadRow::HEIGHT;
    // A row partly in view counts as seen. With 30 steps and step 10 current, the row spans 3192
    // to 3360: a view from 0 to 1000 brings the down arrow, and one starting at 3400 the up arrow.
    ActivateUpAndDownButtons(rowTop + StarRoadRow::HEIGHT<top, rowTop> bottom);
}

void StarRoadScreenController::ActivateUpAndDownButtons(bool up, bool down) {
    for (auto [button, wanted] : {std::pair{_up.Get(), up}, std::pair{_down.Get(), down}}) {
        // This runs on each scroll, so an arrow already showing is left alone; otherwise its pop
        // would restart with every movement.
        if (wanted && !button->Object().IsActiveSelf()) {
            button->SetVisible(true);
            Tween::Scale(button->Object(), 1, POP_SECONDS).From(0).Eased(Ease::OutBack);
        } else if (!wanted) {
            button->SetVisible(false);
        }
    }
}

void StarRoadScreenController::OnStepReached() {
    // Show settled this answer before any payment, so it also covers a rank step that was paid
    // without being animated.
    if (_rankDue) {
        ShowNewRank();
    }
}

void StarRoadScreenController::BurstConfetti() {
    _confetti->Burst();
}

void StarRoadScreenController::ShowNewRank() {
    if (std::exchange(_showing, true)) {
        return;
    }
    // The ranks come from the controller and not from the row that arrived, since the rank step
    // may be one that PayAllButLast has already paid.
    const CrownsController& crowns = *CrownsController::Instance;
    _newRank->Show(crowns.GetPreviousRank(), crowns.GetCurrentRank());
}

} // namespace game
