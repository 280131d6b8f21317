/*
 * Runs the cleared-screen toast on a ToastCard: Show opens and pops it, and a timer or a tap leads
 * to Hide. Payment hangs on the card's Collected signal, which fires once a showing, so Hide
 * itself pays nothing directly.
 */
#include "endless/hud/AnnounceToast.h"

#include "endless/hud/ToastCard.h"
#include "endless/hud/ToastScore.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundManager.h"

namespace game::endless {

using namespace engine;

namespace {
constexpr float SHOWN_SECONDS = 2.5f;
constexpr float POP_SECONDS = 0.8f;
constexpr float SHRINK_SECONDS = 0.4f;
constexpr float FADE_SECONDS = 0.3f;
} // namespace

void AnnounceToast::Build() {
    PlaceStretched(ui::HORIZONTAL, {});
    PlaceStretched(ui::VERTICAL, {});
    _card = ToastCard::AddTo(*this, Tr("TXT_ENDLESS_SCREEN_CLEARED"), theme::GREEN, 120.0f);
    theme::AddIcon(_card->Body(), "sparkles", theme::Emoji("✨"), 100);
    _card->Collected.Connect(this, &AnnounceToast::AddScore);
    _card->Tapped.Connect(this, &AnnounceToast::Hide);
}

bool AnnounceToast::IsShowing() const {
    return _card->IsShowing();
}

void AnnounceToast::Show() {
    // The flag is spent by the first call; later ones do nothing until it is set again.
    if (!std::exchange(canShow, false)) {
        return;
    }
    SoundManager::PlaySound("Reward_small_01");
    _card->Open(ToastScore::Text());
    // Its own clock: a cleared screen may also complete the level, and stop game time with the win panel.
    SceneObject& panel = _card->Panel();
    // Turned and popped after Open, which kills the panel's running tweens.
    panel.SetLocalRotation(FromEuler({0, 0, 90}));
    Tween::LocalRotate(panel, {0, 0, 0}, POP_SECONDS).Eased(Ease::OutCubic).Unscaled();
    Tween::Scale(panel, scale, POP_SECONDS).From(0.0f).Eased(Ease::OutBack).Unscaled();
    _pendingHide.Stop();
    _pendingHide = After(
        SHOWN_SECONDS, [this] { Hide(); }, TimeBase::Unscaled);
}

void AnnounceToast::Hide() {
    // After a tap the timer is still running and would close the card a second time.
    _pendingHide.Stop();
    _card->Close(SHRINK_SECONDS, FADE_SECONDS);
}

void AnnounceToast::AddScore() {
    ToastScore::Pay();
}

} // namespace game::endless
