/*
 * Builds the card for a finished level, fills it with numbers on Open and shrinks it away on
 * Close. Build leaves it hidden and keeps the widgets that Open refills for each win. A tap on
 * either button goes through Claim, which silences the card and passes a flag to GameManager;
 * closing is a separate call, so the card stays up until someone makes it.
 */
#include "endless/hud/WinPanel.h"

#include "endless/core/GameManager.h"
#include "endless/core/Utility.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/flow/breaks/NativeAdRoom.h"

namespace game::endless {

using namespace engine;

namespace {

constexpr const char* STAR = "<sprite name=Star>";
/// The card's middle, from the screen's top: its ribbon clears the top band's level bar, and its bottom the
/// native ad under it.
constexpr float CARD_FROM_TOP = 400;

std::string Stars(std::int64_t stars) {
    return Utility::ToShortString(stars) + STAR;
}

} // namespace

void WinPanel::Build() {
    Fill().Hidden();
    _popup = theme::AddPopup(*this, "popup", "", theme::GOLD);
    ui::Stack& card = _popup->Card();
    PlaceAboveNativeAd(card, CARD_FROM_TOP);
    ui::Rect& stage = theme::AddRect(card, "stage").Sized(416, 90);
    theme::AddSunburst(stage, "rays", 200, theme::GOLD.light.WithAlpha(0.5f));
    theme::AddIcon(stage, "star", theme::StarIcon(), 84);
    _message = theme::AddHeading(card, "message", "", 34).Wide(416);
    _slider = theme::AddProgressBar(card, "slider", theme::GOLD).Sized(336, 34);
    _slider->TextLabel().Font(20);
    BuildButtons(card);
}

void WinPanel::BuildButtons(ui::Stack& card) {
    _claim2Btn = theme::AddButton(card, "double", "", theme::GREEN).WithVideo().Wide(300);
    _claim2Btn->OnTap(this, [this] { Claim(true); });
    _claim = theme::AddButton(card, "claim", "", theme::BLUE).Sized(240, 60).Font(24);
    _claim->OnTap(this, [this] { Claim(false); });
}

void WinPanel::Open(int level, std::int64_t stars, std::int64_t needed) {
    _claim2Btn->SetInteractable(true);
    // Claim and Close both leave the group deaf, and it is made tappable again here, before the
    // panel shows.
    _popup->Group().SetInteractable(true);
    // The bar is drawn full whatever the numbers are; the ratio stands in its label alone.
    _slider->SetValue(1);
    _slider->TextLabel().SetText(Utility::ToShortString(stars) + " / " + Utility::ToShortString(needed));
    _popup->Title().SetText(Tr("等级 {0} 完成", level));
    _message->SetText(Tr("你收集了{0}", Stars(stars)));
    // With 40 stars this button reads 80 and the plain one 40. Both are labels: ClaimPoints gets
    // no sum from here, so what it pays has to agree with them.
    _claim2Btn->SetText(Stars(2 * stars));
    _claim->SetText(Tr("领取 {0}", Stars(stars)));
    SetVisible(true);
    ui::Image& dim = _popup->Dim();
    // A Close may still be sitting out its delay; left alive, its tween would shrink and hide the
    // panel just opened.
    _cardTween.Kill();
    _dimTween.Kill();
    _cardTween = Tween::Scale(_popup->Card(), 1, 0.3f).From(0.3f).Eased(Ease::OutCubic).Unscaled();
    _dimTween = ui::TweenAlpha(dim, theme::DIM.a, 0.2f).From(0.0f).Eased(Ease::OutCubic).Unscaled();
}

void WinPanel::Claim(bool doubled) {
    // One claim a win: the other button goes deaf with this one, though both keep their looks.
    _popup->Group().SetInteractable(false);
    if (GameManager* manager = GameManager::Instance()) {
        manager->ClaimPoints(doubled);
    }
}

void WinPanel::Close(std::function<void()> closed) {
    _popup->Group().SetInteractable(false);
    _cardTween.Kill();
    _dimTween.Kill();
    // Counted from the call, the card starts to shrink at 0.65 s and is gone at 0.95 s, while the
    // dim has faded by 0.3 s.
    _cardTween = Tween::Scale(_popup->Card(), 0, 0.3f)
                     .Delay(0.65f)
                     .Eased(Ease::OutCubic)
                     .Unscaled()
                     .OnComplete(this, [this, closed = std::move(closed)] {
                         // Hidden before the callback runs, so a callback that opens the panel
                         // again is not undone by this line.
                         SetVisible(false);
                         if (closed) {
                             closed();
                         }
                     });
    _dimTween = ui::TweenAlpha(_popup->Dim(), 0, 0.2f).Delay(0.1f).Eased(Ease::OutCubic).Unscaled();
}

} // namespace game::endless
