#pragma once

#include "engine/render/paint/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

/// Something drawn in its rectangle, in front of its parent and behind its children. One an object. Taps pass
/// through it unless it is Blocking.
class Graphic : public Widget {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    PaintEffects& Effects() { return _effects; }

    /// The brush has the object's pose, the mask and the effects; its tint is the colour, faded by groups.
    virtual void Paint(DrawList& list, Brush brush) = 0;

protected:
    Color _color = WHITE;
    PaintEffects _effects;
};

} // namespace engine::ui
