#pragma once

#include "engine/ui/Label.h"
#include "ui_toolkit/bars/QuibSlider.h"

namespace game {

/// A bar that makes a change of health felt: it pops and flashes, the fill slides, a second fill trails it,
/// and the label counts along.
class QuibHealthBar : public engine::ui::Placeable<QuibHealthBar> {
public:
    struct AnimationSettings {
        float Duration = 0.5f;
        engine::Ease EaseType = engine::Ease::Linear;
        /// When it begins, within the whole animation.
        float Delay = 0;
    };

    AnimationSettings damageSettings;
    AnimationSettings healthSettings;
    AnimationSettings scaleSettings;
    AnimationSettings yellowHighlightSettings;
    AnimationSettings whiteHighlightSettings;
    float maxScale = 1.5f;
    float whiteStartAlpha = 1;
    float yellowStartAlpha = 1;
    /// {0} is the value and {1} the maximum. Empty shows no label.
    std::string labelFormat = "{0}";

    /// A maximum of 0 gives an empty bar.
    void Set(int max, int current);
    /// The label counts from where the last animation left it.
    void Animate(int max, int current);
    void Stop() { _sequence.Kill(); }

private:
    void Build() override;
    QuibSlider& AddLayer(std::string name, engine::Color color);
    void Insert(const AnimationSettings& settings, const engine::Tween& tween);
    void Flash(QuibSlider& layer, float alpha, const AnimationSettings& settings);
    void ShowLabel(int value);

    engine::Ref<engine::ui::Widget> _inner;
    engine::Ref<QuibSlider> _damage;
    engine::Ref<QuibSlider> _highlightYellow;
    engine::Ref<QuibSlider> _health;
    engine::Ref<QuibSlider> _highlightWhite;
    engine::Ref<engine::ui::Label> _label;
    engine::Sequence _sequence;
    int _healthMax = 0;
    int _healthValueUpdate = 0;
};

} // namespace game
