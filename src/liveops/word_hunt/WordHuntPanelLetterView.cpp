/*
 * Draws one tile of the strip and plays its part of the show. A faint shadow letter lies in the
 * tile, and a gold letter over it can leave the tile and fly back. For a found letter,
 * ShowLetterAtPlayerPosition first holds the gold one over the hole, then SetFilled brings it
 * home; shine, payment and hiding follow when the word is complete. The promises tell the caller
 * when the next stage may start.
 */
#include "liveops/word_hunt/WordHuntPanelLetterView.h"

#include "engine/motion/PromiseTools.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "foundation/sound/VibrationUtils.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float LETTER_SIZE = 40;
constexpr Color SILHOUETTE = Color::Hex(0x1F2B5B, 0.22f);
constexpr Color TILE = Color::Hex(0xFFFFFF, 0.92f);
constexpr Color FOUND_TILE = Color::Hex(0xFFEDAD);
/// Seconds of the show.
constexpr float FILL_MOVE = 0.3f;
constexpr float CONFETTI_DELAY = 0.4f;
constexpr float PUNCH_SECONDS = 0.5f;
constexpr float GROW_SECONDS = 0.4f;
constexpr float SHINE_WAIT = 0.3f;
constexpr float SHINE_PUNCH = 0.6f;
constexpr float SHINE_AFTER = 0.5f;
constexpr float SHRINK_SECONDS = 0.2f;

TextStyle FillStyle() {
    TextStyle style = theme::OutlinedStyle(LETTER_SIZE, theme::GOLD.ink);
    style.color = theme::GOLD.light;
    style.bottomColor = theme::GOLD.base;
    return style;
}

} // namespace

void WordHuntPanelLetterView::Build() {
    Sized(SIZE.x, SIZE.y);
    _tile = theme::AddPatch(Object(), "tile", TILE, 12).Fill();
    _silhouetteText = theme::AddHeading(Object(), "silhouette", "", LETTER_SIZE).Fill();
    _silhouetteText->SetStyle(theme::PlainStyle(LETTER_SIZE, SILHOUETTE));
    _confetti = theme::AddSunburst(Object(), "confetti", SIZE.y * 2.4f).Free().Hidden();
    // Given a fixed size, not stretched over the tile like the shadow, because this letter is
    // moved about; {0, 0} is its home in the tile.
    _fillText = theme::AddHeading(Object(), "fill", "", LETTER_SIZE).Sized(SIZE.x, SIZE.y).Free();
    _fillText->SetStyle(FillStyle());
    // A bright frame round the tile, so that its letter stays readable through the shine.
    const Shape frame{.radius = 16, .color = WHITE.WithAlpha(0.18f), .outline = 5, .outlineColor = WHITE};
    _shine = theme::AddImage(Object(), "shine", frame).Sized(SIZE.x + 10, SIZE.y + 10).Free().Hidden();
}

void WordHuntPanelLetterView::SetLetter(char letter) {
    _letter = letter;
    const std::string text(1, letter);
    _silhouetteText->SetText(text);
    _fillText->SetText(text);
    _fillText->GetRect().SetAnchoredPosition({0, 0});
}

// The animated way is for filling; emptying a tile goes through the instant one. IsFilled changes
// at once, before the letter has landed.
Promise WordHuntPanelLetterView::SetFilled(bool isFilled, bool instantly) {
    // PlayHideAnimation may have switched the tile off.
    Object().SetActive(true);
    _shine->SetVisible(false);
    _isFilled = isFilled;
    if (instantly) {
        // Running tweens would go on overwriting the values set below. This branch sets position,
        // scale, visibility and colour afresh, so it also settles a tile whose show was cut short.
        Tween::KillAll(_fillText->Object());
        _silhouetteText->SetAlpha(SILHOUETTE.a);
        _silhouetteText->SetVisible(!isFilled);
        _fillText->SetVisible(isFilled);
        _fillText->Object().SetLocalScale(1);
        _fillText->GetRect().SetAnchoredPosition({0, 0});
        _tile->SetColor(isFilled ? FOUND_TILE : TILE);
        return Promise::Resolved();
    }
    // The flight takes 0.3 seconds from wherever the letter stands, and the punch then runs until
    // 0.8, when the promise resolves. The burst starts at 0.4, just after the landing, and lasts
    // until 1.2, so it outlives the promise.
    After(CONFETTI_DELAY, [this] { PlayConfetti(); });
    _fillText->SetVisible(true);
    ui::TweenAnchored(*_fillText, {0, 0}, FILL_MOVE).Eased(Ease::InOutQuad);
    ui::TweenAlpha(*_silhouetteText, 0, FILL_MOVE);
    return Tween::PunchScale(_fillText->Object(), Vec3(0.4f), PUNCH_SECONDS, 8, 0.8f)
        .Delay(FILL_MOVE)
        .GetPromise();
}

