/*
 * Measures groups of children and hands each child its slot. Both kinds work on the same filtered
 * list of items: Measure adds up their sizes for a group that fits its content, and Arrange
 * divides the inner area that the group really has. Setters only store a value and invalidate the
 * layout.
 */
#include "engine/ui/LayoutGroup.h"

#include <numeric>

namespace engine::ui {
namespace {

/// What an item measures when its slot does not stretch or narrow it.
float OwnSize(const Rect& item, Axis axis) {
    // A stretched item counts with its minimum alone, since its slot decides the rest.
    return std::max(item.MinSize()[axis], item.IsStretched(axis) ? 0 : item.SizeDelta()[axis]);
}

bool MustNarrow(const Rect& item, float width) {
    // Keeps float error from narrowing an item that fits.
    constexpr float ROUNDING = 0.01f;
    return item.FitsContent(HORIZONTAL) && OwnSize(item, HORIZONTAL) > width + ROUNDING;
}

} // namespace

void LayoutGroup::SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    GetRect().InvalidateLayout();
}

void LayoutGroup::SetPadding(Insets padding) {
    _padding = padding;
    GetRect().InvalidateLayout();
}

void LayoutGroup::SetAlignment(Vec2 alignment) {
    _alignment = alignment;
    GetRect().InvalidateLayout();
}

std::vector<Rect*> LayoutGroup::Items() const {
    std::vector<Rect*> items;
    // Doomed children give up their slots at once, unless the group is doomed too: then they still
    // count, so that it does not collapse on its way out.
    const bool groupStays = !IsDoomed();
    for (SceneObject* child : Object().Children()) {
        Rect* item = child->Get<Rect>();
        if (item && child->IsActiveSelf() && !item->IgnoresLayout() && !(groupStays && child->IsDoomed())) {
            items.push_back(item);
        }
    }
    return items;
}

void LayoutGroup::Assign(Rect& item, Area slot, std::array<bool, 2> filled) {
    item.SetSlot(Rect::Slot{slot, filled});
}

void LayoutGroup::CopySettingsTo(LayoutGroup& copy) const {
    copy._spacing = _spacing;
    copy._padding = _padding;
    copy._alignment = _alignment;
}

void Stack::CopyTo(SceneObject& clone) const {
    CopySettingsTo(clone.Add<Stack>(_axis));
}

float Stack::FlexOf(const Rect& item) const {
    // A flex that was set wins; a merely stretched item counts as 1.
    return item.Flex() > 0 ? item.Flex() : item.IsStretched(_axis) ? 1 : 0;
}

float Stack::LengthOf(const Rect& item) const {
    // A flexible item claims only its minimum here and gets its share of the spare room in
    // Lengths.
    return FlexOf(item) > 0 ? item.MinSize()[_axis] : OwnSize(item, _axis);
}

Vec2 Stack::Measure(std::optional<float> /*width*/) {
    const auto across = static_cast<Axis>(1 - _axis);
    const std::vector<Rect*> items = Items();
    Vec2 size{0};
    // Items of 50 and 30 with a spacing of 10 measure 90 before padding. Without items there is no
    // gap to count.
    size[_axis] = _spacing[_axis] * std::max(0, static_cast<int>(items.size()) - 1);
    for (const Rect* item : items) {
        size[_axis] += LengthOf(*item);
        size[across] = std::max(size[across], OwnSize(*item, across));
    }
    return size + _padding.Total();
}

