/*
 * Gives sticker packs through two buttons, one for gems and one for a watched video. The gem
 * button closes the sticker screens, then either opens the store or takes the gems, asks for the
 * packs and shows the opening panel. The video button hands its tap to the RvButtonDecorator on
 * its own object and adds a pack only if the callback reports a reward. Both go through
 * StickerCollectionsController and give nothing when there is none.
 */
#include "liveops/stickers/PurchaseStickersButton.h"

#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/ports/StorePort.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "liveops/stickers/StickerCollectionPanel.h"
#include "liveops/stickers/StickerCollectionsController.h"
#include "liveops/stickers/StickerCollectionsPanel.h"
#include "liveops/stickers/StickersPackOpeningPanel.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 BUTTON_SIZE{320, 64};

// Either panel may be absent, so the same call serves whichever screen the button stands on.
void HideStickerScreens() {
    if (StickerCollectionPanel::Instance) {
        StickerCollectionPanel::Instance->Hide();
    }
    if (StickerCollectionsPanel::Instance) {
        StickerCollectionsPanel::Instance->Hide();
    }
}

} // namespace

void PurchaseStickersButton::Build() {
    Sized(BUTTON_SIZE.x, BUTTON_SIZE.y);
    const StickerCollectionsConfig& config = StickerCollectionsController::Config();
    _button = theme::AddButton(Object(), "buy",
                               Tr("TXT_STICKERS_BUY", config.PuchasePackReward, config.PuchaseGemsCost),
                               theme::GREEN)
                  .Font(22)
                  .Sized(BUTTON_SIZE.x, BUTTON_SIZE.y);
    _button->OnTap(this, &PurchaseStickersButton::CALLBACK_BUTTON_OnPurchasePressed);
}

void PurchaseStickersButton::Refresh() {
    const StickerCollectionsController* controller = StickerCollectionsController::Instance.Get();
    // Without a controller the button stays hidden too, as nothing could be bought.
    SetVisible(StickerCollectionsController::IsVersion2() && controller && !controller->IsCompleted());
    _button->SetInteractable(true);
}

void PurchaseStickersButton::CALLBACK_BUTTON_OnPurchasePressed() {
    const StickerCollectionsController* controller = StickerCollectionsController::Instance.Get();
    if (!controller || !_button->IsInteractable()) {
        return;
    }
    // One purchase a showing: a second tap as the album fades out buys nothing.
    _button->SetInteractable(false);
    const StickerCollectionsConfig& config = StickerCollectionsController::Config();
    // The same source goes with the spending and with the packs, so the two can be matched: a
    // screen name of "album" gives "stickers_album".
    const std::string source = "stickers_" + _screenName;
    HideStickerScreens();
    // Having exactly the price is enough: at a cost of 100, 100 gems buy and 99 lead to the store.
    // The sticker screens are closed by then in both cases.
    if (CurrencyV2Controller::Gems() < config.PuchaseGemsCost) {
        StorePort::Get().OpenStore(GameState::Home, nullptr);
        return;
    }
    CurrencyV2Controller::RemoveCurrency(Currency_Data(config.PuchaseGemsCost, CurrencyType::Gems), source);
    controller->PurchaseStickersPacks(config.PuchasePackReward, source);
    if (StickersPackOpeningPanel::Instance) {
        StickersPackOpeningPanel::Instance->Show();
    }
}

void StickerCollectionsRVButton::Build() {
    // OnClick looks this component up on the same object and ignores the tap if it is not there.
    Object().Add<RvButtonDecorator>();
    _button = theme::AddButton(Object(), "watch", Tr("TXT_STICKERS_VIDEO_PACK"), theme::GOLD)
                  .WithVideo()
                  .Font(22)
                  .Sized(BUTTON_SIZE.x, BUTTON_SIZE.y);
    Sized(BUTTON_SIZE.x, BUTTON_SIZE.y);
    _button->OnTap(this, &StickerCollectionsRVButton::OnClick);
}

void StickerCollectionsRVButton::OnEnable() {
    const StickerCollectionsController* controller = StickerCollectionsController::Instance.Get();
    if (controller && controller->IsCompleted()) {
        SetVisible(false);
    }
    OptimizationCustomEventTrackerWrapper::TrackShowEvent(_placement, true);
}

void StickerCollectionsRVButton::OnClick() {
    RvButtonDecorator* rv = Object().Get<RvButtonDecorator>();
    // A tap while an earlier one is still being handled is dropped, so it neither starts a second
    // video nor counts as a second click.
    if (!rv || rv->IsHandleInProgress()) {
        return;
    }
    // The outcome arrives later, in OnVideoWatched; the click below is tracked without waiting for
    // it.
    StartRoutine(rv->HandleRvClick(
        this, [this](bool rewarded) { OnVideoWatched(rewarded); }, _placement));
    OptimizationCustomEventTrackerWrapper::TrackClickEvent("sticker_collections_" + _placement, true);
}

void StickerCollectionsRVButton::OnVideoWatched(bool rewarded) {
    // Looked up again, since the controller may have gone while the video ran.
    StickerCollectionsController* controller = StickerCollectionsController::Instance.Get();
    if (!rewarded || !controller) {
        return;
    }
    controller->AddStickerPack(_placement);
    // The callback may be empty; it runs after the pack is added, so it can refresh what depends
    // on the pack.
    if (_granted) {
        _granted();
    }
}

} // namespace game
