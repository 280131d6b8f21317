/*
 * Shows the characters of one category as a recycling grid, with a line of several cells in each
 * row. Show gathers the category's characters in _data and reloads the list, whose callbacks read
 * _data to count the rows and to fill a line when it comes into view. A change of _data therefore
 * needs a Reload after it. Lookups by id search either _data, which holds the whole category, or
 * just the lines that have widgets at the moment.
 */
#include "progression/characters/CharactersV2ScrollView.h"

#include "progression/characters/CharactersController.h"
#include "progression/characters/CharactersV2ScreenController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float ROW_SPACING = 8;
/// ScrollTo puts the row half a row below the top of the view.
constexpr float SCROLL_CELL_OFFSET = -0.5f;

} // namespace

CharactersV2ScrollView::CharactersV2ScrollView(CharactersV2ScreenController& screen,
                                               CharacterCategory category)
    : _screen(screen), _category(category) {}

void CharactersV2ScrollView::Build() {
    Placeable::Build();
    _list = Object()
                .AddChild<ui::RecyclingList>("list", ui::VERTICAL, ROW_SPACING, ui::Insets{0, 8, 0, 16})
                .Fill();
    _list->SetSource(this, {.count = [this] { return RowCount(); },
                            .size = [](int) { return CharactersV2CellLine::Size; },
                            .create = [this](SceneObject& parent, int) -> SceneObject& {
                                return parent.AddChild<CharactersV2CellLine>("line", *_screen).Object();
                            },
                            .fill =
                                [this](SceneObject& cell, int row) {
                                    // A line gets the whole list and the index of its first
                                    // character: with three cells a line, row 2 starts at 6.
                                    cell.Get<CharactersV2CellLine>()->SetData(
                                        _data, row * CharactersV2CellLine::CELLS, _category);
                                }});
}

int CharactersV2ScrollView::RowCount() const {
    const int count = static_cast<int>(_data.size());
    // Rounds up, so that a partly filled last line still gets its row: with three cells a line, 7
    // characters give (7 + 2) / 3 = 3 rows, and none give 0.
    return (count + CharactersV2CellLine::CELLS - 1) / CharactersV2CellLine::CELLS;
}

void CharactersV2ScrollView::Show() {
    _data.clear();
    // Without the controller the list is shown empty.
    if (CharactersController::Instance) {
        for (const SkinParameters* character :
             CharactersController::Instance->GetCharactersByCategory(_category)) {
            _data.push_back({character});
        }
    }
    // Back to the top first, as ScrollTo below moves the list only for a worn character of this
    // category.
    _list->SetOffset({0, 0});
    _list->Reload();
    if (CharactersController::Instance) {
        const std::string& selected = CharactersController::Instance->GetCurrentSelectedCharacter().id;
        if (CharactersController::GetCharacterCategory(selected) == _category) {
            ScrollTo(selected);
        }
    }
}

void CharactersV2ScrollView::Clear() {
    _data.clear();
    _list->Reload();
}

void CharactersV2ScrollView::ForEachLineInView(
    const std::function<void(CharactersV2CellLine&)>& action) const {
    for (int row = 0; row < _list->Count(); ++row) {
        if (SceneObject* line = _list->CellAt(row)) {
            action(*line->Get<CharactersV2CellLine>());
        }
    }
}

void CharactersV2ScrollView::RefreshActiveCellViews() {
    ForEachLineInView([](CharactersV2CellLine& line) { line.RefreshCellView(); });
}

void CharactersV2ScrollView::ScrollTo(std::string_view characterId) {
    const auto entry = std::ranges::find_if(_data, [characterId](const CharactersV2Data& data) {
        return data.character && data.character->id == characterId;
    });
    if (entry == _data.end()) {
        return;
    }
    // Integer division turns the entry's place into its row: with three cells a line, place 7 is
    // in row 2.
    const int row = static_cast<int>(entry - _data.begin()) / CharactersV2CellLine::CELLS;
    // A fling still running would carry the list away from the new offset.
    _list->StopMovement();
    _list->SetOffset(_list->OffsetOf(row, SCROLL_CELL_OFFSET));
}

CharactersV2CellView* CharactersV2ScrollView::CellOf(std::string_view characterId) const {
    CharactersV2CellView* found = nullptr;
    ForEachLineInView([&](CharactersV2CellLine& line) {
        for (const Ref<CharactersV2CellView>& cell : line.Cells()) {
            // An inactive slot does not count, even if it still holds the character.
            if (cell->Character() && cell->Character()->id == characterId && cell->Object().IsActive()) {
                found = cell.Get();
            }
        }
    });
    return found;
}

} // namespace game
