/*
 * Pairs a getter with a setter of a Rect, group, graphic or scroll view and hands both to
 * TweenProperty, which binds them to the subject for Tween::To. The public functions differ in the
 * property they pick and in whether the widget's object or the component itself is the target.
 */
#include "engine/ui/WidgetTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

// Get and Set may be member functions or lambdas that take a pointer to the subject first, since
// std::bind_front accepts both. The bound pair holds a plain pointer and does not keep the subject
// alive.
template <class Subject, class Get, class Set, class Value>
Tween TweenProperty(Owner target, Subject& subject, Get get, Set set, Value to, float seconds) {
    return Tween::To(target, std::bind_front(get, &subject), std::bind_front(set, &subject), to, seconds);
}

} // namespace

Tween TweenAnchored(Widget& widget, Vec2 to, float seconds) {
    return TweenProperty(widget.Object(), widget.GetRect(), &Rect::AnchoredPosition,
                         &Rect::SetAnchoredPosition, to, seconds);
}

Tween TweenAnchoredX(Widget& widget, float to, float seconds) {
    // Picks one float out of the Vec2, so that the getter matches the type of `to` and of
    // SetAnchoredX.
    const auto x = [](const Rect* rect) { return rect->AnchoredPosition().x; };
    return TweenProperty(widget.Object(), widget.GetRect(), x, &Rect::SetAnchoredX, to, seconds);
}

Tween TweenAnchoredY(Widget& widget, float to, float seconds) {
    const auto y = [](const Rect* rect) { return rect->AnchoredPosition().y; };
    return TweenProperty(widget.Object(), widget.GetRect(), y, &Rect::SetAnchoredY, to, seconds);
}

Tween TweenSizeDelta(Widget& widget, Vec2 to, float seconds) {
    // On an axis placed by PlaceStretched this is the difference from the parent's size: -40
    // leaves 40 units of margin in all.
    return TweenProperty(widget.Object(), widget.GetRect(), &Rect::SizeDelta, &Rect::SetSizeDelta, to,
                         seconds);
}

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
    return TweenProperty(group, group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
    return TweenProperty(graphic, graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    return TweenProperty(graphic, graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenFill(Image& image, float to, float seconds) {
    return TweenProperty(image, image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween TweenScroll(ScrollView& view, Vec2 offset, float seconds) {
    // Comes before the tween is made, so that movement still under way does not work against the
    // offsets it sets.
    view.StopMovement();
    return TweenProperty(view, view, &ScrollView::Offset, &ScrollView::SetOffset, offset, seconds);
}

Tween TweenScroll(ScrollView& view, float position, float seconds) {
    // Asks for the main axis on each call instead of capturing it, so getter and setter agree even
    // if it changes during the tween.
    const auto get = [](const ScrollView* v) { return v->NormalizedPosition(v->MainAxis()); };
    const auto set = [](ScrollView* v, float value) { v->SetNormalizedPosition(v->MainAxis(), value); };
    return TweenProperty(view, view, get, set, position, seconds);
}

} // namespace engine::ui