void WordHuntPanelLetterView::PlayConfetti() {
    VibrationUtils::Vibrate(VibrationType::Medium);
    _tile->SetColor(FOUND_TILE);
    _confetti->SetVisible(true);
    Tween::Scale(*_confetti, 1, 0.4f).From(0).Eased(Ease::OutBack);
    // Starting from 1 restores the opacity that an earlier burst has faded to 0.
    ui::TweenAlpha(*_confetti, 0, 0.4f).From(1).Delay(0.4f).OnComplete(this, [this] {
        _confetti->SetVisible(false);
    });
}

Promise WordHuntPanelLetterView::ShowLetterAtPlayerPosition() {
    _silhouetteText->SetVisible(true);
    _fillText->SetVisible(true);
    _shine->SetVisible(false);
    const Hole* hole = BaseGameManager::Instance ? BaseGameManager::Instance->CurrentHole() : nullptr;
    const Camera* camera = Camera::Main();
    // With no hole or camera to give a starting point, the letter grows where it is.
    if (!hole || !camera) {
        return Tween::Scale(_fillText->Object(), 1, GROW_SECONDS).From(0).Eased(Ease::OutExpo).GetPromise();
    }
    // Held over the hole while the strip slides in, so that it flies from there, not from off the screen.
    const Vec2 start(camera->WorldToScreen(hole->Object().Position()));
    // The point is captured by value, so the letter stays at that spot of the screen even if the
    // hole moves on. It is set again at each step because the sliding strip carries its children
    // along.
    const auto holdOverHole = [this, start] { _fillText->GetRect().SetScreenPosition(start); };
    // Also done at once, so that the letter does not first appear in its tile.
    holdOverHole();
    return Tween::Scale(_fillText->Object(), 1, GROW_SECONDS)
        .From(0)
        .Eased(Ease::OutExpo)
        .OnStep(this, holdOverHole)
        .GetPromise();
}

Promise WordHuntPanelLetterView::PlayShineAnimation(float delay) {
    Tween::KillAll(_shine->Object());
    // PlayFinishedAnimation leaves the shine at 0, so a second show needs this. After the delay
    // come 0.3 seconds of waiting, 0.6 of punch and 0.5 of rest, 1.4 in all.
    _shine->SetAlpha(1);
    return PromiseTools::Duration(delay, true)
        .Then(this,
              [this] {
                  _shine->SetVisible(true);
                  _shine->Object().SetLocalScale(1);
                  return PromiseTools::Duration(SHINE_WAIT, true);
              })
        .Then(this,
              [this] {
                  return Tween::PunchScale(_shine->Object(), Vec3(0.25f), SHINE_PUNCH, 4, 1).GetPromise();
              })
        .Duration(SHINE_AFTER, true);
}

Promise WordHuntPanelLetterView::PlayFinishedAnimation(float delay, int coins, int coinsVisual,
                                                       const PayShare& pay) {
    ui::TweenAlpha(*_shine, 0, 0.1f);
    // The shine fades straight away, while the rest waits for the delay. The callback is captured
    // by copy, since this runs after the caller's reference may have gone. The promise does not
    // wait for the letter to shrink.
    return PromiseTools::Duration(delay, true).Then(this, [this, coins, coinsVisual, pay] {
        VibrationUtils::Vibrate(VibrationType::Medium);
        Tween::Scale(_fillText->Object(), 0, SHRINK_SECONDS).Eased(Ease::InBack);
        pay(coins, Vec3(GetRect().ScreenCenter(), 0), coinsVisual);
    });
}

void WordHuntPanelLetterView::PlayHideAnimation() {
    Tween::Scale(Object(), 0, SHRINK_SECONDS).OnComplete(this, [this] {
        // The scale is restored for the tile's next use, in the same callback that switches it
        // off, so it is not seen at full size again.
        Object().SetLocalScale(1);
        Object().SetActive(false);
    });
}

} // namespace game
