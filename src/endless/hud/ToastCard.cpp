#include "endless/hud/ToastCard.h"

#include "engine/ui/WidgetTweens.h"
#include "foundation/localization/LocalizationManager.h"

namespace game::endless {

using namespace engine;

namespace {
/// Light enough that the field reads through while the hole goes on eating.
constexpr float DIM_ALPHA = 0.35f;
/// The card lies between the top band and the hole, which is at the field's middle: its ribbon clears the
/// band's 150 units.
constexpr float CARD_TOP = 196;
constexpr Vec2 CARD_SIZE{420, 196};
constexpr float FADE_IN_SECONDS = 0.3f;
} // namespace

ToastCard& ToastCard::AddTo(ui::Widget& toast, std::string title, const theme::Tone& tone, float body) {
    ToastCard& card = toast.Object().AddChild<ToastCard>("card", std::move(title), tone, body);
    card.SetVisible(false);
    return card;
}

void ToastCard::Build() {
    Fill();
    _canvas = theme::AddGroup(*this, "canvas", 0);
    theme::AddImage(*_canvas, "dim", Sprite::Solid(theme::DIM.WithAlpha(DIM_ALPHA)));
    // The card pops and turns about its middle, so it sits in the middle of a slot placed from the top.
    ui::Rect& slot =
        theme::AddRect(*_canvas, "slot").Sized(CARD_SIZE.x, CARD_SIZE.y).At(ui::TOP, {0, -CARD_TOP});
    _panel = theme::AddCard(slot, "panel", CARD_SIZE.x).Padded({20, 56, 20, 20}).At(ui::CENTER);
    _ribbon =
        theme::AddRibbon(*_panel, "ribbon", std::move(_title), _tone).Free().Wide(360).At(ui::TOP, {0, 36});
    ui::Stack& content = theme::AddRow(*_panel, "content", 16);
    _body = theme::AddRect(content, "body").Sized(_bodyHeight, _bodyHeight);
    ui::Stack& amount = theme::AddColumn(content, "amount", 4);
    _bonus = theme::AddHeading(amount, "bonus", "", 40).Tinted(theme::GOLD.dark);
    theme::AddCaption(amount, "hint", Tr("TXT_ENDLESS_TAP_TO_COLLECT")).Tinted(theme::MUTED);
    ui::Button& tap = theme::AddTapArea(*_panel, "collect");
    tap.Free().Fill();
    tap.Clicked.Connect(this, &ToastCard::OnTap);
}

void ToastCard::Open(const std::string& bonus) {
    _bonus->SetText(bonus);
    _armed = true;
    SetVisible(true);
    StopTweens();
    ui::TweenAlpha(*_canvas, 1, FADE_IN_SECONDS).Unscaled();
}

void ToastCard::Close(float shrinkSeconds, float fadeSeconds) {
    Collect();
    StopTweens();
    SceneObject& panel = *_panel;
    Tween::Scale(panel, 0, shrinkSeconds).Eased(Ease::InCubic).Unscaled().OnComplete(this, [this] {
        SetVisible(false);
    });
    ui::TweenAlpha(*_canvas, 0, fadeSeconds).Unscaled();
}

void ToastCard::OnTap() {
    if (_armed) {
        Collect();
        Tapped.Fire();
    }
}

void ToastCard::Collect() {
    if (std::exchange(_armed, false)) {
        Collected.Fire();
    }
}

void ToastCard::StopTweens() {
    SceneObject& panel = *_panel;
    Tween::KillAll(panel);
    Tween::KillAll(_canvas.Get());
}

} // namespace game::endless
