/*
 * Shows the album's grid of collections and handles the moves between it, a collection's page and
 * the home. BuildBody makes the tiles once, and each showing only refreshes them through Fill,
 * matched by collection id. The routine in _promoHider runs while the album is in view; both Hide
 * methods and NavigateToCollection stop it. The side given to Show is remembered as _fromTab,
 * which picks the way out when the close button is tapped.
 */
#include "liveops/stickers/StickerCollectionsPanel.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "home/footer/FooterController.h"
#include "liveops/stickers/PurchaseStickersButton.h"
#include "liveops/stickers/StickerCollectionPanel.h"
#include "liveops/stickers/StickerCollectionsController.h"
#include "liveops/stickers/StickersCollectionView.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr int COLUMNS = 3;
constexpr float SPACING = 12;
/// Each tile's badge waits this much longer than the one before.
constexpr float TILE_DELAY = 0.03f;

void SetState(GameState state) {
    GameStateController::Instance()->SetCurrentState(state);
}

} // namespace

StickerCollectionsPanel::StickerCollectionsPanel() : FooterPage(Tr("TXT_STICKERS_TITLE"), theme::PURPLE) {}

void StickerCollectionsPanel::BuildBody(ui::Rect& body) {
    Instance = this;
    body.SetInsets({0, FooterLayout::HEADER, 0, FooterLayout::HEIGHT});
    // In the middle of the room left: a taller screen only adds space around it.
    ui::Stack& column = theme::AddColumn(body, "column", SPACING).At(0, 0);
    ui::Grid& grid = theme::AddGrid(column, "grid", COLUMNS, StickersCollectionView::SIZE, SPACING);
    // The tiles are made only here, so the controller must hold its collections before the page is
    // built.
    if (const StickerCollectionsController* controller = StickerCollectionsController::Instance.Get()) {
        for (const StickerCollectionData& collection : controller->Collections()) {
            _views.push_back(grid.Object().AddChild<StickersCollectionView>(collection.collectionId,
                                                                            collection.collectionId));
        }
    }
    _purchase = column.Object().AddChild<PurchaseStickersButton>("purchase", "album");
}

void StickerCollectionsPanel::Show(int dir) {
    // A side without a footer counts as not from a tab, since OnCloseTapped would have no Play
    // button to press.
    _fromTab = dir != 0 && FooterController::Instance;
    dir == 0 ? PopIn() : SlideIn(dir);
    SetState(GameState::StickerCollections);
    // The earlier routine ends before the handle takes a new one, so showing the page twice keeps
    // one at a time.
    _promoHider.Stop();
    _promoHider = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
    Fill();
}

// Sets no game state, as the collection's page left it at StickerCollections, and leaves _fromTab
// alone, so the album still closes the way it was opened.
void StickerCollectionsPanel::ShowAgain() {
    SetVisible(true);
    Fill();
    _promoHider.Stop();
    _promoHider = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
}

void StickerCollectionsPanel::Fill() {
    const StickerCollectionsController* controller = StickerCollectionsController::Instance.Get();
    if (!controller) {
        return;
    }
    // Grows by TILE_DELAY with each matched tile: the first waits 0.03 seconds, the third 0.09.
    float delay = 0;
    for (const auto& [id, status] : controller->GetCollectionsStatus()) {
        for (const Ref<StickersCollectionView>& view : _views) {
            // Matching by id keeps a tile right whatever its place in the status list; a status
            // without a tile is passed over and adds no delay.
            if (view->CollectionId() == id) {
                delay += TILE_DELAY;
                view->Initialize(
                    status.collected, StickerCollectionsController::COLLECTION_SIZE, status.hasNewSticker,
                    status.locked,
                    [this](const std::string& collectionId) { NavigateToCollection(collectionId); }, delay);
            }
        }
    }
    _purchase->Refresh();
}

void StickerCollectionsPanel::NavigateToCollection(const std::string& collectionId) {
    // The page comes from SetCollectionPanel; until it is set, a tap on a tile leaves the album as
    // it is.
    if (!_stickerCollectionPanel) {
        return;
    }
    _stickerCollectionPanel->Initialize(collectionId);
    _stickerCollectionPanel->Show();
    _promoHider.Stop();
    // Hidden without sliding out or touching the state, so ShowAgain only has to make it visible
    // and refill it.
    SetVisible(false);
}

void StickerCollectionsPanel::Hide(int dir) {
    _promoHider.Stop();
    SlideOut(dir, [] {
        // The screen that opens next sets the state; should none have, the home is in front again.
        if (GameStateController::Instance()->CurrentState() == GameState::StickerCollections) {
            SetState(GameState::Home);
        }
    });
}

void StickerCollectionsPanel::Hide() {
    _promoHider.Stop();
    if (IsShown()) {
        PopOut();
    }
    // Set even when the page was not shown, so this way out ends with the home state in either
    // case.
    SetState(GameState::Home);
}

void StickerCollectionsPanel::OnCloseTapped() {
    if (!IsShown()) {
        return;
    }
    if (_fromTab) {
        // The tab and the page agree: the footer slides the page out, and Play brings the home back.
        FooterController::Instance->Button(FooterButtonType::Play).CALLBACK_BUTTON_OnButtonPressed();
    } else {
        Hide();
    }
}

} // namespace game
