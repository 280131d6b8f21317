#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/paint/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/wallet/Currency.h"

#include <string>

namespace game {

namespace theme {
class Button;
} // namespace theme

/// What one cell of the worlds shop shows.
struct WorldCellData {
    enum class WorldStatus { Locked, Unlocked, Selected };

    engine::Sprite preview;
    WorldStatus status = WorldStatus::Locked;
    Currency_Data price;
    /// A phrase key.
    std::string name;
    std::string id;
};

/// One map in the worlds shop: its picture, its name, and one button that buys it, selects it, or shows that
/// it is the next match's map. A map that the balance pays for sparkles; one that it does not is dimmed.
class WorldCellView : public engine::ui::Placeable<WorldCellView> {
public:
    /// Along the list, in canvas units.
    static constexpr float SIZE = 184;

    /// Works the status out again from the profile, and shows it; when reloading, it also plays what the
    /// last purchase or selection earned.
    void SetData(const WorldCellData& data, bool isReloading);
    void RefreshCellView() { SetData(_data, true); }
    const WorldCellData& Data() const { return _data; }
    float Size() const { return SIZE; }

    void CALLBACK_BUTTON_Purchase();
    void CALLBACK_BUTTON_Select();
    void CALLBACK_BUTTON_Lock();
    /// Says how much of the price the balance lacks, until the cell is next filled.
    void ShowMissing();
    /// Only while the selected button reads as a start.
    void CALLBACK_BUTTON_Play();

    /// Set by a purchase; the next reload plays the unlock and clears it.
    bool justUnlocked = false;

private:
    void Build() override;
    void BuildPreview();
    void BuildButtons();
    void ShowStatus(WorldCellData::WorldStatus status);
    void ShowAffordable();
    void PlaySelectAnimation();
    void PlayUnlockAnimation();

    WorldCellData _data;
    engine::Ref<engine::ui::Image> _preview;
    engine::Ref<engine::ui::Image> _previewDarkColor;
    engine::Ref<engine::ui::Image> _lock;
    engine::Ref<engine::ui::Image> _lockParticle;
    engine::Ref<engine::ui::Image> _selectedFrame;
    engine::Ref<engine::ui::CanvasGroup> _selectedFlag;
    engine::Ref<engine::SceneObject> _shiny;
    engine::Ref<engine::ui::Label> _worldName;
    engine::Ref<engine::ui::Label> _missing;
    engine::Ref<theme::Button> _buyButton;
    engine::Ref<theme::Button> _selectButton;
    engine::Ref<theme::Button> _selectedButton;
    engine::Tween _buyPunch;
    engine::Sequence _unlock;
};

} // namespace game
