#pragma once

#include "engine/core/Static.h"
#include "engine/motion/Routine.h"
#include "home/footer/FooterPage.h"
#include "progression/characters/CharactersV2ScrollView.h"

#include <string>

namespace game {

namespace theme {
class Counter;
} // namespace theme

/// The characters of the star road, one category a tab: the common ones, bought at random for coins at a
/// price that grows with each, and the star road's, won on the road or, where a character has a store id,
/// early for a video. Tapping an unlocked one makes the hole wear it. The footer's Holes tab opens it.
class CharactersV2ScreenController final : public FooterPage {
public:
    static inline engine::Ref<CharactersV2ScreenController> Instance;
    /// The character that the last random unlock gave, until its slot has played the unlock.
    static inline engine::Static<std::string> justUnlockedCharacter;

    CharactersV2ScreenController();

    /// From the footer, coming in from side `dir`.
    void Open(int dir);
    /// `targetIndex` is not used.
    void Show(int targetIndex, int dir);
    /// The close button's, where no footer shows.
    void Hide();
    /// The footer's, leaving towards `dir`; the game state is the footer's to set.
    void Hide(int dir);

    void SelectCategory(CharacterCategory category);
    void CALLBACK_BUTTON_SelectTab(CharacterCategory category);
    /// Writes "unlocked/total" on each tab.
    void UpdateTabs();
    void CALLBACK_BUTTON_UnlockRandomCharacter();
    /// In coins.
    static int GetNextRandomUnlockCost();
    /// The buy button, or in its place the video button, below the common tab's grid.
    void ShowButtons(bool show);
    void OnRvRewarded() { ShowButtons(true); }
    void CALLBACK_BUTTON_INFO();
    /// Redraws the slots in view of the tab shown.
    void Reload();

    CharacterCategory CurrentCategory() const { return _currentCategory; }
    CharactersV2ScrollView& Scroll(CharacterCategory category) const;

private:
    void BuildBody(engine::ui::Rect& body) override;
    void OnCloseTapped() override;
    void BuildTabs(engine::ui::Rect& body);
    void BuildKnob(engine::ui::Rect& body);
    void SetTabChosen(CharacterCategory category);
    void AnimateTab(theme::Button& tab);
    /// The video button's reward: the coins that the next random unlock lacks.
    void CALLBACK_BUTTON_Video();
    void ShowNoticeOfEmpty();
    void SendShopEvent(std::string_view name) const;

    CharacterCategory _currentCategory = CharacterCategory::Common;
    engine::Ref<theme::Counter> _coins;
    engine::Ref<theme::Button> _tab0;
    engine::Ref<theme::Button> _tab1;
    engine::Ref<engine::ui::Label> _cat0TabText;
    engine::Ref<engine::ui::Label> _cat1TabText;
    engine::Ref<CharactersV2ScrollView> _commonCharactersScroll;
    engine::Ref<CharactersV2ScrollView> _starRoadCaractersScroll;
    engine::Ref<engine::ui::Rect> _knob;
    engine::Ref<engine::ui::CanvasGroup> _unlockGroup;
    engine::Ref<theme::Button> _unlockButton;
    engine::Ref<theme::Button> _rvButton;
    engine::Ref<engine::ui::Label> _allUnlocked;
    engine::Ref<theme::Button> _infoButton;
    engine::Tween _tabPunch;
    engine::RoutineHandle _crossPromotion;
};

} // namespace game
