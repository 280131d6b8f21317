#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Palette.h"

namespace game::theme {

/// A number in a dark pill, with its icon over the left end.
class Counter final : public ui::Placeable<Counter> {
public:
    Counter(engine::Sprite icon, std::string text) : _sprite(std::move(icon)), _text(std::move(text)) {}

    void SetText(std::string text) { _label->SetText(std::move(text)); }
    void SetValue(std::int64_t value) { SetText(std::to_string(value)); }
    ui::Label& TextLabel() const { return *_label; }
    /// Where flying coins should land.
    ui::Image& Icon() const { return *_icon; }

private:
    void Build() override;

    engine::Sprite _sprite;
    std::string _text;
    engine::Ref<ui::Image> _icon;
    engine::Ref<ui::Label> _label;
};

/// A glossy bar in a dark groove, with a text over its middle.
class ProgressBar final : public ui::Placeable<ProgressBar, ui::Graphic> {
public:
    explicit ProgressBar(const Tone& tone) : _tone(tone) {}

    /// 0..1; anything that is not a number counts as 0.
    float Value() const { return _value; }
    void SetValue(float value) { _value = value > 0 ? std::min(value, 1.0f) : 0; }
    /// Also writes "done/total" on it.
    void SetCount(int done, int total);
    engine::Tween TweenValue(float to, float seconds);
    void SetTone(const Tone& tone) { _tone = tone; }
    ui::Label& TextLabel() const { return *_label; }

    void Paint(engine::DrawList& list, engine::Brush brush) override;

private:
    void Build() override;

    Tone _tone;
    float _value = 0;
    engine::Ref<ui::Label> _label;
};

/// A small pill that grows with its text: "!", "3", "NEW", "x2".
class Badge final : public ui::Placeable<Badge> {
public:
    Badge(std::string text, const Tone& tone) : _text(std::move(text)), _tone(tone) {}

    void SetText(std::string text) { _label->SetText(std::move(text)); }
    /// Shows the number, or hides the badge when there is none.
    void SetCount(int count);
    ui::Label& TextLabel() const { return *_label; }

private:
    void Build() override;

    std::string _text;
    Tone _tone;
    engine::Ref<ui::Label> _label;
};

/// 144 x 48.
Counter& AddCounter(engine::SceneObject& parent, std::string name, engine::Sprite icon,
                    std::string text = "0");
/// 320 x 28.
ProgressBar& AddProgressBar(engine::SceneObject& parent, std::string name, const Tone& tone = GREEN);
/// On its parent's top right corner.
Badge& AddBadge(engine::SceneObject& parent, std::string name, std::string text = "!",
                const Tone& tone = RED);
/// A badge that is placed like any other widget.
Badge& AddTag(engine::SceneObject& parent, std::string name, std::string text, const Tone& tone = GOLD);

} // namespace game::theme
