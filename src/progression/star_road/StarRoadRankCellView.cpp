/*
 * Fills a road row with the medal, name and description of the rank that its step brings. The base
 * row calls BuildCard while it is built, then ShowPrize for each step it is given, followed by the
 * passed, ahead or reached state; here those states differ in the check mark, and the reached one
 * also pays.
 */
#include "progression/star_road/StarRoadRankCellView.h"

#include "progression/star_road/CrownsController.h"
#include "progression/star_road/StarRoadPrizes.h"
#include "progression/star_road/StarRoadScreenController.h"
#include "ui_toolkit/theme/Theme.h"
#include "ui_toolkit/theme/Tones.h"

namespace game {

using namespace engine;

namespace {

constexpr float MEDAL_SIZE = 104;
constexpr float TEXT_LEFT = 124;
constexpr float TEXT_WIDTH = 240;

} // namespace

void StarRoadRankCellView::BuildCard(ui::Rect& card) {
    _panel = theme::AddPanel(card, "panel", theme::GOLD);
    _medal = theme::AddIcon(card, "medal", {}, MEDAL_SIZE).At(ui::LEFT, {8, 0});
    ui::Stack& texts = theme::AddColumn(card, "texts", 2).Wide(TEXT_WIDTH).At(ui::LEFT, {TEXT_LEFT, 0});
    _name = theme::AddWorldText(texts, "name", "", 30).Wide(TEXT_WIDTH);
    _description = theme::AddWorldText(texts, "description", "", 18).Wide(TEXT_WIDTH);
    _check = theme::AddIcon(*_medal, "check", theme::Glyph(Figure::Check, theme::GREEN.light), 44)
                 .At(ui::BOTTOM_RIGHT, {2, -2});
}

void StarRoadRankCellView::ShowPrize() {
    const CrownsController::RankParameters& rank = CrownsController::Instance->GetRank(Step().rankId);
    _panel->SetSprite(theme::Raised(theme::ToneOf(rank.mainColor), 24, 6));
    _medal->SetSprite(rank.icon);
    _name->SetText(rank.rankName);
    _description->SetText(rank.description);
    _check->SetVisible(false);
}

void StarRoadRankCellView::ShowPassed() {
    _check->SetVisible(true);
}

void StarRoadRankCellView::ShowAhead() {
    _check->SetVisible(false);
}

// Paying comes before the screen is told, so the step is settled when the rank celebration may
// open. If closing the screen has already paid this step, Pay returns false and the check mark
// still appears.
void StarRoadRankCellView::OnReached() {
    StarRoadPrizes::Pay(Index());
    _check->SetVisible(true);
    Tween::Scale(_check->Object(), 1, 0.35f).From(0).Eased(Ease::OutBack);
    Screen().OnStepReached();
}

} // namespace game
