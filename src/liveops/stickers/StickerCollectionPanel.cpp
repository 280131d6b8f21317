/*
 * Shows one collection's stickers, progress and reward, and pays the coins for completing it.
 * BuildBody makes the widgets without contents; Initialize fills them for a collection id, while
 * Show merely pops the page in, so Initialize has to be called for the right collection as well.
 * InitializeReward may start a timer that ends in PayReward, and Hide stops it. The close button
 * hides the page and brings the album back, whereas leaving the album's game state just hides the
 * page.
 */
#include "liveops/stickers/StickerCollectionPanel.h"

#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "liveops/stickers/StickerCollectionsController.h"
#include "liveops/stickers/StickerCollectionsPanel.h"
#include "liveops/stickers/StickerView.h"
#include "ui_toolkit/theme/Theme.h"
#include "ui_toolkit/theme/Tones.h"

namespace game {

using namespace engine;

namespace {

constexpr int COLUMNS = 3;
constexpr float SPACING = 10;
// Added up from cell to cell: the first starts at 0 and the ninth at 8 x 0.03 = 0.24.
constexpr float CELL_DELAY = 0.03f;
constexpr float BANNER_HEIGHT = 104;
/// The collection's pattern, repeated across the banner in squares of this many units.
constexpr float TILE_SIZE = 52;
// Nine by two squares of 52 make 468 by 104: the full height of the banner, with 12 units free at
// either side of its 492.
constexpr IVec2 BANNER_TILES{9, 2};
constexpr float FLAG_DELAY = 0.5f;
constexpr float POP_SECONDS = 0.35f;

} // namespace

StickerCollectionPanel::StickerCollectionPanel() : FooterPage({}, theme::PURPLE) {}

void StickerCollectionPanel::BuildBody(ui::Rect& body) {
    Instance = this;
    body.SetInsets({0, FooterLayout::HEADER, 0, FooterLayout::HEIGHT});
    // In the middle of the room left: a taller screen only adds space around it.
    ui::Stack& column = theme::AddColumn(body, "page", 12).At(0, 0);
    ui::Rect& banner = theme::AddRect(column, "banner").Sized(492, BANNER_HEIGHT);
    _background = theme::AddPanel(banner, "background", theme::PAPER, 24);
    _pattern = theme::AddGrid(banner, "pattern", BANNER_TILES.x, Vec2(TILE_SIZE), 0).At(0, 0);
    for (int i = 0; i < BANNER_TILES.x * BANNER_TILES.y; ++i) {
        _tiles.push_back(theme::AddImage(*_pattern, fmt::format("tile{}", i)).Sized(TILE_SIZE, TILE_SIZE));
    }
    _logo = theme::AddImage(banner, "logo").Sized(2 * BANNER_HEIGHT, BANNER_HEIGHT).KeepingAspect();
    ui::Grid& grid = theme::AddGrid(column, "stickers", COLUMNS, StickerView::SIZE, SPACING);
    // Makes a cell for each place a collection can have; Initialize hides those that the
    // collection shown does not fill.
    for (int i = 0; i < StickerCollectionsController::COLLECTION_SIZE; ++i) {
        _stickers.push_back(grid.Object().AddChild<StickerView>(fmt::format("cell{}", i + 1)));
    }
    ui::Stack& progress = theme::AddRow(column, "progress", 12);
    _slider = theme::AddProgressBar(progress, "bar", theme::GOLD).Sized(300, 32);
    _reward = theme::AddRect(progress, "reward").Sized(150, 52);
    theme::AddPatch(*_reward, "well", theme::GLASS, 26);
    _rewardText = theme::AddWorldText(*_reward, "coins", {}, 24).At(-10, 0);
    _rewardCollectedFlag = theme::AddSeal(*_reward, "redeemed", 40).At(ui::RIGHT, {4, 0});
}

void StickerCollectionPanel::OnEnable() {
    FooterPage::OnEnable();
    if (OptimizationHelper::IsMainMenuV2Enabled()) {
        GameStateController::Instance()->OnGameStateChange.Connect(this,
                                                                   &StickerCollectionPanel::HideOutsideAlbum);
    }
}

void StickerCollectionPanel::OnDisable() {
    // Disconnects whichever menu is on, and skips it if the state controller is already gone.
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
    FooterPage::OnDisable();
}

// Bound to the state change but reads the current state itself. It calls Hide rather than
// OnCloseTapped, so the album is not shown again when the player has gone elsewhere.
void StickerCollectionPanel::HideOutsideAlbum() {
    if (GameStateController::Instance()->CurrentState() != GameState::StickerCollections) {
        Hide();
    }
}

void StickerCollectionPanel::Initialize(const std::string& collectionId) {
    const StickerCollectionsController* controller = StickerCollectionsController::Instance.Get();
    const StickerCollectionData* collection = controller ? controller->GetCollection(collectionId) : nullptr;
    // With no controller or an unknown id the page is left exactly as it was, still holding the
    // previous collection.
    if (!collection) {
        return;
    }
    _collectionId = collectionId;
    const StickerCollectionGraphic& graphic = controller->GetGraphic(collectionId);
    Title().Title().SetText(Tr(graphic.title));
    _logo->SetSprite(controller->GetHeaderSprite(collectionId));
    _background->SetColor(controller->GetCollectionColor(collectionId));
    for (const Ref<ui::Image>& tile : _tiles) {
        tile->SetSprite(Sprite::FromTexture(graphic.tile));
    }
    _slider->SetTone(theme::ToneOf(controller->GetCollectionColor(collectionId)));
    InitializeReward();
    int collected = 0;
    float delay = 0;
    for (std::size_t i = 0; i < _stickers.size(); ++i) {
        _stickers[i]->SetVisible(i < collection->entries.size());
        if (i < collection->entries.size()) {
            _stickers[i]->Initialize(collectionId, collection->entries[i], delay);
            collected += collection->entries[i].collected ? 1 : 0;
        }
        delay += CELL_DELAY;
    }
    const int size = StickerCollectionsController::COLLECTION_SIZE;
    // Counted against the fixed collection size rather than the number of entries: 4 collected of
    // 9 fills the bar to about 0.44. A full collection shows a word in place of the count.
    if (collected < size) {
        _slider->SetCount(collected, size);
        _slider->SetValue(static_cast<float>(collected) / static_cast<float>(size));
    } else {
        _slider->SetValue(1);
        _slider->TextLabel().SetText(Tr("完成"));
    }
}

void StickerCollectionPanel::InitializeReward() {
    // The timer's callback reads _collectionId when it fires. Left running from an earlier
    // collection, it would pay for the new one before that one's own delay had passed.
    _payment.Stop();
    const StickerCollectionsController& controller = *StickerCollectionsController::Instance;
    _reward->SetVisible(StickerCollectionsController::IsVersion2());
    if (!StickerCollectionsController::IsVersion2()) {
        return;
    }
    _rewardText->SetText(Tr("+{0}", StickerCollectionsController::Config().CoinsReward) + "<sprite=0>");
    const bool redeemed = controller.IsCollectionRedeemed(_collectionId);
    _rewardCollectedFlag->SetVisible(redeemed);
    // Undoes the scale of 0 from which PayReward starts the flag's pop, so an already redeemed
    // collection shows it at full size.
    _rewardCollectedFlag->Object().SetLocalScale(1);
    if (!redeemed && controller.IsCollectionCompleted(_collectionId)) {
        // Unscaled time keeps the delay in real seconds even if the game's time is slowed or
        // stopped.
        _payment = After(
            REWARD_DELAY, [this] { PayReward(); }, TimeBase::Unscaled);
    }
}

void StickerCollectionPanel::PayReward() {
    StickerCollectionsController* controller = StickerCollectionsController::Instance.Get();
    // Tested again: the page may have been shown twice, or the coins paid meanwhile.
    if (!controller || !controller->IsCollectionCompleted(_collectionId) ||
        controller->IsCollectionRedeemed(_collectionId)) {
        return;
    }
    // Marked and saved as redeemed before the coins are added, so a later call stops at the test
    // above and does not pay again.
    controller->RedeemCollection(_collectionId);
    CurrencyV2Controller::AddReward(
        Currency_Data(StickerCollectionsController::Config().CoinsReward, CurrencyType::Coins),
        "sticker_collections_" + _collectionId,
        RewardFlight{.fromPosition = Vec3(_rewardText->GetRect().ScreenCenter(), 0)});
    // Made visible at scale 0, the flag stays unseen for the half second of FLAG_DELAY and then
    // pops in.
    _rewardCollectedFlag->SetVisible(true);
    _rewardCollectedFlag->Object().SetLocalScale(0);
    Tween::Scale(*_rewardCollectedFlag, 1, POP_SECONDS).Delay(FLAG_DELAY).Eased(Ease::OutBack);
}

void StickerCollectionPanel::Show() {
    ServiceLocator::HideSquarePromo();
    PopIn();
}

void StickerCollectionPanel::Hide() {
    // Closing before the delay is over cancels the payment but loses nothing: the collection is
    // still unredeemed, and the next Initialize for it starts the timer again.
    _payment.Stop();
    if (IsShown()) {
        PopOut();
    }
}

void StickerCollectionPanel::OnCloseTapped() {
    // A second tap as the page fades out is not a second way back.
    if (!IsShown()) {
        return;
    }
    Hide();
    if (StickerCollectionsPanel::Instance) {
        StickerCollectionsPanel::Instance->ShowAgain();
    }
}

} // namespace game
