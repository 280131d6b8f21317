#pragma once

#include "engine/ui/ScrollView.h"
#include "home/footer/FooterPage.h"
#include "home/widgets/HomeSideButton.h"

#include <functional>
#include <optional>
#include <vector>

namespace game {

class AchievementUI;
class ListedAchievement;

/// The home's way to the achievements panel, in a column of side buttons: it slides in while the home is in
/// front and the panel is shut, and wears an exclamation badge while an achievement waits to be claimed.
class AchievementsHomeButton final : public HomeSideButton {
public:
    /// `open` opens the panel; `refresh` sets the badge, each time the button comes back.
    AchievementsHomeButton(std::function<void()> open, std::function<void()> refresh);
};

/// Lists the listed achievements that the player has completed, those still to claim first, and pays each
/// one's XP once when its row is claimed; the rows then slide to their new places under a burst of confetti.
/// It pops up over either home.
class AchievementsPanel final : public FooterPage {
public:
    /// Between two rows, in canvas units.
    static constexpr float SPACING = 10;
    /// How long the confetti of a claim stay.
    static constexpr float CONFETTI_SECONDS = 2;

    static inline engine::Ref<AchievementsPanel> Instance;

    AchievementsPanel();

    /// Gives it the button that opens it; it keeps the button's badge.
    void SetHomeButton(AchievementsHomeButton& button) { _homeButton = button; }

    /// Opens it, with a row for every completed achievement.
    void Initialize();
    void ClosePanel();
    void SetExclamationBadge();
    void ClaimedItem(AchievementUI& claimed);
    /// Unclaimed first, then the furthest on; among equals the list's order stays.
    void OrderItems(bool snapInPlace);
    /// Rows are on their way to new places, and take no claim meanwhile.
    bool IsSettling() const;

    const std::vector<engine::Ref<AchievementUI>>& Items() const { return _items; }
    float ListHeight() const { return _currentListHeight; }

private:
    void BuildBody(engine::ui::Rect& body) override;
    void OnCloseTapped() override { ClosePanel(); }

    void ClearItems();
    void AddMissingItems();
    void InstantiateItem(ListedAchievement& achievement);
    bool CompleteOrMissing(const ListedAchievement& achievement) const;
    void SetConfetti(AchievementUI& claimed);
    void ShowEmptyNote();

    engine::Ref<AchievementsHomeButton> _homeButton;
    engine::Ref<engine::ui::ScrollView> _scroll;
    engine::Ref<engine::ui::Rect> _itemContainer;
    engine::Ref<engine::ui::Rect> _emptyNote;
    std::vector<engine::Ref<AchievementUI>> _items;
    float _currentListHeight = 0;
};

} // namespace game
