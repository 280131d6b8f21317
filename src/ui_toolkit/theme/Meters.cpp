/*
 * Counter and Badge assemble child widgets in Build and move their constructor strings into
 * labels; from then on the label alone holds the text, so the setters need Build to have run.
 * ProgressBar paints itself from its value and tone, with only the text as a child. The Add
 * functions create each widget and give it its default size or place.
 */
#include "ui_toolkit/theme/Meters.h"

#include "ui_toolkit/theme/Containers.h"
#include "ui_toolkit/theme/Pictures.h"
#include "ui_toolkit/theme/Texts.h"

#include <fmt/format.h>

namespace game::theme {

using namespace engine;

void Counter::Build() {
    const Shape pill{
        .radius = FULLY_ROUND, .color = GLASS, .outline = 2, .outlineColor = WHITE.WithAlpha(0.35f)};
    AddImage(*this, "pill", pill).Fill({12, 5, 0, 5});
    // The inset of 50 clears the 48 unit icon, so at the default width of 144 the number has 144 -
    // 50 - 14 = 80 units.
    _label = AddWorldText(*this, "value", std::move(_text), 23).Fill({50, 0, 14, 0});
    _icon = AddIcon(*this, "icon", std::move(_sprite), 48).At(ui::LEFT);
}

void ProgressBar::Build() {
    _label = AddWorldText(*this, "label", "", 17).Fill({8, -4});
}

void ProgressBar::SetCount(int done, int total) {
    // The casts avoid integer division: 3 of 4 gives 0.75. With 0 of 0 the quotient is not a
    // number and the bar is empty; 5 of 0 fills it. 12 of 10 also fills it, though the label still
    // reads "12/10".
    SetValue(static_cast<float>(done) / static_cast<float>(total));
    _label->SetText(fmt::format("{}/{}", done, total));
}

Tween ProgressBar::TweenValue(float to, float seconds) {
    return Tween::To(
        this, [this] { return _value; }, [this](float value) { SetValue(value); }, to, seconds);
}

void ProgressBar::Paint(DrawList& list, Brush brush) {
    const ui::Area groove = GetRect().LocalArea();
    list.Add(Shape{.radius = FULLY_ROUND, .color = NAVY, .bottomColor = Color::Hex(0x34447F)}, groove, brush);
    if (_value > 0) {
        // Never narrower than it is tall, so that its ends stay round.
        ui::Area bar = groove.Grown(-std::min(3.0f, groove.Height() / 6));
        // The value spans what is left beyond the round minimum. At 320 x 28 the bar is at most
        // 314 x 22, so 0.5 gives 22 + 292 / 2 = 168. The inner min keeps a bar that is taller than
        // wide inside its groove.
        bar.max.x = Lerp(std::min(bar.min.x + bar.Height(), bar.max.x), bar.max.x, _value);
        list.Add(Shape{.radius = FULLY_ROUND, .color = _tone.light, .bottomColor = _tone.base}, bar, brush);
        const float h = bar.Height();
        const ui::Area gloss = ui::Insets(h * 0.3f, h * 0.12f, h * 0.3f, h * 0.62f).Shrink(bar);
        list.Add(Sprite::Circle(WHITE.WithAlpha(0.4f)), gloss, brush);
    }
}

void Badge::Build() {
    constexpr float HEIGHT = 30;
    // The minimum applies both ways, so a single narrow character gives a circle of 30 and not an
    // upright oval.
    Object().Add<ui::Stack>(ui::HORIZONTAL).Padded({10, 0}).Tall(HEIGHT).GetRect().SetMinSize(Vec2(HEIGHT));
    Shape pill = Raised(_tone, FULLY_ROUND, 0);
    pill.outline = 2.5f;
    pill.outlineColor = WHITE;
    pill.shadow = {SOFT_SHADOW.color, {0, -2}, 4};
    Object().Add<ui::Image>(pill);
    TextStyle style = OutlinedStyle(16, _tone.ink);
    style.shadowColor = CLEAR;
    _label = Object().AddChild<ui::Label>("label", std::move(_text), style);
}

void Badge::SetCount(int count) {
    SetText(std::to_string(count));
    // Negative counts hide it too. SetText alone does not bring a hidden badge back.
    SetVisible(count > 0);
}

Counter& AddCounter(SceneObject& parent, std::string name, Sprite icon, std::string text) {
    return parent.AddChild<Counter>(std::move(name), std::move(icon), std::move(text)).Sized(144, 48);
}

ProgressBar& AddProgressBar(SceneObject& parent, std::string name, const Tone& tone) {
    return parent.AddChild<ProgressBar>(std::move(name), tone).Sized(320, 28);
}

Badge& AddBadge(SceneObject& parent, std::string name, std::string text, const Tone& tone) {
    return AddTag(parent, std::move(name), std::move(text), tone).Free().At(ui::TOP_RIGHT, {8, 8});
}

Badge& AddTag(SceneObject& parent, std::string name, std::string text, const Tone& tone) {
    return parent.AddChild<Badge>(std::move(name), std::move(text), tone);
}

} // namespace game::theme
