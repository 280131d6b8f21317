#pragma once

#include "engine/ui/RecyclingList.h"
#include "progression/characters/CharactersV2CellView.h"

#include <string_view>
#include <vector>

namespace game {

/// The grid of one tab: the characters of its category in the configuration's order, three a row. Only
/// the rows in view have widgets.
class CharactersV2ScrollView final : public engine::ui::Placeable<CharactersV2ScrollView> {
public:
    CharactersV2ScrollView(CharactersV2ScreenController& screen, CharacterCategory category);

    /// Fills the list from the top, and brings the worn character into view if it is of this category.
    void Show();
    void Clear();
    /// Rebinds the slots in view, so that they show what changed.
    void RefreshActiveCellViews();
    /// Jumps so that the row of that character is in the middle of the view. An id that is not listed
    /// changes nothing.
    void ScrollTo(std::string_view characterId);

    CharacterCategory Category() const { return _category; }
    int RowCount() const;
    engine::ui::RecyclingList& List() const { return *_list; }
    /// The slot showing that character, if it is in view.
    CharactersV2CellView* CellOf(std::string_view characterId) const;

private:
    void Build() override;
    void ForEachLineInView(const std::function<void(CharactersV2CellLine&)>& action) const;

    engine::Ref<CharactersV2ScreenController> _screen;
    CharacterCategory _category;
    std::vector<CharactersV2Data> _data;
    engine::Ref<engine::ui::RecyclingList> _list;
};

} // namespace game
