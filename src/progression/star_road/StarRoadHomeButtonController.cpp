/*
 * Shows the rank, the crown total, the progress within the current step and its prize on a home
 * button that opens the road's screen. Refresh reads from CrownsController, so with the road
 * enabled that instance must exist and have its rank worked out before this button is enabled. The
 * total shown last is stored through StarRoadPrizes; when the real one differs, bar and number run
 * up to it. Past the end of the road ShowComplete takes over.
 */
#include "progression/star_road/StarRoadHomeButtonController.h"

#include "engine/scene/Persistent.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "progression/characters/CharactersController.h"
#include "progression/star_road/CrownsController.h"
#include "progression/star_road/StarRoadPrizes.h"
#include "progression/star_road/StarRoadScreenController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float COUNT_DELAY = 0.3f;
constexpr float COUNT_SECONDS = 0.5f;
constexpr float MEDAL_SIZE = 76;
constexpr float PRIZE_SIZE = 72;

/// How the bar shows a share of the step: a little ahead at first, so that the first crowns are seen.
float FillBarCurve(float share) {
    // A share of 0 leaves the bar empty, the smallest one above it starts at 0.08, 0.5 gives 0.54,
    // and 1 or more fills it.
    return share <= 0 ? 0 : 0.08f + 0.92f * std::min(share, 1.0f);
}

float Share(int crowns, int start, int end) {
    // In a step from 30 to 60, 45 crowns give 0.5. The result is not limited here: 20 crowns give
    // about -0.33, which FillBarCurve turns into an empty bar. A step without length counts as
    // full, which also avoids a division by zero.
    return end > start ? static_cast<float>(crowns - start) / static_cast<float>(end - start) : 1;
}

} // namespace

int StarRoadHomeButtonController::LastTotalCrownsValue() {
    return StarRoadPrizes::LastShownCrowns();
}

void StarRoadHomeButtonController::SetLastTotalCrownsValue(int crowns) {
    StarRoadPrizes::SetLastShownCrowns(crowns);
}

/// The newest home's button answers: the one of a home being unloaded goes with it at the end of the frame.
void StarRoadHomeButtonController::OnCreate() {
    Instance = this;
}

void StarRoadHomeButtonController::Build() {
    Sized(SIZE.x, SIZE.y);
    _button = theme::AddButton(*this, "starRoad", "", theme::PAPER);
    _button->Fill().OnTap(this, &StarRoadHomeButtonController::CALLBACK_BUTTON_Click);
    ui::Image& face = _button->Face();
    _rankIcon = theme::AddIcon(face, "rank", {}, MEDAL_SIZE).At(ui::LEFT, {6, 2});
    ui::Rect& middle = theme::AddRect(face, "progress").Sized(216, 64).At(ui::LEFT, {88, 2});
    _crowns = theme::AddHeading(middle, "crowns", "", 26).Sized(216, 32).At(ui::TOP);
    _bar = theme::AddProgressBar(middle, "bar", theme::GOLD).Sized(216, 24).At(ui::BOTTOM, {0, 2});
    _maxReached = theme::AddWorldText(*_bar, "max", Tr("TXT_STAR_ROAD_MAX"), 17);
    _prizeBox = theme::AddPatch(face, "prize", theme::WELL).Sized(PRIZE_SIZE).At(ui::RIGHT, {-8, 2});
    _prizeIcon = theme::AddIcon(*_prizeBox, "icon", {}, 52).At(0, 8);
    _prizeText = theme::AddWorldText(*_prizeBox, "amount", "", 18).At(ui::BOTTOM, {0, 2});
}

void StarRoadHomeButtonController::OnEnable() {
    SetVisible(OptimizationHelper::IsStarRoadEnabled());
    if (OptimizationHelper::IsStarRoadEnabled()) {
        Refresh();
    }
}

void StarRoadHomeButtonController::Refresh() {
    const CrownsController& crowns = *CrownsController::Instance;
    // A count still running would go on writing its own numbers over the ones set below.
    _count.Kill();
    _rankIcon->SetSprite(crowns.GetCurrentRank().icon);
    const StarRoadStepData* step = crowns.GetCurrentStepData();
    if (!step) {
        ShowComplete();
        return;
    }
    const int total = CrownsController::TotalCrowns();
    const int start = crowns.GetPreviousTotalRequiredCrowns();
    const float to = FillBarCurve(Share(total, start, step->TotalCrownsRequired()));
    _maxReached->SetVisible(false);
    ShowPrize(crowns.CurrentStepIndex());
    const int last = LastTotalCrownsValue();
    if (last == total) {
        _bar->SetValue(to);
        SetNumber(total);
        return;
    }
    // The old total is measured against the present step. With 25 shown last and 45 now, in a step
    // from 30 to 60, the label first reads 25 over an empty bar; after 0.3 seconds the number
    // counts from 30 to 45 while the bar runs to 0.54.
    _bar->SetValue(FillBarCurve(Share(last, start, step->TotalCrownsRequired())));
    SetNumber(last);
    // The new total is stored by the closing callback, when the count has played, and not when it
    // starts.
    _count = Sequence(this)
                 .AppendInterval(COUNT_DELAY)
                 .Append(Tween::Value(this, std::max(last, start), total, COUNT_SECONDS,
                                      [this](int n) { SetNumber(n); }))
                 .Join(_bar->TweenValue(to, COUNT_SECONDS))
                 .AppendCallback([total] { SetLastTotalCrownsValue(total); });
}

/// The whole road is behind: a full bar, and the total, which still grows.
void StarRoadHomeButtonController::ShowComplete() {
    _bar->SetValue(1);
    _maxReached->SetVisible(true);
    _prizeBox->SetVisible(false);
    const int total = CrownsController::TotalCrowns();
    SetNumber(total);
    // Stored at once, as there is no count here whose end could do it.
    SetLastTotalCrownsValue(total);
}

// The index must lie on the road, as it is not checked here; Refresh calls this only after it has
// found a current step.
void StarRoadHomeButtonController::ShowPrize(int index) {
    const StarRoadStepData& step = CrownsController::Config().Steps().value[index];
    _prizeBox->SetVisible(true);
    _prizeIcon->Object().SetLocalScale(1);
    // Cleared first, because only a currency prize has an amount to write.
    _prizeText->SetText("");
    if (step.currencyPrize.quantity >= 1) {
        _prizeIcon->SetSprite(step.currencyPrize.currencyType == CurrencyType::Coins ? theme::CoinIcon()
                                                                                     : theme::GemIcon());
        _prizeText->SetText(fmt::format("+{}", step.currencyPrize.quantity));
    } else if (const SkinParameters* character =
                   CharactersController::Instance
                       ? CharactersController::Instance->GetCharacter(step.characterId)
                       : nullptr) {
        _prizeIcon->SetSprite(character->skinIcon);
    } else if (!step.rankId.empty()) {
        _prizeIcon->SetSprite(CrownsController::Instance->GetRank(step.rankId).icon);
    }
}

void StarRoadHomeButtonController::SetNumber(int crowns) {
    _crowns->SetText(fmt::format("<sprite name=Crown>{}", crowns));
}

void StarRoadHomeButtonController::CALLBACK_BUTTON_Click() {
    // A press does nothing while there is no road screen.
    if (StarRoadScreenController::Instance) {
        StarRoadScreenController::Instance->Show(false);
    }
}

} // namespace game
