/*
 * Presents a won character by flying a copy of its icon from the prize view to the middle of the
 * screen and back. Play hides the prize, puts this view's icon in its place and runs one sequence
 * of flight, confetti, shine and pause that ends in Hide(false). Hide runs the way back, then
 * shows the prize again and resolves the promise that Play returned. Both use _sequence, so
 * starting either one ends what was running.
 */
#include "liveops/seasonal_event/SkinUnlockView.h"

#include "engine/ui/Canvas.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "liveops/seasonal_event/AnimatedTiledImageView.h"
#include "liveops/seasonal_event/SeasonalEventPrizeView.h"
#include "match/flow/results/Confetti.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float FLY_SECONDS = 0.2f;
constexpr float LAND_PAUSE = 0.1f;
constexpr float CELEBRATE_PAUSE = 0.8f;
constexpr float SHINE_SECONDS = 0.6f;
constexpr float LINGER_PAUSE = 1.5f;
constexpr float TARGET_SIZE = 280;
constexpr float NAME_FONT = 48;
constexpr float NAME_WIDTH = 480;
constexpr float BACKDROP_TILE = 120;
constexpr float BACKDROP_SHARE = 0.6f;
/// The character's own icon, faint, repeated over the dark.
constexpr Color TILE_TINT = Color::Hex(0xFFFFFF, 0.16f);
constexpr Color BACKDROP = Color::Hex(0x0E1438, 0.86f);

} // namespace

void SkinUnlockView::Build() {
    Fill().Blocking();
    _background = theme::AddGroup(Object(), "background").Fill();
    theme::AddImage(*_background, "dim", Sprite::Solid()).Tinted(BACKDROP);
    _tiledBackgroundImage =
        _background->Object()
            .AddChild<AnimatedTiledImageView>("tiles", Sprite{}, BACKDROP_TILE, BACKDROP_SHARE)
            .Fill();
    _tiledBackgroundImage->SetColor(TILE_TINT);
    _rays = theme::AddSunburst(*_background, "rays", TARGET_SIZE * 2).At(ui::CENTER, {0, 40});
    theme::AddRibbon(*_background, "title", Tr("TXT_XMAS_NEW_CHARACTER"), theme::GOLD)
        .At(ui::CENTER, {0, 250});
    _name =
        theme::AddTitle(*_background, "name", "", NAME_FONT).Sized(NAME_WIDTH, 64).At(ui::CENTER, {0, -150});
    _targetSkinTransform = theme::AddRect(Object(), "target").Sized(TARGET_SIZE).At(ui::CENTER, {0, 40});
    _confetti = Object().AddChild<Confetti>("confetti").Fill();
    // The icon hangs on the view itself and not on the background group, so it stays opaque while
    // that group fades in Play and Hide.
    _skinImage = theme::AddIcon(Object(), "skin", {}, SeasonalEventPrizeView::SIZE).At(ui::CENTER);
    SetVisible(false);
}

// Read afresh at each call, so that the way back heads for where the prize is by then. With no
// prize it gives the icon's own position, and the icon stays where it is.
Vec3 SkinUnlockView::PrizePosition() const {
    return _currentPrizeView ? _currentPrizeView->SkinPosition().Object().Position()
                             : _skinImage->Object().Position();
}

Promise SkinUnlockView::Play(SeasonalEventPrizeView& prizeOrigin) {
    _currentPrizeView = prizeOrigin;
    // std::exchange returns the old flag as it sets the new one, so only the first Play measures
    // the prize; later ones reuse that size for both ends of the flight.
    if (!std::exchange(_initialized, true)) {
        _skinStartSize = prizeOrigin.SkinPosition().Size();
    }
    prizeOrigin.SetHidden(true);
    SetVisible(true);
    _tiledBackgroundImage->SetImage(prizeOrigin.SkinIcon());
    _skinImage->SetSprite(prizeOrigin.SkinIcon());
    // A prize of another type, or none, gives null here and so an empty name.
    const auto* won = dynamic_cast<const SkinModel*>(prizeOrigin.PrizeModel().get());
    _name->SetText(won ? Tr(won->skin.holeName) : std::string());
    // Size and position come before the tweens, which have no From and so start from wherever the
    // icon is.
    _skinImage->GetRect().SetSizeDelta(_skinStartSize);
    _skinImage->Object().SetPosition(PrizePosition());
    _background->SetAlpha(1);
    // An earlier presentation still running would move the same icon and call Hide at its own
    // time.
    _sequence.Kill();
    _sequence = Sequence(this)
                    .Append(ui::TweenAlpha(*_background, 1, FLY_SECONDS).From(0))
                    .Join(Tween::Move(*_skinImage, _targetSkinTransform->Object().Position(), FLY_SECONDS))
                    .Join(ui::TweenSizeDelta(*_skinImage, _targetSkinTransform->Size(), FLY_SECONDS))
                    .AppendInterval(LAND_PAUSE)
                    .AppendCallback([this] {
                        // Reached 0.3 s in: 0.2 s of flight and 0.1 s of rest.
                        VibrationUtils::Vibrate(VibrationType::Medium);
                        _confetti->Burst();
                    })
                    .AppendInterval(CELEBRATE_PAUSE)
                    .Append(Tween::Value(this, 0.0f, 1.0f, SHINE_SECONDS,
                                         [this](float shine) { _skinImage->Effects().shine = shine; }))
                    .AppendInterval(LINGER_PAUSE)
                    .AppendCallback([this] { Hide(false); });
    // A new promise for each Play, so that a view used again does not hand out one already
    // resolved.
    _promise = Promise();
    return _promise;
}

void SkinUnlockView::Hide(bool instantly) {
    _sequence.Kill();
    if (instantly) {
        SetVisible(false);
        return;
    }
    _sequence = Sequence(this)
                    .Append(ui::TweenAlpha(*_background, 0, FLY_SECONDS))
                    .Join(Tween::Move(*_skinImage, PrizePosition(), FLY_SECONDS))
                    .Join(ui::TweenSizeDelta(*_skinImage, _skinStartSize, FLY_SECONDS))
                    .AppendCallback([this] {
                        // The prize returns in the same callback that hides this view, so the icon
                        // is neither doubled nor missing. The promise goes last, so that whoever
                        // waits on it finds the prize visible.
                        if (_currentPrizeView) {
                            _currentPrizeView->SetHidden(false);
                        }
                        SetVisible(false);
                        _promise.Resolve();
                    });
}

} // namespace game
