/*
 * Lays a child image over the original with its colour and sprite as they are at that moment, and
 * paints it additively. Later changes to the original are not followed.
 */
#include "ui_toolkit/effects/HighlightCopy.h"

namespace game {

using namespace engine;

HighlightCopy& HighlightCopy::Over(ui::Image& original) {
    auto& copy = original.Object().AddChild<HighlightCopy>("highlight");
    copy.Free().Tinted(original.GetColor()).SetSprite(original.GetSprite());
    return copy;
}

Tween HighlightCopy::FadeTo(float strength, float seconds) {
    return Tween::To(
        this, [this] { return _strength; }, [this](float value) { _strength = value; }, strength, seconds);
}

void HighlightCopy::Paint(DrawList& list, Brush brush) {
    // Strength multiplies the tint's alpha, so fades of the groups above still count.
    brush.tint.a *= _strength;
    brush.effects.additive = true;
    Image::Paint(list, brush);
}

} // namespace game
