#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/config/StarRoadConfig.h"
#include "match/core/skins/SkinParameters.h"

#include <array>
#include <functional>
#include <span>

namespace game {

class CharactersV2ScreenController;

namespace theme {
class Button;
} // namespace theme

/// One entry of a list of characters.
struct CharactersV2Data {
    const SkinParameters* character = nullptr;
};

/// One character's slot in the grid: its look's icon on a tile that is pale once unlocked and grey while
/// locked, its name, and while it is worn a gold frame and a check. Its object is named by the character's
/// id; its tile is "select" and its video button "buy".
class CharactersV2CellView final : public engine::ui::Placeable<CharactersV2CellView> {
public:
    /// In canvas units, with the room that the video button takes below the tile.
    static constexpr engine::Vec2 SIZE{152, 208};

    explicit CharactersV2CellView(CharactersV2ScreenController& screen);

    /// Hides the slot when there is no character. `isReloading` is false when the slot comes into view and
    /// true when the screen redraws what is in view.
    void SetData(CharactersV2Data data, CharacterCategory category, bool isReloading);
    void RefreshCellView() { SetData(_data, _category, true); }
    bool IsSelected() const;
    const SkinParameters* Character() const { return _data.character; }

    /// Shows the frame and the check with a pop; only when they are hidden, unless forced.
    void SelectAnimation(bool force);
    /// Confetti over the slot.
    void UnlockAnimation();

    void CALLBACK_BUTTON_Select();
    void CALLBACK_BUTTON_ADUnlock();

private:
    void Build() override;
    void ShowLook(const SkinParameters& character, bool unlocked);
    void ShowSelection(bool shown);
    void PlayJustUnlocked(bool isReloading);
    /// Runs `action` after `seconds` if the slot still shows the same character then.
    void Later(float seconds, std::function<void(CharactersV2CellView&)> action);

    engine::Ref<CharactersV2ScreenController> _screen;
    CharactersV2Data _data;
    CharacterCategory _category = CharacterCategory::Common;
    engine::Ref<theme::Button> _tile;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Image> _lock;
    engine::Ref<engine::ui::Label> _name;
    engine::Ref<engine::ui::Image> _frame;
    engine::Ref<engine::ui::Image> _check;
    engine::Ref<theme::Button> _adButton;
};

/// A row of the grid: three slots.
class CharactersV2CellLine final : public engine::ui::Placeable<CharactersV2CellLine> {
public:
    static constexpr int CELLS = 3;
    static constexpr float Size = CharactersV2CellView::SIZE.y;

    explicit CharactersV2CellLine(CharactersV2ScreenController& screen);

    /// Gives slot k the entry at `startingIndex` + k, or nothing past the end.
    void SetData(std::span<const CharactersV2Data> data, int startingIndex, CharacterCategory category);
    void RefreshCellView();
    std::span<const engine::Ref<CharactersV2CellView>> Cells() const { return _cells; }

private:
    void Build() override;

    engine::Ref<CharactersV2ScreenController> _screen;
    std::array<engine::Ref<CharactersV2CellView>, CELLS> _cells;
};

} // namespace game
