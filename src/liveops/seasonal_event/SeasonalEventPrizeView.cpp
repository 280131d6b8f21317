/*
 * Shows one event prize as one of three layouts laid over the same square, skin, coins or gems,
 * with a fade and a check mark on top once it is claimed. Build makes the parts and ends in the
 * empty, unclaimed state. SetPrize then picks the layout by the model's dynamic type, and
 * SetClaimed sets or animates the marks. Hiding works on the group's alpha alone, so it changes
 * neither the chosen layout nor the claim.
 */
#include "liveops/seasonal_event/SeasonalEventPrizeView.h"

#include "ui_toolkit/theme/Theme.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

constexpr float OVERLAY_ALPHA = 0.8f;
constexpr float OVERLAY_SECONDS = 0.2f;
constexpr float CHECK_SECONDS = 0.3f;
constexpr float CHECK_FROM_SCALE = 3;
constexpr float CHECK_SIZE = 36;
constexpr float AMOUNT_ICON = 36;
constexpr float AMOUNT_FONT = 19;
constexpr float SKIN_ICON = 62;
/// Paid prizes sink into the bubble's own white, still to be made out.
constexpr Color OVERLAY = Color::Hex(0xFFFFFF, 0.6f);

} // namespace

void SeasonalEventPrizeView::Build() {
    Sized(SIZE);
    _canvasGroup = theme::AddGroup(Object(), "prize").Fill();
    SceneObject& group = _canvasGroup->Object();
    theme::AddPatch(group, "well", theme::WELL, 18).Fill();
    _skinParent = theme::AddRect(group, "skin").Fill().Object();
    _skinImage = theme::AddIcon(*_skinParent, "icon", {}, SKIN_ICON);
    _coinParent = AddAmountLayout("coins", theme::CoinIcon(), _coinText);
    _gemParent = AddAmountLayout("gems", theme::GemIcon(), _gemText);
    _spawnPosition = theme::AddRect(group, "coinGemPosition").Sized(1).At(ui::CENTER, {0, 8});
    _skinPosition = theme::AddRect(group, "skinPosition").Sized(SKIN_ICON).At(ui::CENTER);
    _fadeOverlayImage =
        theme::AddImage(group, "fade", Sprite::Rounded(18, OVERLAY)).Tinted(WHITE.WithAlpha(OVERLAY_ALPHA));
    _checkmarkImage = theme::AddSeal(group, "check", CHECK_SIZE).At(ui::BOTTOM_RIGHT, {6, -6});
    // These two calls come last, as they reach into the layouts and marks made above.
    SetPrize(nullptr);
    SetClaimed(false, true);
}

// The label goes into the caller's field through `text`, so that SetPrize can rewrite it later;
// the layout itself is returned.
SceneObject& SeasonalEventPrizeView::AddAmountLayout(std::string name, Sprite icon, Ref<ui::Label>& text) {
    SceneObject& layout = theme::AddRect(*_canvasGroup, std::move(name)).Fill().Object();
    theme::AddIcon(layout, "icon", std::move(icon), AMOUNT_ICON).At(ui::TOP, {0, -4});
    text = theme::AddWorldText(layout, "amount", "", AMOUNT_FONT).Sized(SIZE, 26).At(ui::BOTTOM, {0, 2});
    return layout;
}

void SeasonalEventPrizeView::SetPrize(std::shared_ptr<const AbstractPrizeModel> prizeModel) {
    _prizeModel = std::move(prizeModel);
    // All three go off first, so that a view used again drops its former prize. A null model fails
    // each cast below and leaves the square empty.
    for (SceneObject* layout : {_skinParent.Get(), _coinParent.Get(), _gemParent.Get()}) {
        layout->SetActive(false);
    }
    if (const auto* coins = dynamic_cast<const CoinsModel*>(_prizeModel.get())) {
        _coinParent->SetActive(true);
        _coinText->SetText(fmt::format("+{}", coins->amount));
    } else if (const auto* gems = dynamic_cast<const GemsModel*>(_prizeModel.get())) {
        _gemParent->SetActive(true);
        _gemText->SetText(fmt::format("+{}", gems->amount));
    } else if (const auto* skin = dynamic_cast<const SkinModel*>(_prizeModel.get())) {
        _skinParent->SetActive(true);
        _skinImage->SetSprite(skin->skin.skinIcon);
    }
}

Promise SeasonalEventPrizeView::SetClaimed(bool isClaimed, bool instantly) {
    // Tweens of an earlier call are stopped first; left running, they could overwrite the scale
    // and alpha set below.
    Tween::KillAll(*_checkmarkImage);
    Tween::KillAll(*_fadeOverlayImage);
    _checkmarkImage->SetVisible(isClaimed);
    _fadeOverlayImage->SetVisible(isClaimed);
    // Back to the resting look, since a stopped tween may have left the mark halfway, say at scale
    // 2 and alpha 0.4. The instant path returns with these values.
    _checkmarkImage->Object().SetLocalScale(1);
    _checkmarkImage->SetAlpha(1);
    _fadeOverlayImage->SetAlpha(OVERLAY_ALPHA);
    if (!isClaimed || instantly) {
        return Promise::Resolved();
    }
    ui::TweenAlpha(*_fadeOverlayImage, OVERLAY_ALPHA, OVERLAY_SECONDS).From(0);
    Tween::Scale(*_checkmarkImage, 1, CHECK_SECONDS).From(CHECK_FROM_SCALE).Eased(Ease::OutBounce);
    // The check mark takes 0.3 s and the overlay 0.2 s, so the promise of this tween covers the
    // whole animation.
    return ui::TweenAlpha(*_checkmarkImage, 1, CHECK_SECONDS).From(0).GetPromise();
}

bool SeasonalEventPrizeView::IsClaimShown() const {
    return _checkmarkImage->Object().IsActiveSelf();
}

// Alpha 0 leaves the objects active and in place, so SkinPosition can still be read while the
// prize is hidden, and IsClaimShown keeps its answer.
void SeasonalEventPrizeView::SetHidden(bool isHidden) {
    _canvasGroup->SetAlpha(isHidden ? 0 : 1);
}

} // namespace game
