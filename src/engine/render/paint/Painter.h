#pragma once

#include "engine/core/Service.h"
#include "engine/render/paint/DrawList.h"

#include <memory>

namespace engine {

/// Draws DrawLists into whatever GL has bound, which must be set for blending. It needs no GL until then.
class Painter : public Service<Painter> {
public:
    Painter();
    ~Painter();

    /// For a listener of Renderer::Overlay: the list is in pixels from the screen's bottom left corner.
    static void DrawOnScreen(const DrawList& list);
    /// `projection` leads from the list's space to clip space, which is `pixels` large.
    static void Draw(const DrawList& list, const Mat4& projection, Vec2 pixels);

private:
    struct Resources;

    std::unique_ptr<Resources> _resources;
};

} // namespace engine
