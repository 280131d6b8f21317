/*
 * Keeps cell objects for the entries in view and passes them from entry to entry as the list
 * scrolls. Reload measures the source into _spans, and ShowCellsInView searches those for the
 * visible range, frees the cells outside it and fills the gaps through ShowCell and TakeCell. It
 * runs on Scrolled, on late updates and at the end of Reload; a cell without an index is free.
 */
#include "engine/ui/RecyclingList.h"

namespace engine::ui {

void RecyclingList::Build() {
    ScrollView::Build();
    Scrolled.Connect(this, &RecyclingList::ShowCellsInView);
}

void RecyclingList::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    // The view may have been resized.
    ShowCellsInView();
}

void RecyclingList::SetSource(Owner owner, CellSource source) {
    _sourceOwner = owner;
    _source = std::move(source);
}

void RecyclingList::Reload() {
    const Axis axis = MainAxis();
    float start = axis == VERTICAL ? _padding.high.y : _padding.low.x;
    float length = _padding.Total()[axis];
    _spans.clear();
    for (int i = 0, count = _sourceOwner.IsAlive() ? _source.count() : 0; i < count; ++i) {
        // With a padding of 10 at both ends, a spacing of 5 and two sizes of 50, the spans are 10
        // to 60 and 65 to 115, and the length is 125.
        const float size = _source.size(i);
        _spans.push_back({start, start + size});
        start += size + _spacing;
        length += size + (i > 0 ? _spacing : 0);
    }
    for (Cell& cell : _cells) {
        cell.index.reset();
    }
    GetContent().SetSize(axis, length);
    SetOffset(glm::clamp(Offset(), Vec2(0), MaxOffset()));
    // SetOffset raises Scrolled only if the offset changed, so the cells freed above need this
    // call.
    ShowCellsInView();
}

SceneObject* RecyclingList::CellAt(int index) const {
    const auto cell = std::ranges::find(_cells, std::optional(index), &Cell::index);
    return cell == _cells.end() ? nullptr : cell->object.Get();
}

Vec2 RecyclingList::OffsetOf(int index, float cellOffset) const {
    Vec2 offset{0};
    if (!_spans.empty()) {
        const Span span = _spans[std::clamp(index, 0, Count() - 1)];
        offset[MainAxis()] = span.start + cellOffset * (span.end - span.start + _spacing);
    }
    return glm::clamp(offset, Vec2(0), MaxOffset());
}

void RecyclingList::ShowCellsInView() {
    const float from = Offset()[MainAxis()];
    const float to = from + GetRect().Size()[MainAxis()];
    // Both searches need the spans in ascending order. For a view from 60 to 110 over spans 10 to
    // 60 and 65 to 115, first is 1 and end is 2; an entry that merely touches an edge is out.
    const int first =
        static_cast<int>(std::ranges::upper_bound(_spans, from, {}, &Span::end) - _spans.begin());
    const int end = static_cast<int>(std::ranges::lower_bound(_spans, to, {}, &Span::start) - _spans.begin());
    std::erase_if(_cells, [](const Cell& cell) { return !cell.object; });
    for (Cell& cell : _cells) {
        if (cell.index < first || cell.index >= end) {
            cell.index.reset();
        }
    }
    for (int index = first; index < std::min(end, Count()) && _sourceOwner.IsAlive(); ++index) {
        if (!CellAt(index)) {
            ShowCell(index);
        }
    }
    // Left until now, so that a cell reused above isn't switched off and on again.
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        if (!_cells[i].index) {
            _cells[i].object->SetActive(false);
        }
    }
}

void RecyclingList::ShowCell(int index) {
    Cell& cell = TakeCell(_source.kind ? _source.kind(index) : 0);
    cell.index = index;
    SceneObject& object = *cell.object;
    const float length = GetContent().Size()[MainAxis()];
    const Span span = _spans[index];
    object.GetOrAdd<Rect>().Fill(
        MainAxis() == VERTICAL ? Insets(_padding.low.x, span.start, _padding.high.x, length - span.end)
                               : Insets(span.start, _padding.high.y, length - span.end, _padding.low.y));
    object.SetActive(true);
    _source.fill(object, index);
}

RecyclingList::Cell& RecyclingList::TakeCell(int kind) {
    const auto spare =
        std::ranges::find_if(_cells, [kind](const Cell& c) { return !c.index && c.kind == kind; });
    if (spare != _cells.end()) {
        return *spare;
    }
    SceneObject& object = _source.create(GetContent(), kind);
    return _cells.emplace_back(Cell{object, kind});
}

} // namespace engine::ui
