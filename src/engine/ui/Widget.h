#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Area.h"

namespace engine::ui {

class Rect;

/// A component that lives in a rectangle on a canvas. It converts to its object, so that it can be handed to
/// whatever asks for a parent.
class Widget : public Component {
public:
    /// The object's Rect, added if it has none.
    Rect& GetRect() const;
    operator SceneObject&() const { return Object(); }

    /// Switches the whole object.
    void SetVisible(bool visible) { Object().SetActive(visible); }

protected:
    void Build() override { GetRect(); }
    /// The Build of a Content: a Rect that has to be added fits it.
    void BuildFitted();

    // What Placeable is made of.
    void PlaceAt(Vec2 anchor, Vec2 offset);
    void PlaceSized(Axis axis, float size);
    void PlaceStretched(Axis axis, Insets insets);
    void PlaceFlexible(float share);
    void PlaceFree();
    void PlaceBlocking();

private:
    mutable Ref<Rect> _rect;
};

/// Gives a widget class chainable placement that returns the class itself:
///
///     _icon = card.AddChild<Image>("icon", sprite).Sized(64, 64).At(ui::TOP_LEFT, {16, -16});
template <class Self, class Base = Widget>
class Placeable : public Base {
public:
    using Base::Base;

    /// Puts its own `anchor` point on the parent's, moved by `offset` (y up). It keeps its size, and goes on
    /// stretching along an axis if it does so only along that one. In a row or a column, this aligns it.
    Self& At(Vec2 anchor, Vec2 offset = {}) { return this->PlaceAt(anchor, offset), Me(); }
    /// Measured from the parent's centre to its own.
    Self& At(float x, float y) { return At(CENTER, {x, y}); }

    Self& Sized(float width, float height) { return Wide(width).Tall(height); }
    Self& Sized(float side) { return Sized(side, side); }
    Self& Wide(float width) { return this->PlaceSized(HORIZONTAL, width), Me(); }
    Self& Tall(float height) { return this->PlaceSized(VERTICAL, height), Me(); }

    /// Follows the parent's size. Along a row or a column, it takes the room that is left.
    Self& Fill(Insets insets = {}) {
        this->PlaceStretched(HORIZONTAL, insets);
        return this->PlaceStretched(VERTICAL, insets), Me();
    }
    Self& FillWidth(float margin = 0) { return this->PlaceStretched(HORIZONTAL, margin), Me(); }
    Self& FillHeight(float margin = 0) { return this->PlaceStretched(VERTICAL, margin), Me(); }
    /// Takes this share of the room left along its row or column.
    Self& Flexible(float share = 1) { return this->PlaceFlexible(share), Me(); }
    /// Placed by its anchors even though its parent is a row, a column or a grid.
    Self& Free() { return this->PlaceFree(), Me(); }

    /// Stops taps from reaching what lies behind it. Widgets that listen to the pointer do so anyway.
    Self& Blocking() { return this->PlaceBlocking(), Me(); }
    Self& Hidden() { return this->SetVisible(false), Me(); }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

} // namespace engine::ui
