/*
 * Flattens the widget trees into one list of shown rectangles, from back to front, that serves
 * both painting and taps. Shown settles waiting layouts, walks each running root canvas with
 * parents before children, and sorts by order. Draw goes through the list forwards and HitTest
 * backwards, so what is painted last is tapped first.
 */
#include "engine/ui/Canvases.h"

#include "engine/render/Renderer.h"
#include "engine/render/paint/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <ranges>

namespace engine::ui {
namespace {

template <class T>
T* Running(const SceneObject& object) {
    T* component = object.Get<T>();
    return component && component->IsRunning() && !component->IsDoomed() ? component : nullptr;
}

// The canvas comes first: it drops the clip from above, and a mask on the same object then starts
// a new one. Alpha and blocked input still carry over from above.
void Inherit(ShownRect& state, const SceneObject& object) {
    if (const auto* canvas = Running<Canvas>(object)) {
        state.sortOrder = canvas->SortOrder();
        state.clip.reset();
    }
    if (const auto* group = Running<CanvasGroup>(object)) {
        state.alpha *= group->Alpha();
        state.takesInput &= group->BlocksInput();
    }
    if (const auto* mask = Running<Mask>(object)) {
        const Clip own{state.rect->ScreenArea(), mask->CornerRadius() * std::abs(object.WorldScale().y)};
        state.clip = state.clip ? own.Inside(*state.clip) : own;
    }
}

void Collect(const SceneObject& object, ShownRect state, std::vector<ShownRect>& shown) {
    const Vec3 scale = object.LocalScale();
    // The rectangle is stored here because Inherit needs it for a mask. An object without one
    // hides its whole subtree.
    if (!object.IsActive() || scale.x == 0 || scale.y == 0 || !(state.rect = object.Get<Rect>())) {
        return;
    }
    Inherit(state, object);
    if (state.alpha > 0) {
        shown.push_back(state);
        for (int i = 0; i < object.ChildCount(); ++i) {
            Collect(object.Child(i), state, shown);
        }
    }
}

bool StopsTaps(const Rect& rect) {
    const auto listens = [](const Component* c) {
        return c->IsRunning() && dynamic_cast<const InputListener*>(c);
    };
    return rect.BlocksInput() || std::ranges::any_of(rect.Object().GetAll<Component>(), listens);
}

} // namespace

Canvases::Canvases() {
    Renderer::Get().Overlay.Connect(_subscriptions, [] {
        DrawList list;
        Draw(list);
        Painter::DrawOnScreen(list);
    });
}

std::vector<ShownRect> Canvases::Shown() {
    Settle();
    std::vector<ShownRect> shown;
    for (const Ref<Canvas>& canvas : Get()._canvases) {
        if (canvas && canvas->IsRunning() && canvas->IsRoot()) {
            Collect(canvas->Object(), {}, shown);
        }
    }
    if (!std::ranges::is_sorted(shown, {}, &ShownRect::sortOrder)) {
        // Stable, so equal orders keep the order of canvases and of the tree.
        std::ranges::stable_sort(shown, {}, &ShownRect::sortOrder);
    }
    return shown;
}

void Canvases::Draw(DrawList& list) {
    for (const ShownRect& shown : Shown()) {
        const SceneObject& object = shown.rect->Object();
        if (auto* graphic = Running<Graphic>(object)) {
            const Color tint = graphic->GetColor() * WHITE.WithAlpha(shown.alpha);
            graphic->Paint(list, {object.WorldMatrix(), tint, shown.clip, graphic->Effects()});
        }
    }
}

// The result points into `shown`, which must outlive it.
const ShownRect* Canvases::HitTest(const std::vector<ShownRect>& shown, Vec2 point) {
    for (const ShownRect& candidate : std::views::reverse(shown)) {
        if (candidate.takesInput && (!candidate.clip || candidate.clip->rect.Contains(point)) &&
            candidate.rect->Contains(point) && StopsTaps(*candidate.rect)) {
            return &candidate;
        }
    }
    return nullptr;
}

SceneObject* Canvases::ObjectAt(Vec2 point) {
    const std::vector<ShownRect> shown = Shown();
    const ShownRect* hit = HitTest(shown, point);
    return hit ? &hit->rect->Object() : nullptr;
}

void Canvases::Settle() {
    Canvases& self = Get();
    // The empty check must come first, or an early return would leave `_settling` set. A call from
    // within UpdateLayout returns here and leaves the queue to the loop already running.
    if (self._pendingLayouts.empty() || std::exchange(self._settling, true)) {
        return;
    }
    // This ends because a width never depends on a height, nor a fitted size on a stretched child.
    while (!self._pendingLayouts.empty()) {
        // Copied and popped before the update, which may queue more. A rectangle destroyed while
        // it waited is skipped.
        const Ref<Rect> rect = self._pendingLayouts.front();
        self._pendingLayouts.pop_front();
        if (rect) {
            rect->UpdateLayout();
        }
    }
    self._settling = false;
}

} // namespace engine::ui
