/*
 * Keeps the home's side tile in step with the game state. When the feature is live, enabling
 * subscribes CheckAndShow to state changes and runs it once, and each later change slides the tile
 * in or out. Show asks OpensPack first, so a pack that can be opened takes the place of the tile's
 * entrance. The tile exists only once Build has run: Hide tests for that, while Show relies on it.
 */
#include "liveops/stickers/StickerCollectionsHomeButtons.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/state/GameStateController.h"
#include "liveops/stickers/IconAnimation.h"
#include "liveops/stickers/StickerCollectionsController.h"
#include "liveops/stickers/StickerCollectionsPanel.h"
#include "liveops/stickers/StickersPackOpeningPanel.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// Real seconds before the badge of a new sticker pops in.
constexpr float BADGE_DELAY = 1.5f;
/// How far the album's icon jumps when it calls for attention, in canvas units.
constexpr float ICON_JUMP = 14;

bool HomeInFront() {
    const GameStateController* states = GameStateController::Instance();
    return states && states->IsHomeVisible();
}

} // namespace

void StickerCollectionsHomeButtons::Build() {
    Instance = this;
    Sized(SideTile::SIZE.x, SideTile::SIZE.y);
    _tile.emplace(Object(), "stickers", theme::Emoji("📔"), Tr("TXT_STICKERS_BUTTON"), theme::PURPLE, -1);
    _tile->Content().OnTap(this, &StickerCollectionsHomeButtons::Open);
    if (SceneObject* icon = _tile->Content().Face().Object().FindChild("icon")) {
        icon->Add<IconAnimation>(ICON_JUMP);
    }
}

void StickerCollectionsHomeButtons::OnEnable() {
    // Returning here also skips the subscription, so later state changes do not bring the tile in
    // until the component is enabled again.
    if (!StickerCollectionsController::IsLive() || !StickerCollectionsController::Instance) {
        Hide();
        return;
    }
    GameStateController::Instance()->OnGameStateChange.Connect(this,
                                                               &StickerCollectionsHomeButtons::CheckAndShow);
    // The home may be in front already, so the tile does not wait for the next change.
    CheckAndShow();
}

void StickerCollectionsHomeButtons::OnDisable() {
    // This also runs when OnEnable returned before connecting, and the state controller itself may
    // be gone by then.
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
}

void StickerCollectionsHomeButtons::CheckAndShow() {
    const StickerCollectionsController* controller = StickerCollectionsController::Instance.Get();
    HomeInFront() && controller ? Show(controller->HasNewSticker()) : Hide();
}

/// A ready pack that can give a sticker; one that cannot would hold the home for nothing.
bool StickerCollectionsHomeButtons::OpensPack() const {
    // The panel's Instance is part of the test, so Show can use it without testing again.
    const StickerCollectionsController* controller = StickerCollectionsController::Instance.Get();
    return controller && StickerCollectionsController::IsStickersPackReady() &&
           controller->CanDrawSticker() && HomeInFront() && StickersPackOpeningPanel::Instance;
}

void StickerCollectionsHomeButtons::Show(bool notificationBadge) {
    if (OpensPack()) {
        StickersPackOpeningPanel::Instance->Show();
        return;
    }
    _tile->SlideIn();
    _tile->SetBadge(notificationBadge, BADGE_DELAY);
}

void StickerCollectionsHomeButtons::Hide() {
    if (_tile) {
        _tile->SlideOut();
    }
}

void StickerCollectionsHomeButtons::Open() {
    // The 0 pops the album in over the home and marks it as not opened from a tab, which decides
    // how it closes.
    if (StickerCollectionsPanel::Instance) {
        StickerCollectionsPanel::Instance->Show(0);
    }
}

} // namespace game
