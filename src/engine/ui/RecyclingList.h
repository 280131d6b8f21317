#pragma once

#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// Where a RecyclingList gets its cells.
struct CellSource {
    std::function<int()> count;
    /// Along the list, in units.
    std::function<float(int index)> size;
    /// Makes an empty cell of that kind below `parent`. It is stretched over its place in the list.
    std::function<SceneObject&(SceneObject& parent, int kind)> create;
    /// Makes a new or a used cell show that entry.
    std::function<void(SceneObject& cell, int index)> fill;
    /// Optional: a cell is reused only for entries of its own kind.
    std::function<int(int index)> kind;
};

/// A scrolling list that has cells only for the entries in view. Entry 0 is at the top or the left.
class RecyclingList : public Placeable<RecyclingList, ScrollView> {
public:
    explicit RecyclingList(Axis axis = VERTICAL, float spacing = 0, Insets padding = {})
        : Placeable(axis), _spacing(spacing), _padding(padding) {}

    /// The source is asked only while `owner` lives, and not before Reload.
    void SetSource(Owner owner, CellSource source);
    /// Asks for the count and the sizes again, and refills the cells. The list stays where it is if it can.
    void Reload();

    int Count() const { return static_cast<int>(_spans.size()); }
    /// None while that entry is out of view.
    SceneObject* CellAt(int index) const;
    /// The offset that puts an entry at the start of the view, moved along by `cellOffset` of its own size
    /// and spacing: -1 leaves room for one such cell before it. Clamped to the list's range.
    Vec2 OffsetOf(int index, float cellOffset = 0) const;

private:
    struct Span {
        float start;
        float end;
    };
    struct Cell {
        Ref<SceneObject> object;
        int kind;
        /// None while it waits to be used again.
        std::optional<int> index;
    };

    void Build() override;
    void OnLateUpdate() override;
    void ShowCellsInView();
    void ShowCell(int index);
    Cell& TakeCell(int kind);

    float _spacing;
    Insets _padding;
    Owner _sourceOwner;
    CellSource _source;
    std::vector<Span> _spans;
    std::vector<Cell> _cells;
};

} // namespace engine::ui
