#pragma once

#include "engine/motion/Tween.h"

/// Tweens of what only widgets have; scale, turn and local position are Tween's own. The target of those that
/// place a widget is its object, as with Tween::Scale; of the others, the component.
namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;
class ScrollView;
class Widget;

Tween TweenAnchored(Widget& widget, Vec2 to, float seconds);
Tween TweenAnchoredX(Widget& widget, float to, float seconds);
Tween TweenAnchoredY(Widget& widget, float to, float seconds);
Tween TweenSizeDelta(Widget& widget, Vec2 to, float seconds);

Tween TweenAlpha(CanvasGroup& group, float to, float seconds);
Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFill(Image& image, float to, float seconds);

/// To an Offset, such as RecyclingList::OffsetOf gives.
Tween TweenScroll(ScrollView& view, Vec2 offset, float seconds);
/// To a normalised position along its main axis.
Tween TweenScroll(ScrollView& view, float position, float seconds);

} // namespace engine::ui
