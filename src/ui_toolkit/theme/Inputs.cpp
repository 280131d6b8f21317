/*
 * Builds the themed switch, text field, slider and joystick from drawn shapes. Only the switch has
 * behaviour here: a change of state starts a tween that feeds Show(), which sets the track's
 * colours and the knob's place from one number, 0 for off and 1 for on. The others give engine
 * widgets their parts, sizes and looks.
 */
#include "ui_toolkit/theme/Inputs.h"

#include "ui_toolkit/theme/Buttons.h"
#include "ui_toolkit/theme/Containers.h"
#include "ui_toolkit/theme/Pictures.h"
#include "ui_toolkit/theme/Texts.h"

namespace game::theme {

using namespace engine;

namespace {

constexpr Shape KNOB = Raised(PAPER, FULLY_ROUND, 3);

} // namespace

void Switch::Build() {
    _track = Object().Add<ui::Image>();
    // Knob positions 0 and 1 refer to this range, inset by 4 at each side, and not to the whole
    // track.
    _knob = AddIcon(AddRect(*this, "range").Fill({4, 0}), "knob", KNOB, 36);
    // Set directly and not by a tween, so a switch that begins switched on does not slide there.
    Show(IsOn() ? 1 : 0);
}

void Switch::OnClicked() {
    AnyClicked.Fire();
    Toggle::OnClicked();
}

void Switch::OnStateChanged() {
    _slide.Kill();
    const auto show = [this](float position) { Show(position); };
    // Starts from the position on show, so a tap in the middle of a slide turns the knob back
    // from, say, 0.4 without a jump. Unscaled time keeps it moving while the game's time is
    // stopped.
    _slide = Tween::Value(this, _position, IsOn() ? 1 : 0, 0.12f, show).Unscaled();
}

void Switch::Show(float position) {
    _position = position;
    _track->SetSprite(Shape{.radius = FULLY_ROUND,
                            .color = Lerp(GREY.base, GREEN.base, position),
                            .bottomColor = Lerp(GREY.light, GREEN.light, position)});
    _knob->At(Vec2(position, 0.5f));
}

Switch& AddSwitch(SceneObject& parent, std::string name, bool on) {
    return parent.AddChild<Switch>(std::move(name), on).Sized(84, 44);
}

ui::TextInput& AddTextField(SceneObject& parent, std::string name, std::string placeholder) {
    const Shape box{
        .radius = 18, .color = WELL, .bottomColor = PAPER.base, .outline = 3, .outlineColor = PAPER.dark};
    ui::Image& field = AddImage(parent, std::move(name), box).Sized(320, 56);
    return field.Object().Add<ui::TextInput>(PlainStyle(24), std::move(placeholder));
}

ui::Slider& AddSlider(SceneObject& parent, std::string name, float min, float max) {
    auto& slider = parent.AddChild<ui::Slider>(std::move(name), min, max).Sized(320, 44);
    // The margin of 20 is half the handle's width of 40, so a handle centred on either end of the
    // range stays within the slider. The groove reaches 16 into that margin.
    ui::Rect& range = AddRect(slider, "range").FillWidth(20).Tall(16);
    AddPatch(range, "groove", PAPER.dark, FULLY_ROUND).Fill({-16, 0});
    const Shape bar{.radius = FULLY_ROUND, .color = BLUE.light, .bottomColor = BLUE.base};
    ui::Image& fill = AddImage(range, "fill", bar).Fill({-16, 0, 0, 0});
    // The outline goes on a copy, as KNOB is shared with the switch, whose knob has none of this
    // blue.
    Shape knob = KNOB;
    knob.outline = 4;
    knob.outlineColor = BLUE.base;
    slider.SetParts(&fill.GetRect(), &AddIcon(range, "handle", knob, 40).GetRect());
    return slider;
}

ui::Joystick& AddJoystick(SceneObject& parent, std::string name) {
    constexpr float REACH = 56;
    const Shape base{.radius = FULLY_ROUND,
                     .color = WHITE.WithAlpha(0.14f),
                     .outline = 4,
                     .outlineColor = WHITE.WithAlpha(0.55f)};
    const Shape knob{.radius = FULLY_ROUND, .color = WHITE.WithAlpha(0.85f), .shadow = SOFT_SHADOW};
    return parent.AddChild<ui::Joystick>(std::move(name), REACH, Sprite(base, Vec2(144)),
                                         Sprite(knob, Vec2(60)));
}

} // namespace game::theme
