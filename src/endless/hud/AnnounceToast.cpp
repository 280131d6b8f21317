#include "endless/hud/AnnounceToast.h"

#include "endless/core/GameManager.h"
#include "endless/core/Utility.h"
#include "endless/hud/ToastCard.h"
#include "endless/hud/ToastScore.h"
#include "engine/ui/WidgetTweens.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundManager.h"

namespace game::endless {

using namespace engine;

namespace {
constexpr float SHOWN_SECONDS = 2.5f;
} // namespace

void AnnounceToast::Build() {
    PlaceStretched(ui::HORIZONTAL, {});
    PlaceStretched(ui::VERTICAL, {});
    _card = Object().AddChild<ToastCard>("card", Tr("TXT_ENDLESS_SCREEN_CLEARED"), theme::GREEN, 120.0f);
    theme::AddIcon(_card->Body(), "sparkles", theme::Emoji("✨"), 100);
    _card->Collected.Connect(this, [this] {
        AddScore();
        Hide();
    });
    _card->SetVisible(false);
}

bool AnnounceToast::IsShowing() const {
    return _card->Object().IsActiveSelf();
}

void AnnounceToast::Show() {
    if (!std::exchange(canShow, false)) {
        return;
    }
    SoundManager::PlaySound("Reward_small_01");
    _card->Bonus().SetText(ToastScore::Text());
    _card->Arm();
    _card->SetVisible(true);
    // Its own clock: a cleared screen may also complete the level, and stop game time with the win panel.
    SceneObject& panel = _card->Panel();
    Tween::KillAll(panel);
    Tween::KillAll(&_card->Canvas());
    panel.SetLocalRotation(FromEuler({0, 0, 90}));
    Tween::LocalRotate(panel, {0, 0, 0}, 0.8f).Eased(Ease::OutCubic).Unscaled();
    Tween::Scale(panel, scale, 0.8f).From(0.0f).Eased(Ease::OutBack).Unscaled();
    ui::TweenAlpha(_card->Canvas(), 1, 0.3f).Unscaled();
    _pendingHide.Stop();
    _pendingHide = After(
        SHOWN_SECONDS, [this] { Hide(); }, TimeBase::Unscaled);
}

void AnnounceToast::Hide() {
    if (_card->Disarm()) {
        AddScore();
    }
    _pendingHide.Stop();
    SceneObject& panel = _card->Panel();
    Tween::KillAll(panel);
    Tween::KillAll(&_card->Canvas());
    Tween::Scale(panel, 0, 0.4f).Eased(Ease::InCubic).Unscaled().OnComplete(this, [this] {
        _card->SetVisible(false);
    });
    ui::TweenAlpha(_card->Canvas(), 0, 0.3f).Unscaled();
}

void AnnounceToast::AddScore() {
    ToastScore::Pay();
}

} // namespace game::endless
