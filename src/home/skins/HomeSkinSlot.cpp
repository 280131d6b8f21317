/*
 * Draws one skin with its seal and an achievement card that unfolds while the slot is zoomed.
 * SetParameters has to come first, since SetAchievement and SetUnlocked read the skin through the
 * pointer it stores. SetAchievement fills the card but does not open it; SetZoom does that, and
 * folds it away again.
 */
#include "home/skins/HomeSkinSlot.h"

#include "engine/core/Parse.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/profile/PlayerData.h"
#include "ui_toolkit/theme/Theme.h"
#include "ui_toolkit/theme/Tones.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

constexpr Color LOCKED_TINT{0.25f, 0.25f, 0.25f, 1};
constexpr float ICON = 156;
constexpr float CARD_HEIGHT = 148;
constexpr float POP_SECONDS = 0.2f;
constexpr float UNZOOMED = 0.75f;

} // namespace

void HomeSkinSlot::Build() {
    Sized(WIDTH, HEIGHT);
    // The halo is 12 larger than the skin and 6 higher, so they share a centre 90 below the top: 6
    // + 168 / 2 equals 12 + 156 / 2.
    theme::AddIcon(*this, "halo", Sprite::Circle(theme::WELL.WithAlpha(0.9f)), ICON + 12)
        .At(ui::TOP, {0, -6});
    _skinImage = theme::AddIcon(*this, "skin", {}, ICON).At(ui::TOP, {0, -12});
    _selectedObject = theme::AddSeal(*this, "selected").At(ui::TOP_RIGHT, {-4, -4}).Object();
    BuildAchievement();
}

void HomeSkinSlot::BuildAchievement() {
    ui::Image& card =
        theme::AddPanel(*this, "achievement", theme::PAPER, 20).Sized(WIDTH, CARD_HEIGHT).At(ui::BOTTOM);
    _achievementObject = card.Object();
    _infoUnlockText =
        theme::AddText(card, "info", "", 18).Wrapped().Sized(WIDTH - 24, 84).At(ui::TOP, {0, -10});
    _progressionObject =
        theme::AddRect(card, "progression").Sized(WIDTH - 24, 28).At(ui::BOTTOM, {0, 14}).Object();
    _progressionBar = theme::AddProgressBar(*_progressionObject, "bar").Fill();
    _bestObject = theme::AddRect(card, "best").Sized(WIDTH - 24, 32).At(ui::BOTTOM, {0, 12}).Object();
    _bestText = theme::AddHeading(*_bestObject, "text", "", 22).Wide(WIDTH - 24);
    _achievementObject->SetActive(false);
}

void HomeSkinSlot::SetParameters(const SkinParameters& skin) {
    // Only the address is kept, so the parameters must outlive the slot's use of them.
    _currentParameters = &skin;
    _skinImage->SetSprite(skin.skinIcon);
    _skinImage->SetColor(skin.skinColor);
}

void HomeSkinSlot::SetAchievement(const SkinUnlockGoal& achievement) {
    _achievement = achievement;
    _infoUnlockText->SetText(achievement.description);
    // Both sections are hidden first, so nothing remains from an earlier achievement. At most one
    // comes back, and progression wins if a goal has both.
    _progressionObject->SetActive(false);
    _bestObject->SetActive(false);
    const bool unlocked = PlayerData::Instance().IsSkinUnlocked(_currentParameters->skinIndex);
    const Color color = theme::Legible(_currentParameters->mainColor);
    if (achievement.hasProgression) {
        _progressionObject->SetActive(true);
        // An unlocked skin shows its goal as met, whatever the counter says. With 4 of 10
        // gathered, a locked skin reads 4 / 10 and fills 0.4 of the bar, an unlocked one 10 / 10.
        // The divisor is at least 1, so an objective of 0 does not divide by zero.
        const int value = unlocked ? achievement.objective : achievement.current;
        _progressionBar->SetValue(static_cast<float>(value) /
                                  static_cast<float>(std::max(achievement.objective, 1)));
        _progressionBar->TextLabel().SetText(fmt::format("{} / {}", value, achievement.objective));
        _progressionBar->SetTone(theme::ToneOf(color));
    } else if (achievement.hasBestScore) {
        _bestObject->SetActive(true);
        // With a best of 300 and an objective of 500, an unlocked skin shows 500 and a locked one
        // 300.
        const int value = unlocked ? std::max(achievement.best, achievement.objective) : achievement.best;
        _bestText->SetText(fmt::format("{} {}", ToUpper(Tr("TXT_GAME_BEST")), value));
        _bestText->SetColor(Lerp(color, theme::NAVY, 0.3f));
    }
}

// Only the folding tween is stored in _achievementPopupTween, so its being active means that the
// card is on its way down. The unfolding tween is reached through KillAll on the card.
void HomeSkinSlot::SetZoom(bool state) {
    Object().SetLocalScale(state ? 1 : UNZOOMED);
    if (state) {
        // A card that is up, or on its way up, goes on as it is; one on its way down comes back up from
        // where it is.
        const bool folding = _achievementPopupTween.IsActive();
        if (!_achievement || (_achievementObject->IsActive() && !folding)) {
            return;
        }
        // The fold has to be stopped before the card grows, because its completion would
        // deactivate the card.
        _achievementPopupTween.Kill();
        Tween::KillAll(_achievementObject.Get());
        if (!folding) {
            _achievementObject->SetActive(true);
            _achievementObject->SetLocalScale({1, 0, 1});
        }
        Tween::ScaleY(*_achievementObject, 1, POP_SECONDS).Eased(Ease::OutBack);
        return;
    }
    _achievementPopupTween.Kill();
    // Stops an unfolding that is still running, so that the fold alone drives the height, from
    // wherever it has got to.
    Tween::KillAll(_achievementObject.Get());
    _achievementPopupTween =
        Tween::ScaleY(*_achievementObject, 0, POP_SECONDS).Eased(Ease::Linear).OnComplete(this, [this] {
            _achievementObject->SetActive(false);
        });
}

void HomeSkinSlot::SetSelected(bool state) {
    _selectedObject->SetActive(state);
}

// SetParameters puts the full colour back, so this has to be called after it for a locked skin to
// stay dark.
void HomeSkinSlot::SetUnlocked(bool state) {
    _skinImage->SetColor(state ? _currentParameters->skinColor : LOCKED_TINT);
}

} // namespace game