std::vector<float> Stack::Lengths(const std::vector<Rect*>& items, float room) const {
    std::vector<float> lengths;
    for (const Rect* item : items) {
        lengths.push_back(LengthOf(*item));
        room -= lengths.back();
    }
    // Spare room goes to the flexible items; missing room is taken from those that can be narrowed.
    const auto shareOf = [&](const Rect* item) {
        // Reads `room` after all lengths have been taken off. With 200 to spare, flexes of 1 and 3
        // gain 50 and 150. With 60 missing, fitting items of 100 and 200 lose 20 and 40, the same
        // proportion each.
        return room >= 0                                         ? FlexOf(*item)
               : _axis == HORIZONTAL && item->FitsContent(_axis) ? LengthOf(*item)
                                                                 : 0;
    };
    const float shares = std::transform_reduce(items.begin(), items.end(), 0.0f, std::plus(), shareOf);
    // Without shares nothing is divided, and the lengths stay as they are even if they stick out.
    for (std::size_t i = 0; i < items.size() && shares > 0; ++i) {
        lengths[i] = std::max(0.0f, lengths[i] + room * shareOf(items[i]) / shares);
    }
    return lengths;
}

void Stack::Arrange() {
    const std::vector<Rect*> items = Items();
    const Area inner = InnerArea();
    // The count becomes a float before the subtraction, as an unsigned zero would wrap around.
    const float room = inner.Size()[_axis] - _spacing[_axis] * (static_cast<float>(items.size()) - 1);
    const std::vector<float> lengths = Lengths(items, room);
    const float spare = room - std::accumulate(lengths.begin(), lengths.end(), 0.0f);
    // With 40 to spare and an alignment of 0.5, the line starts 20 in. Negative spare shifts an
    // overflowing line by the same rule.
    float start = inner.min[_axis] + spare * _alignment[_axis];
    for (std::size_t step = 0; step < items.size(); ++step) {
        // With y up, a column is laid out from its last child.
        const std::size_t i = _axis == HORIZONTAL ? step : items.size() - 1 - step;
        Area slot = inner;
        slot.min[_axis] = start;
        slot.max[_axis] = start + lengths[i];
        // Across a column too, an item that fits its content is held to the slot's width once its
        // own is larger.
        std::array filled{MustNarrow(*items[i], slot.Width()), false};
        filled[_axis] |= FlexOf(*items[i]) > 0;
        Assign(*items[i], slot, filled);
        start += lengths[i] + _spacing[_axis];
    }
}

// At least one column, because the row arithmetic divides by it.
Grid::Grid(int columns, Vec2 cellSize, Vec2 spacing) : _columns(std::max(columns, 1)), _cellSize(cellSize) {
    _spacing = spacing;
    _alignment = TOP;
}

void Grid::CopyTo(SceneObject& clone) const {
    Grid& copy = clone.Add<Grid>(_columns, _cellSize);
    copy._centreLastRow = _centreLastRow;
    CopySettingsTo(copy);
}

Vec2 Grid::BlockSize(int count) const {
    // The rows round up: 7 items in 3 columns take 3 rows. Each cell brings a gap and the last gap
    // is taken off, so cells of 50 with gaps of 10 make 170 by 170. No items would give a negative
    // size, hence the floor of zero.
    const Vec2 cells(std::min(count, _columns), (count + _columns - 1) / _columns);
    return glm::max(cells * (_cellSize + _spacing) - _spacing, Vec2(0));
}

Vec2 Grid::Measure(std::optional<float> /*width*/) {
    return BlockSize(static_cast<int>(Items().size())) + _padding.Total();
}

void Grid::Arrange() {
    const std::vector<Rect*> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2 block = BlockSize(count);
    const Vec2 corner = InnerArea().At(_alignment) - block * _alignment;
    // With y up, this is the bottom left corner of the top left cell; later rows go down from it.
    const Vec2 first(corner.x, corner.y + block.y - _cellSize.y);
    const int lastRow = (count - 1) / _columns;
    // For 7 items in 3 such columns, the last row holds one: 170 less 50 leaves 120, and centring
    // moves it by 60. A full row gives zero.
    const float shortBy = block.x - BlockSize(count - lastRow * _columns).x;
    for (int i = 0; i < count; ++i) {
        Vec2 min = first + Vec2(i % _columns, -(i / _columns)) * (_cellSize + _spacing);
        if (_centreLastRow && i / _columns == lastRow) {
            min.x += shortBy / 2;
        }
        Assign(*items[i], {min, min + _cellSize}, {true, true});
    }
}

} // namespace engine::ui
