/*
 * Shows one collection as a tappable tile. Build lays out both looks, the progress bar and the
 * lock, from the collection's id; Initialize then picks one, fills in the count and may pop the
 * badge. It can be called again to refresh the tile, so each look undoes what the other set. Taps
 * reach the caller through the callback kept by Initialize.
 */
#include "liveops/stickers/StickersCollectionView.h"

#include "foundation/localization/LocalizationManager.h"
#include "liveops/stickers/StickerCollectionsController.h"
#include "platform_bridge/SDKManager.h"
#include "ui_toolkit/theme/Theme.h"
#include "ui_toolkit/theme/Tones.h"

namespace game {

using namespace engine;

namespace {

constexpr Color LOCKED_TINT{0.5f, 0.5f, 0.5f, 1};
constexpr float PICTURE_SIZE = 100;
constexpr float BADGE_SECONDS = 0.5f;

} // namespace

void StickersCollectionView::Build() {
    Sized(SIZE.x, SIZE.y);
    const StickerCollectionsController* controller = StickerCollectionsController::Instance.Get();
    // Stays null without the controller; the tile then falls back to purple, the bare id as its
    // title and an empty picture.
    const StickerCollectionGraphic* graphic = controller ? &controller->GetGraphic(_collectionId) : nullptr;
    _button = theme::AddTile(Object(), _collectionId, theme::PAPER).Sized(SIZE.x, SIZE.y);
    _button->OnTap(this, &StickersCollectionView::Click);
    ui::Image& face = _button->Face();
    const Color color = graphic ? graphic->color : theme::PURPLE.base;
    theme::AddPatch(face, "well", color.WithAlpha(0.22f), 18)
        .Sized(SIZE.x - 16, PICTURE_SIZE + 8)
        .At(ui::TOP, {0, -8});
    _top =
        theme::AddImage(face, "picture", controller ? controller->GetHeaderSprite(_collectionId) : Sprite())
            .Sized(SIZE.x - 12, PICTURE_SIZE)
            .KeepingAspect()
            .At(ui::TOP, {0, -12});
    _title = theme::AddText(face, "title", graphic ? Tr(graphic->title) : _collectionId, 19)
                 .Wide(SIZE.x - 16)
                 .At(ui::TOP, {0, -PICTURE_SIZE - 22});
    _slider = theme::AddProgressBar(face, "bar", theme::ToneOf(color))
                  .Sized(SIZE.x - 24, 26)
                  .At(ui::BOTTOM, {0, 16});
    _lockedContent = theme::AddRect(face, "locked").Sized(SIZE.x - 24, 40).At(ui::BOTTOM, {0, 14});
    theme::AddIcon(*_lockedContent, "lock", theme::Glyph(Figure::Lock, theme::GREY.light), 40);
    _notificationBadge = theme::AddBadge(face, "badge");
    _notificationBadge->SetVisible(false);
}

void StickersCollectionView::Initialize(int current, int max, bool hasNew, bool isLocked, OnClick onClick,
                                        float animationDelay) {
    // Hidden first, because the tile may carry a badge from an earlier call and the locked path
    // returns before the badge is looked at again.
    _notificationBadge->SetVisible(false);
    _locked = isLocked;
    if (isLocked) {
        // Drops the callback of an earlier unlocked showing, which would otherwise still answer
        // taps.
        _onClick = nullptr;
        ShowLocked();
        return;
    }
    _onClick = std::move(onClick);
    ShowUnlocked();
    // Also catches 0 of 0, which shows as complete and never reaches the division below. Otherwise
    // 3 of 12 fills the bar to 0.25.
    if (current == max) {
        _slider->SetValue(1);
        _slider->TextLabel().SetText(Tr("完成"));
    } else {
        _slider->SetCount(current, max);
        _slider->SetValue(current == 0 ? 0 : static_cast<float>(current) / static_cast<float>(max));
    }
    if (hasNew) {
        PopBadge(animationDelay);
    }
}

// The lock and the bar share the strip at the bottom of the face, so one must be hidden when the
// other shows.
void StickersCollectionView::ShowLocked() {
    _lockedContent->SetVisible(true);
    _slider->SetVisible(false);
    _top->SetColor(LOCKED_TINT);
    _title->SetColor(theme::MUTED);
}

// Besides restoring the colours, it passes the id to SDKManager, so each Initialize of an unlocked
// tile sends one call.
void StickersCollectionView::ShowUnlocked() {
    _top->SetColor(WHITE);
    _title->SetColor(theme::NAVY);
    _slider->SetVisible(true);
    _lockedContent->SetVisible(false);
    SDKManager::SendTjSelfCollection(_collectionId, "");
}

void StickersCollectionView::PopBadge(float delay) {
    // A sequence still running from an earlier call would go on setting the scale against the new
    // one.
    _badgeGrow.Kill();
    _notificationBadge->SetVisible(true);
    // Visible but of no size during the delay, so HasBadge is already true before anything can be
    // seen.
    _notificationBadge->Object().SetLocalScale(0);
    // Falls in from four times its size once the tile before it has begun.
    _badgeGrow = Sequence(this)
                     .AppendInterval(delay)
                     .AppendCallback([this] { _notificationBadge->Object().SetLocalScale(4); })
                     .Append(Tween::Scale(*_notificationBadge, 1, BADGE_SECONDS).Eased(Ease::OutBounce));
}

bool StickersCollectionView::HasBadge() const {
    return _notificationBadge->Object().IsActiveSelf();
}

const ui::Label& StickersCollectionView::CountText() const {
    return _slider->TextLabel();
}

void StickersCollectionView::Click() {
    if (_onClick) {
        _onClick(_collectionId);
    }
}

} // namespace game
