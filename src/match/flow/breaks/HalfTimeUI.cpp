/*
 * Fills the half-time page with one of two layouts and then asks for an interstitial. The first is
 * a column over a page that is itself the way on; the second is a card with a button for it. Both
 * take their video button from the base class, and taps go to its callbacks.
 */
#include "match/flow/breaks/HalfTimeUI.h"

#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "match/flow/breaks/NativeAdRoom.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float CONTINUE_DELAY = 1.5f;

} // namespace

void HalfTimeUI::Open(SceneObject& page) {
    ui::TweenAlpha(theme::AddDim(page, "blur"), BLUR_ALPHA, 0.3f).From(0);
    // Both conditions are needed: with a first appearance at 5, a game count of 4 still gets the
    // first layout even if the feature is on.
    if (FeatureManager::Config().RemoveHalftimeButton &&
        ServiceLocator::GetGameCount() >= Configs().removeHalfTimeConfig.FirstTimeAppearance) {
        OpenSecondLayout(page);
    } else {
        OpenFirstLayout(page);
    }
    SDKManager::ShowLevelFailInterstitial();
}

void HalfTimeUI::OpenFirstLayout(SceneObject& page) {
    AddBackgroundClick(page);
    auto& column = theme::AddColumn(page, "column").Wide(464);
    PlaceAboveNativeAd(column, 364);
    theme::AddTitle(column, "title", Tr("TXT_HALF_TIME")).Sized(464, 72);
    if (Configs().halfTimeConfig.RVToGetBigger) {
        theme::AddReward(column, "offer", OfferPicture(), 232);
        AddGetBigger(column);
    } else {
        // Without a video to offer, a stopwatch fills the picture's place and no offer is reported
        // as displayed.
        theme::AddReward(column, "stopwatch", theme::Emoji("⏱️"), 232);
    }
    AddContinueHint(column);
    PopIn(column);
}

void HalfTimeUI::OpenSecondLayout(SceneObject& page) {
    auto& popup = theme::AddPopup(page, "popup", Tr("TXT_HALF_TIME"));
    // Open has already dimmed the page, and a second dim would darken the match twice.
    popup.Dim().SetVisible(false);
    auto& card = popup.Card().Padded({24, 48, 24, 16});
    PlaceAboveNativeAd(card, 380);
    theme::AddReward(card, "offer", OfferPicture(), 208);
    theme::AddText(card, "pitch", Tr("TXT_HALF_TIME_PITCH")).Sized(416, 32);
    PopIn(AddGetBigger(card));
    auto& wayOn = theme::AddTextButton(card, "continue", Tr("TXT_RESULT_CONTINUE"));
    // This layout has no background button, so until this one pops in after 1.5 seconds the video
    // is the only choice on the card.
    PopIn(wayOn.OnTap(this, &HalfTimeUI::Callback_Button_EndHalfTime), CONTINUE_DELAY);
    popup.Open();
}

} // namespace game
