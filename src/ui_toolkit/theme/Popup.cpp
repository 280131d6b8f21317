/*
 * Builds the ribbon and the popup, and runs the popup's opening and closing. Open and Close share
 * one transition and kill the former before starting their own, so two fades never compete.
 * Switching the object on or off is what enters it in PopupStack or takes it out, whoever does the
 * switching.
 */
#include "ui_toolkit/theme/Popup.h"

#include "engine/ui/WidgetTweens.h"
#include "ui_toolkit/panels/PopupStack.h"
#include "ui_toolkit/theme/Pictures.h"
#include "ui_toolkit/theme/Texts.h"

namespace game::theme {

using namespace engine;

namespace {

/// The card's scale as it goes.
constexpr float SMALL = 0.8f;
/// After the fade: the card has grown past its full size and is settling.
constexpr float GROWING_SECONDS = 0.15f;

} // namespace

void Ribbon::Build() {
    constexpr float TAIL_REACH = 32;
    constexpr float DROP = 10;
    // The tails come first so that the band covers their inner ends: of 56 units, 32 show beside
    // it.
    for (const auto& [figure, side] :
         {std::pair(Figure::RibbonLeft, ui::BOTTOM_LEFT), {Figure::RibbonRight, ui::BOTTOM_RIGHT}}) {
        AddImage(*this, "tail", Sprite::Icon(figure, _tone.dark)).Sized(56, 52).At(side);
    }
    ui::Image& band = AddImage(*this, "band", Raised(_tone, 14, 5)).Fill({TAIL_REACH, 0, TAIL_REACH, DROP});
    _title = band.Object().AddChild<ui::Label>("title", std::move(_text), OutlinedStyle(32, _tone.ink));
    // The lower inset is 5 larger to make up for the band's lip, which centres the title on the
    // face above it.
    _title->Fill({16, 2, 16, 7});
}

Ribbon& AddRibbon(SceneObject& parent, std::string name, std::string title, const Tone& tone) {
    return parent.AddChild<Ribbon>(std::move(name), std::move(title), tone).Sized(400, 76);
}

void Popup::Build() {
    _group = Object().Add<ui::CanvasGroup>();
    _dim = AddDim(*this, "dim");
    _card = AddCard(*this, "card").Padded({24, 56, 24, 32});
    // A child of the card, so it scales along with it, but free of the column that the card's
    // other children form.
    _ribbon = AddRibbon(*_card, "ribbon", std::move(_text), _tone).Free().Wide(376).At(ui::TOP, {0, 36});
}

void Popup::OnEnable() {
    PopupStack::Push({.popup = this, .dim = _dim, .ribbon = _ribbon});
}

void Popup::OnDisable() {
    PopupStack::Remove(*this);
}

Button& Popup::AddClose() {
    return AddCloseButton(*_card).At(ui::TOP_RIGHT, {18, 20});
}

Tween Popup::Open() {
    // A Close still fading would otherwise go on to switch the popup off again.
    _transition.Kill();
    _group->SetInteractable(true);
    // Not from 0, so that the dim stops taps from this moment on.
    _group->SetAlpha(0.05f);
    _transition =
        Sequence(this).Append(ui::TweenAlpha(*_group, 1, 0.15f)).AppendInterval(GROWING_SECONDS).Unscaled();
    // The first Open adds the panel. Later, a popup that is still on, as when Close was cut short,
    // must be told to grow, since switching it on changes nothing.
    if (!_arrival) {
        // It arrives as it is first switched on, which may be at once.
        _arrival = _card->Object().Add<QuibPanel>();
    } else if (Object().IsActive()) {
        _arrival->TweenToScale();
    }
    SetVisible(true);
    return _transition;
}

void Popup::OpenGuarded() {
    Open().OnComplete(this, [this] { _group->SetInteractable(true); });
    // Must follow Open, which turns taps on. They return when its tween completes, after 0.15 +
    // 0.15 = 0.3 seconds.
    _group->SetInteractable(false);
}

Tween Popup::Close() {
    _transition.Kill();
    // Otherwise the arrival and the shrinking below would both drive the card's scale.
    StopArrival();
    _group->SetInteractable(false);
    _transition = Sequence(this)
                      .Append(ui::TweenAlpha(*_group, 0, 0.15f))
                      .Join(Tween::Scale(*_card, SMALL, 0.15f).Eased(Ease::InQuad))
                      .Unscaled()
                      .OnComplete(this, [this] { SetVisible(false); });
    return _transition;
}

void Popup::StopArrival() {
    if (_arrival) {
        _arrival->Stop();
    }
}

Popup& AddPopup(SceneObject& parent, std::string name, std::string title, const Tone& tone) {
    return parent.AddChild<Popup>(std::move(name), std::move(title), tone);
}

} // namespace game::theme
