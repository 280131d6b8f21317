#pragma once

#include "engine/core/Static.h"
#include "engine/motion/Routine.h"
#include "engine/ui/RecyclingList.h"
#include "home/footer/FooterPage.h"
#include "progression/characters_unlocking/CharacterCellView.h"

#include <vector>

namespace game {

class XpDailyButton;

namespace theme {
class Counter;
} // namespace theme

/// What last happened on the rank road. Only None, Select and StandardUnlock are ever set.
enum class LastCharactersEvent { None, Select, Purchase, StandardUnlock, DailyXpUnlock };

/// The characters of the rank road, from the highest rank at the top down to the default character, with
/// the seasonal event's won characters beside the rank at which they were won; the player wears an unlocked
/// one from here. After a rank-up it scrolls to the new character and plays its unlock: by itself in the
/// classic home, from the Holes tab in the second home. Below the list, XP for a video.
class CharactersPopupController final : public FooterPage {
public:
    static constexpr std::string_view LAST_RANK_KEY = "Kavrin.Optimization.CA.LastRank";

    static inline engine::Ref<CharactersPopupController> Instance;
    static inline engine::Static<LastCharactersEvent> lastCharactersEvent;

    CharactersPopupController();

    /// The rank last acknowledged by closing the popup.
    static int LastRank();
    /// A rank has come that the popup has not shown yet.
    static bool NeedToBeShown();

    /// `targetIndex` is a rank whose new character is to play its unlock, or -1 to scroll to the selected
    /// one. `dir` is the side it slides in from in the second home.
    void Show(int targetIndex, int dir);
    void Open(int dir) { Show(-1, dir); }
    /// The close button's way in the classic home.
    void Hide();
    /// The footer's way, towards `dir`; the game state is the footer's to set.
    void Hide(int dir);
    /// Redraws the cells in view.
    void Reload();
    /// Marks a cell to play its unlock when next drawn, or clears the mark once it has.
    void SetJustUnlocked(int index, bool justUnlocked);
    /// The classic home's automatic opening after a rank-up.
    static bool ShouldOpenByItself();
    void OpenByItself();

    const std::vector<CharacterData>& Data() const { return _data; }
    engine::ui::RecyclingList& Scroller() const { return *_scroller; }
    XpDailyButton& VideoButton() const { return *_xpButton; }
    /// Over the cells, for their confetti and the XP tokens.
    engine::SceneObject& EffectsLayer() const { return *_effects; }

private:
    void BuildBody(engine::ui::Rect& body) override;
    void BuildVideoButton(engine::ui::Rect& column);
    void OnCloseTapped() override;

    void RefreshData(int targetIndex);
    int GetData(int targetIndex);
    void AddCell(const SkinParameters* skin, const RankParameters& rank, int barType, bool justUnlocked);
    void Forget();
    void ShowRank();
    bool InFooterHome() const;

    std::vector<CharacterData> _data;
    int _selectedIndex = 0;
    engine::Ref<engine::ui::RecyclingList> _scroller;
    engine::Ref<theme::Counter> _rank;
    engine::Ref<engine::ui::Rect> _column;
    engine::Ref<engine::ui::Rect> _knob;
    engine::Ref<theme::Button> _rvButton;
    engine::Ref<XpDailyButton> _xpButton;
    engine::Ref<engine::SceneObject> _effects;
    engine::RoutineHandle _promoHider;
    engine::Tween _scroll;
    engine::Tween _rvPop;
};

/// Opens the popup by itself in the classic home, at each return to Home after a rank-up, once the rank
/// button's XP has landed.
class CharactersPopupAutoOpening : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Check();
    engine::Routine OpenAfterTheRankButton();

    engine::RoutineHandle _waiting;
};

} // namespace game
