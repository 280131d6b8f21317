#pragma once

#include "engine/ui/Rect.h"

namespace engine::ui {

/// Gives each active child a slot, in order. The child's anchors place it within the slot, and its anchored
/// position is an offset from there, so it can still be animated.
/// A group is as large as its children until it is given a size or told to fill its parent; added to an
/// object that has a Rect already, it leaves that as it is.
class LayoutGroup : public Widget, public Content {
public:
    void SetSpacing(Vec2 spacing);
    void SetPadding(Insets padding);
    /// Where the children gather when there is room to spare.
    void SetAlignment(Vec2 alignment);

protected:
    void Build() override { BuildFitted(); }
    void OnEnable() override { GetRect().InvalidateLayout(); }

    std::vector<Rect*> Items() const;
    Area InnerArea() const { return _padding.Shrink(GetRect().LocalArea()); }
    static void Assign(Rect& item, Area slot, std::array<bool, 2> filled);
    void CopySettingsTo(LayoutGroup& copy) const;

    Vec2 _spacing{0};
    Insets _padding;
    Vec2 _alignment = CENTER;
};

/// Children in one line: left to right, or top to bottom. Those that fit their content are narrowed when
/// they would stick out.
class Stack : public Placeable<Stack, LayoutGroup> {
public:
    explicit Stack(Axis axis, float spacing = 0) : _axis(axis) { _spacing = Vec2(spacing); }

    Stack& Padded(Insets padding) { return SetPadding(padding), *this; }
    Stack& Aligned(Vec2 alignment) { return SetAlignment(alignment), *this; }

private:
    void CopyTo(SceneObject& clone) const override;
    Vec2 Measure(std::optional<float> width) override;
    void Arrange() override;

    float FlexOf(const Rect& item) const;
    float LengthOf(const Rect& item) const;
    std::vector<float> Lengths(const std::vector<Rect*>& items, float room) const;

    Axis _axis;
};

/// Children in equal cells, row after row from the top left.
class Grid : public Placeable<Grid, LayoutGroup> {
public:
    Grid(int columns, Vec2 cellSize, Vec2 spacing = {});

    Grid& Padded(Insets padding) { return SetPadding(padding), *this; }
    Grid& Aligned(Vec2 alignment) { return SetAlignment(alignment), *this; }
    /// A last row that is not full sits in the middle of the rows above, not at their left.
    Grid& CentredLastRow() { return _centreLastRow = true, GetRect().InvalidateLayout(), *this; }

private:
    void CopyTo(SceneObject& clone) const override;
    Vec2 Measure(std::optional<float> width) override;
    void Arrange() override;

    Vec2 BlockSize(int count) const;

    int _columns;
    Vec2 _cellSize;
    bool _centreLastRow = false;
};

} // namespace engine::ui
