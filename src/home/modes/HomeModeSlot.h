/*
 * Declares the carousel card of one game mode, which reports taps through a signal and borrows the
 * mode's data instead of copying it.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui_toolkit/scrolling/SnapScrollView.h"

namespace game {

struct GameModeParameters;

/// One mode's card in the carousel.
class HomeModeSlot : public engine::ui::Placeable<HomeModeSlot, SnapScrollViewElement> {
public:
    /// Three of them fit across the narrowest screen whole.
    static constexpr float WIDTH = 172;
    static constexpr float HEIGHT = 304;

    engine::Signal<> Tapped;

    // SetGameMode must have run before this, as the pointer is null until then.
    const GameModeParameters& CurrentModeParameters() const { return *_currentModeParameters; }
    void SetGameMode(const GameModeParameters& mode);
    void SetZoom(bool zoomed);
    void SetSelected(bool selected);

private:
    void Build() override;

    // Not owned: the mode must stay at the same address for as long as the slot refers to it.
    const GameModeParameters* _currentModeParameters = nullptr;
    engine::Ref<engine::ui::Image> _backgroundImage;
    engine::Ref<engine::ui::Image> _iconImage;
    engine::Ref<engine::ui::Label> _titleText;
    engine::Ref<engine::ui::Label> _descriptionText;
    engine::Ref<engine::SceneObject> _selectedObject;
};

} // namespace game
