#pragma once

#include "engine/core/Static.h"
#include "engine/ui/RecyclingList.h"
#include "home/footer/FooterPage.h"
#include "progression/worlds_shop/WorldCellView.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class Confetti;

namespace theme {
class Counter;
} // namespace theme

/// The worlds shop: every map of the shop's configuration, in its order, to buy with gems (or coins, by
/// configuration) and to choose for the next match. It opens by itself once a run when a map has become
/// affordable, and answers the other features' questions about which maps the player has.
class WorldPopupController : public FooterPage {
public:
    enum class Event { None, Select, Purchase };

    /// Gems that the video button gives.
    static constexpr int VIDEO_GEMS = 5;

    static inline engine::Ref<WorldPopupController> Instance;

    WorldPopupController();

    /// Bought, or free in the shop's configuration.
    static bool IsMapUnlocked(std::string_view id);
    /// Selected for the next match, else unlocked, else locked.
    static WorldCellData::WorldStatus StatusOf(std::string_view id);
    /// In the shop's order, of the first map that is not unlocked and that the balance pays for; -1 for none.
    static int IndexOfFirstPurchasableMap();
    static std::optional<std::string> GetFirstLockedWorld();
    /// The ids of the unlocked maps, in the shop's order.
    static std::vector<std::string> UnlockedWorlds();
    /// Uniformly among the unlocked maps; City, which is free, when there are none.
    static std::string GetRandomUnlockedWorld();
    static std::string GetRandomWorld();
    /// Whether the home should open the shop by itself now.
    bool NeedToBeShown() const;

    /// `dir` is the side it slides in from in the footer home; the classic home pops it up.
    void Show(int dir);
    void Open(int dir) { Show(dir); }
    /// The classic home's close, and the way to the store.
    void Hide();
    /// The footer's: slides out to `dir`, and leaves the game state to the footer.
    void CALLBACK_BUTTON_Close(int dir);
    void CALLBACK_BUTTON_GetADGems();
    /// Builds the data again and redraws the cells and the count of maps owned.
    void Reload();
    /// Opens the classic home's shop if a map has become affordable; the footer home's navigation does this
    /// through its tab instead.
    void CheckAutoOpen();

    /// Sends the player for more of the price's currency, or points at the video button.
    void NotEnoughCurrecies(WorldCellView& cell);
    /// Starts the match behind the fast loading screen; undone if the home refuses the start.
    void PlaySelected();
    /// Confetti over the page, for a map just bought.
    void Celebrate();

    const std::vector<WorldCellData>& Data() const { return _data; }
    engine::ui::RecyclingList& List() const { return *_scroller; }

    Event LastWorldEvent = Event::None;

private:
    void BuildBody(engine::ui::Rect& body) override;
    void OnCloseTapped() override;
    void BuildVideoButton(engine::ui::Rect& body);

    void GetData();
    void RefreshData();
    void UpdateProgression();
    void UpdateBalance();
    /// The index to scroll to: the first affordable map, else the selected one, else none.
    int TargetIndex() const;
    void ScrollTo(int index);
    void ShowVideoButton();
    void WiggleVideoButton();
    /// What every way of closing does at once.
    void Closing();
    engine::SceneObject& CreateCell(engine::SceneObject& parent);
    void FillCell(engine::SceneObject& cell, int index);

    static inline engine::Static<bool> _autoNavigatedInCurrentSession;

    std::vector<WorldCellData> _data;
    engine::Ref<engine::ui::RecyclingList> _scroller;
    engine::Ref<theme::Button> _adButton;
    engine::Ref<engine::ui::Label> _worldProgression;
    engine::Ref<theme::Counter> _balance;
    engine::Ref<Confetti> _confetti;
    engine::RoutineHandle _promoHider;
    engine::Tween _scroll;
};

/// Lets the classic home's shop open itself: it checks as it is enabled and at every change of the game
/// state.
class WorldPopupAutoOpening : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
