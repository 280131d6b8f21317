#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ports/RankBarPort.h"
#include "match/core/skins/SkinParameters.h"

namespace game {

class CharactersPopupController;

namespace theme {
class Button;
} // namespace theme

/// One cell of the characters popup.
struct CharacterData {
    /// The rank whose completion unlocks the character.
    RankParameters rankParameters;
    const SkinParameters* skinParameters = nullptr;
    /// Which part of the road the cell draws: 0 the start, which begins at its medal, 1 a whole stretch.
    int barType = 1;
    /// The top of the road, which ends in a crown.
    bool isLast = false;
    /// Plays its unlock when next drawn.
    bool justUnlocked = false;
};

/// A character on the rank road: its stretch of the road with the rank's medal, and a card with its icon,
/// its name and either its select button, the selected mark, or its lock. The stretch fills with the XP of
/// the rank in progress. The cell's object is named by the character's id; its button is "select".
class CharacterCellView final : public engine::ui::Placeable<CharacterCellView> {
public:
    static constexpr float HEIGHT = 132;

    /// The cell of the rank in progress, last drawn; none while every character is unlocked.
    static inline engine::Ref<CharacterCellView> CurrentTarget;

    explicit CharacterCellView(CharactersPopupController& popup);

    /// `index` is the cell's place in the popup's data. `isReloading` is true when the popup redraws the
    /// cells in view, false when the cell comes into view.
    void SetData(const CharacterData& data, int index, bool isReloading);
    void RefreshCellView();

    bool IsSelected() const;
    bool IsSkinUnlocked() const;
    bool IsCurrentRank() const;
    bool IsDefault() const;
    const CharacterData& Data() const { return _data; }
    /// The stretch of road, filled to `BarValue` of `BarMaximum`.
    float BarValue() const { return _barValue; }
    float BarMaximum() const { return _barMaximum; }

    /// Grows the stretch by the daily XP; once it is full the character unlocks. Returns the medal, where the
    /// XP tokens land.
    engine::SceneObject& AddXp(int dailyXp);
    void CALLBACK_BUTTON_Select();

    void SelectAnimation();
    void UnlockAnimation();

private:
    void Build() override;
    void BuildRoad();
    void BuildCard();
    void BuildButtons();
    void ShowLook();
    void ShowButtons();
    void ShowBar();
    void ShowRoadSegment();
    void SetBar(float value);
    void ShowSelected(bool selected, bool isReloading);

    engine::Ref<CharactersPopupController> _popup;
    CharacterData _data;
    int _index = -1;
    float _barValue = 0;
    float _barMaximum = 1;

    engine::Ref<engine::ui::Rect> _body;
    engine::Ref<engine::ui::Image> _botSlider;
    engine::Ref<engine::ui::Image> _midSlider;
    engine::Ref<engine::ui::Image> _botTrack;
    engine::Ref<engine::ui::Image> _midTrack;
    engine::Ref<engine::ui::Image> _topSlider;
    engine::Ref<engine::ui::Image> _rankIcon;
    engine::Ref<engine::ui::Image> _toScale;
    engine::Ref<engine::ui::Image> _outline;
    engine::Ref<engine::ui::Image> _shineEffect;
    engine::Ref<engine::ui::Image> _skinIcon;
    engine::Ref<engine::ui::Label> _characterName;
    engine::Ref<engine::ui::Label> _rank;
    engine::Ref<engine::ui::Label> _progress;
    engine::Ref<engine::ui::Image> _lock;
    engine::Ref<engine::ui::Image> _lockParticle;
    engine::Ref<engine::ui::Image> _selectedFlag;
    engine::Ref<theme::Button> _selectButton;
    engine::Ref<theme::Button> _selectedButton;
    engine::Ref<theme::Button> _purchaseButton;
    engine::Tween _barTween;
    engine::Sequence _unlock;
};

} // namespace game
