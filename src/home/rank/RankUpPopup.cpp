/*
 * Plays the change from one medal to the next in a popup that is built once and kept hidden
 * between uses. Show resets what the last run left behind and starts the opening sequence, whose
 * end unlocks the button. The button plays the closing sequence, which hides the popup and raises
 * Closed.
 */
#include "home/rank/RankUpPopup.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float POP_SECONDS = 0.3f;
constexpr float SWAP_DELAY = 0.3f;
constexpr float SWAP_SECONDS = 0.5f;
constexpr float BACKDROP_ALPHA = 100 / 255.0f;
constexpr float MEDAL_SIZE = 200;

} // namespace

void RankUpPopup::Build() {
    Object().Add<ui::Canvas>(theme::POPUP_ORDER);
    _popup = theme::AddPopup(*this, "popup", Tr("TXT_RANK_UP"), theme::GOLD);
    ui::Rect& stage = theme::AddRect(_popup->Card(), "stage").Tall(288);
    theme::AddSunburst(stage, "rays", 380);
    _rankUpNextMedal = theme::AddIcon(stage, "nextMedal", {}, MEDAL_SIZE);
    _rankUpMedal = theme::AddIcon(stage, "medal", {}, MEDAL_SIZE);
    _rankUpButton = theme::AddButton(_popup->Card(), "continue", Tr("TXT_RANK_UP_DONE"));
    _rankUpButton->OnTap(this, &RankUpPopup::CALLBACK_BUTTON_CloseRankUpPopup);
    SetVisible(false);
}

void RankUpPopup::Show(Sprite medal, Sprite nextMedal) {
    ServiceLocator::HideSquarePromo();
    // An earlier run leaves the old medal transparent at twice its size and the new one opaque, so
    // both are put back before each showing.
    _rankUpMedal->Tinted(WHITE).SetSprite(std::move(medal));
    _rankUpMedal->Object().SetLocalScale(1);
    _rankUpNextMedal->Tinted(WHITE.WithAlpha(0)).SetSprite(std::move(nextMedal));
    // Stays locked until the sequence below completes, after 0.3 + 0.3 + 0.5 = 1.1 seconds.
    _rankUpButton->SetInteractable(false);
    _popup->Dim().SetColor(CLEAR);
    SetVisible(true);

    // If a closing sequence were left running, its end would hide the popup and raise Closed while
    // the new medals are showing.
    _animation.Kill();
    _animation = Sequence(this)
                     .Append(Tween::Scale(_popup->Card(), 1, POP_SECONDS).From(0).Eased(Ease::OutBack))
                     .Join(ui::TweenAlpha(_popup->Dim(), BACKDROP_ALPHA, POP_SECONDS))
                     .AppendInterval(SWAP_DELAY)
                     .Append(ui::TweenAlpha(*_rankUpMedal, 0, SWAP_SECONDS))
                     .Join(Tween::Scale(*_rankUpMedal, 2, SWAP_SECONDS))
                     .Join(ui::TweenAlpha(*_rankUpNextMedal, 1, SWAP_SECONDS))
                     .OnComplete(this, [this] { _rankUpButton->SetInteractable(true); });
}

void RankUpPopup::CALLBACK_BUTTON_CloseRankUpPopup() {
    // A second tap during the closing sequence would start another one and raise Closed twice.
    _rankUpButton->SetInteractable(false);
    _animation = Sequence(this)
                     .Append(Tween::Scale(_popup->Card(), 0, POP_SECONDS).Eased(Ease::InBack))
                     .Join(ui::TweenAlpha(_popup->Dim(), 0, POP_SECONDS))
                     .OnComplete(this, [this] {
                         // Hidden before the signal is raised, so that a listener finds the popup
                         // already gone.
                         SetVisible(false);
                         Closed.Fire();
                     });
}

} // namespace game
