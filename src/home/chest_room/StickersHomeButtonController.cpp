/*
 * Builds a tile that rests outside the left edge and slides it in or out as the game state
 * changes. OnEnable switches the whole object off when the button is not wanted; otherwise it
 * connects to the state signal and checks at once. Each Show refreshes the badge and the shine
 * before it decides whether a slide is needed. Two handles hold the running motion, _seq for the
 * shine and _move for the slide, and each is killed before it is replaced.
 */
#include "home/chest_room/StickersHomeButtonController.h"

#include "engine/core/Log.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float SIZE = 96;
/// From the left edge, in canvas units: shown, and hidden beyond it.
constexpr float IN_X = 12;
// -96 - 24 = -120, so the tile's right edge stops 24 units short of the left edge.
constexpr float OUT_X = -SIZE - 24;
constexpr float MOVE_SECONDS = 0.2f;
constexpr float BADGE_DELAY = 1.5f;
/// One punch of the shine every 1.2 + 0.45 + 5 seconds.
constexpr float SHINE_AT = 1.2f;
constexpr float SHINE_SECONDS = 0.45f;
constexpr float SHINE_REST = 5;
constexpr Vec3 SHINE_PUNCH{15, 15, 15};

} // namespace

bool StickersHomeButtonController::IsWanted() {
    return Configs().dailyMissionsConfig.IsEnabled && FeatureManager::Config().StickerCollections &&
           StickersPort::Get().HasAlbum() &&
           ServiceLocator::GetGameCount() >= Configs().stickerCollectionsConfig.FirstTimeAppearLevel;
}

void StickersHomeButtonController::Build() {
    Sized(SIZE + IN_X, SIZE);
    auto& button =
        theme::AddTile(*this, "stickers", theme::PURPLE).Sized(SIZE, SIZE).At(ui::LEFT, {OUT_X, 0});
    button.OnTap(this, [] { StickersPort::Get().OpenCollections(); });
    _content = button.GetRect();
    theme::AddIcon(button.Face(), "icon", theme::Emoji("📔"), 52).At(ui::CENTER, {0, 10});
    theme::AddCaption(button.Face(), "label", Tr("TXT_STICKERS_BUTTON"), 17)
        .Tinted(WHITE)
        .At(ui::BOTTOM, {0, 6});
    _shiny = theme::AddIcon(button.Face(), "shine", Sprite::Icon(Figure::Sparkle, WHITE), 30)
                 .At(ui::TOP_LEFT, {8, -8});
    _badge = theme::AddBadge(button, "badge").At(ui::TOP_RIGHT, {6, 6}).GetRect();
    // Starts inactive, so IsIn is false and the first Show plays the slide.
    _content->Object().SetActive(false);
}

void StickersHomeButtonController::OnEnable() {
    if (!IsWanted()) {
        Object().SetActive(false);
        return;
    }
    EndShine();
    ApplyBadge();
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Connect(this, &StickersHomeButtonController::CheckAndShow);
        CheckAndShow();
    }
}

void StickersHomeButtonController::OnDisable() {
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
}

void StickersHomeButtonController::CheckAndShow() {
    GameStateController::Instance()->IsHomeVisible() ? Show() : Hide();
}

void StickersHomeButtonController::EndShine() {
    _seq.Kill();
    // A shine killed in the middle of its punch would leave the icon tilted.
    _shiny->Object().SetLocalRotation(NO_ROTATION);
}

void StickersHomeButtonController::ApplyBadge() {
    if (!StickersPort::Get().HasNewSticker()) {
        _badge->SetVisible(false);
        _shiny->SetVisible(false);
        EndShine();
        return;
    }
    _badge->SetVisible(true);
    // Show may run again while the badge is still popping in, and the old tween would work against
    // the new start from zero.
    Tween::KillAll(*_badge);
    _badge->Object().SetLocalScale(0);
    Tween::Scale(*_badge, 1, 0.35f).Delay(BADGE_DELAY).Eased(Ease::OutBack);
    _shiny->SetVisible(true);
    _seq = Sequence(this)
               .Insert(SHINE_AT, Tween::PunchRotation(*_shiny, SHINE_PUNCH, SHINE_SECONDS, 10, 1))
               .AppendInterval(SHINE_REST)
               .Loops(FOREVER);
}

// Meant for the tile at rest: while it slides, x differs from IN_X, so a Show that comes then
// starts again from OUT_X.
bool StickersHomeButtonController::IsIn() const {
    return _content->Object().IsActiveSelf() && _content->AnchoredPosition().x == IN_X;
}

void StickersHomeButtonController::Show() {
    EndShine();
    Log::Info("NotificationBadge Sticker {}", StickersPort::Get().HasNewSticker() ? "True" : "False");
    ApplyBadge();
    if (IsIn()) {
        return;
    }
    _content->Object().SetActive(true);
    // A hide still running would pull the tile back out and switch it off at its end.
    _move.Kill();
    _content->SetAnchoredX(OUT_X);
    _move = ui::TweenAnchoredX(*_content, IN_X, MOVE_SECONDS).Eased(Ease::OutBack);
}

void StickersHomeButtonController::Hide() {
    _move.Kill();
    // The tile stays active until it is out, as switching it off first would cut the slide short.
    _move = ui::TweenAnchoredX(*_content, OUT_X, MOVE_SECONDS).OnComplete(this, [this] {
        _content->Object().SetActive(false);
    });
}

} // namespace game
