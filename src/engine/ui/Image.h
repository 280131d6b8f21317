#pragma once

#include "engine/ui/Graphic.h"

namespace engine::ui {

/// A sprite, multiplied by the colour. A Picture with a border is sliced.
class Image : public Placeable<Image, Graphic> {
public:
    explicit Image(Sprite sprite = {}) : _sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    void SetNativeSize() { Sized(_sprite.NativeSize().x, _sprite.NativeSize().y); }
    /// How much of it shows, 0..1; from the left unless Filled says otherwise.
    float FillAmount() const { return _fill.amount; }
    void SetFillAmount(float amount) { _fill.amount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    Image& Tinted(Color color) { return SetColor(color), *this; }
    Image& Filled(engine::Fill fill) { return _fill = fill, *this; }
    /// Draws the sprite as large as fits without changing its proportions.
    Image& KeepingAspect(bool keeps = true) { return _keepsAspect = keeps, *this; }

    void Paint(DrawList& list, Brush brush) override;

private:
    void CopyTo(SceneObject& clone) const override;

    Sprite _sprite;
    engine::Fill _fill;
    bool _keepsAspect = false;
};

} // namespace engine::ui
