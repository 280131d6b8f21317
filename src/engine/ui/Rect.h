#pragma once

#include "engine/ui/Widget.h"

#include <array>
#include <optional>

namespace engine::ui {

/// Where a rectangle lies in its parent's. As it stands, it fills the parent.
struct Placement {
    /// Shares of the parent's rectangle. Along an axis where they differ, the size follows the parent's.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    /// The share of its own rectangle at which the object sits, and about which it scales and turns.
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 position{0};
    /// The size, less the distance between the anchors.
    Vec2 sizeDelta{0};
};

/// A component whose object can be as large as what it shows: a text, a row.
class Content {
public:
    /// The size it needs; `width` is given when only the height at that width is wanted.
    virtual Vec2 Measure(std::optional<float> width) = 0;
    /// Its rectangle, or something in it, has changed.
    virtual void Arrange() {}

protected:
    ~Content() = default;
};

/// Gives its object a rectangle, in canvas units with y up. A new one fills its parent.
///
/// The object's own pose stays in charge: scale and turn it as any other, and moving it moves the anchored
/// position. On a canvas the world is the screen, in pixels from its bottom left, so a widget is put over a
/// point of the 3D scene by giving it the camera's screen position of that point.
/// Everything read here is up to date, whatever has changed earlier in the frame.
class Rect final : public Placeable<Rect> {
public:
    Placement GetPlacement() const;
    void SetPlacement(const Placement& placement);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    Vec2 Pivot() const { return _placement.pivot; }
    /// These three leave the rest of the placement as it is, so the rectangle may move.
    void SetPivot(Vec2 pivot);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 SizeDelta() const;
    bool IsStretched(Axis axis) const { return _placement.anchorMin[axis] != _placement.anchorMax[axis]; }
    /// How far the edges lie inside the anchors.
    Insets GetInsets() const;
    void SetInsets(Insets insets);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Under the present anchors.
    void SetSize(Axis axis, float size);
    void SetSize(Vec2 size);
    /// In the object's own space, whose origin is the pivot.
    Area LocalArea() const;

    /// Where the pivot is on the screen.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 position);
    Vec2 ScreenCenter() const { return ToScreen(LocalArea().At(CENTER)); }
    /// The smallest upright area of the screen that holds it.
    Area ScreenArea() const;
    /// The same for it and everything below it that is switched on, which may reach beyond it.
    Area ShownArea() const;
    Vec2 ToScreen(Vec2 localPoint) const;
    Vec2 ToLocal(Vec2 screenPoint) const;
    /// Never, when it is scaled to nothing.
    bool Contains(Vec2 screenPoint) const;

    /// Whether the size along `axis` is that of the object's Content.
    bool FitsContent(Axis axis) const { return _fits[axis]; }
    void SetFitsContent(Axis axis, bool fits);
    /// The least size that fitting its content, or sharing a row or a column, gives it.
    Vec2 MinSize() const { return _minSize; }
    void SetMinSize(Vec2 size);
    /// Its share of the room left along a row or a column; 0 keeps its own size.
    float Flex() const { return _flex; }
    void SetFlex(float share);
    bool IgnoresLayout() const { return _ignoresLayout; }
    void SetIgnoresLayout(bool ignores);
    bool BlocksInput() const { return _blocksInput; }
    void SetBlocksInput(bool blocks) { _blocksInput = blocks; }

    /// For a Content: has it measured and arranged again before anything is next read or drawn.
    void InvalidateLayout();

private:
    friend class Canvas;
    friend class Canvases;
    friend class LayoutGroup;

    /// The part of the parent that a layout group, or the screen, gives it in place of the whole.
    struct Slot {
        Area area;
        /// The axes along which it is stretched over the slot, whatever its anchors.
        std::array<bool, 2> filled{};
    };

    void Build() override;
    void OnEnable() override { InvalidateParentLayout(); }
    void OnDisable() override { InvalidateParentLayout(); }
    void OnParentChanged() override;
    void CopyTo(SceneObject& clone) const override;

    void FindParent();
    void SetSlot(std::optional<Slot> slot);
    void Refresh();
    void Resized();
    void InvalidateParentLayout();
    void UpdateLayout();
    Area OwnArea() const { return {-_size * _placement.pivot, _size * (1.0f - _placement.pivot)}; }

    Placement _placement;
    Ref<Rect> _parent;
    std::optional<Slot> _slot;
    Vec2 _size{0};
    Area _areaSeenByChildren;
    /// The local position last given to the object; any other was set from outside.
    Vec2 _placedAt{0};

    std::array<bool, 2> _fits{};
    Vec2 _minSize{0};
    float _flex = 0;
    bool _ignoresLayout = false;
    bool _blocksInput = false;
    bool _layoutPending = false;
};

} // namespace engine::ui
