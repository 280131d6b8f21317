/*
 * Draws a sprite over its whole rectangle or at the largest fitting size, and gives a clone the
 * same sprite, settings and effects.
 */
#include "engine/ui/Image.h"

namespace engine::ui {

void Image::Paint(DrawList& list, Brush brush) {
    const Area area = GetRect().LocalArea();
    list.Add(_sprite, _keepsAspect ? _sprite.FitInside(area) : area, brush, _fill);
}

void Image::CopyTo(SceneObject& clone) const {
    Image& copy = clone.Add<Image>(_sprite).Tinted(_color).Filled(_fill).KeepingAspect(_keepsAspect);
    copy._effects = _effects;
    copy.SetEnabled(IsEnabled());
}

} // namespace engine::ui
