/*
 * Registers canvases for drawing and fits the root ones to the screen. FitToScreen runs on
 * building, on a resize and on a change of match or parent, because each can alter the scale or
 * whether the canvas is a root.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvases.h"

namespace engine::ui {

void Canvas::Build() {
    auto& all = Canvases::Get()._canvases;
    std::erase(all, Ref<Canvas>());
    all.emplace_back(this);
    Screen::Get().Resized.Connect(this, &Canvas::FitToScreen);
    FitToScreen();
}

void Canvas::SetMatch(std::optional<float> match) {
    _match = match;
    FitToScreen();
}

bool Canvas::IsRoot() const {
    return !Object().Parent() || !Object().Parent()->GetInParents<Canvas>();
}

float Canvas::ScaleFactor() const {
    if (!_match) {
        return FitScale(_referenceSize);
    }
    const Vec2 ratio = Vec2(Screen::Size()) / glm::max(_referenceSize, Vec2(1));
    // The exponents add up to 1. For 540 by 960 on a screen of 1080 by 2400 the ratios are 2 and
    // 2.5: match 0 gives 2, 1 gives 2.5 and 0.5 about 2.24.
    return std::pow(ratio.x, 1 - *_match) * std::pow(ratio.y, *_match);
}

float Canvas::FitScale(Vec2 referenceSize) {
    const Vec2 ratio = Vec2(Screen::Size()) / glm::max(referenceSize, Vec2(1));
    return std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() {
    Rect& rect = GetRect();
    if (!IsRoot()) {
        // Undone just once, after having been a root, so that a later placement of a nested canvas
        // survives.
        if (std::exchange(_coversScreen, false)) {
            Object().SetLocalScale(1);
            rect.SetSlot(std::nullopt);
            rect.SetPlacement({});
        }
        return;
    }
    _coversScreen = true;
    const SceneObject* parent = Object().Parent();
    const Vec3 screenCenter(Vec2(Screen::Size()) / 2.0f, 0);
    const Vec2 center = parent ? parent->ToLocal(screenCenter) : screenCenter;
    Object().SetLocalScale(ScaleFactor());
    rect.SetPlacement({});
    // The slot is in units: 1080 by 2400 pixels at scale 2 make 540 by 1200.
    rect.SetSlot(Rect::Slot{Area::Around(center, Vec2(Screen::Size()) / ScaleFactor())});
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const CanvasGroup* group = object.Get<CanvasGroup>();
    const bool allows = !group || !group->IsEnabled() || group->IsInteractable();
    return allows && (!object.Parent() || AllowsInteraction(*object.Parent()));
}

void CanvasGroup::CopyTo(SceneObject& clone) const {
    CanvasGroup& copy = clone.Add<CanvasGroup>(_alpha);
    copy._interactable = _interactable;
    copy._blocksInput = _blocksInput;
}

} // namespace engine::ui
