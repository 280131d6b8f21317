#pragma once

#include "engine/core/Service.h"
#include "engine/render/paint/DrawList.h"
#include "engine/ui/PointerRouter.h"

#include <deque>

namespace engine::ui {

class Canvas;
class Rect;

/// A rectangle that is on show, with what it inherits from those above it.
struct ShownRect {
    Rect* rect = nullptr;
    int sortOrder = 0;
    float alpha = 1;
    bool takesInput = true;
    std::optional<Clip> clip;
};

/// Every canvas together: lays them out, hands them the pointer and draws them.
class Canvases : public Service<Canvases> {
public:
    Canvases();

    /// Records everything on show, in screen pixels, back to front.
    static void Draw(DrawList& list);
    /// Back to front. Good until anything changes.
    static std::vector<ShownRect> Shown();
    /// The front one of `shown` that stops a tap at that screen point.
    static const ShownRect* HitTest(const std::vector<ShownRect>& shown, Vec2 point);
    /// The object that a tap there would land on; none if it would reach the scene.
    static SceneObject* ObjectAt(Vec2 point);
    /// Brings every layout up to date; free when they are.
    static void Settle();

    /// For the application, before the updates.
    void RouteInput() { _router.Step(); }

private:
    friend class Canvas;
    friend class Rect;

    std::vector<Ref<Canvas>> _canvases;
    std::deque<Ref<Rect>> _pendingLayouts;
    bool _settling = false;
    PointerRouter _router;
    Tracked _subscriptions;
};

} // namespace engine::ui
