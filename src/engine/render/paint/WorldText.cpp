/*
 * Lays the text out from the current public fields on every request, so changing them needs no
 * further call.
 */
#include "engine/render/paint/WorldText.h"

#include "engine/scene/SceneObject.h"

namespace engine {

const TextLayout& WorldText::Layout() const {
    _layout.Set(text, style, box);
    return _layout;
}

void WorldText::CopyTo(SceneObject& clone) const {
    auto& copy = clone.Add<WorldText>(text, style);
    copy.box = box;
    CopySettingsTo(copy);
}

} // namespace engine
