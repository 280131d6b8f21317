#include "progression/achievements/AchievementsPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/GameStateController.h"
#include "home/HomeManager.h"
#include "home/footer/FooterLayout.h"
#include "home/rank/HomeLevel.h"
#include "match/flow/results/Confetti.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/AchievementUI.h"
#include "progression/achievements/ListedAchievement.h"
#include "ui_toolkit/theme/Theme.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

/// It stands in the right column.
constexpr int SIDE = 1;
/// The confetti reach this far beyond the claimed row's bar on each side.
constexpr Vec2 CONFETTI_SIZE{AchievementUI::WIDTH, 360};
constexpr float LIST_MARGIN = 16;
/// Above the home's balances and the banners, which announce what its rows already show and would cover its
/// close button.
constexpr int PANEL_ORDER = theme::EFFECT_ORDER + 10;
/// In the classic home the balances and the rank bar above them stay in sight, so that a claim's XP is seen
/// arriving.
constexpr float CLASSIC_TOP_ROWS = 136;

std::vector<Ref<ListedAchievement>> Listed() {
    return AchievementManager::Instance ? AchievementManager::Instance->newAchievements
                                        : std::vector<Ref<ListedAchievement>>{};
}

} // namespace

AchievementsHomeButton::AchievementsHomeButton(std::function<void()> open, std::function<void()> refresh)
    : HomeSideButton({"achievements", theme::Emoji("🏆"), Tr("TXT_ACHIEVEMENTS_BUTTON"), &theme::GOLD, SIDE},
                     std::move(open), std::move(refresh)) {}

AchievementsPanel::AchievementsPanel() : FooterPage(Tr("TXT_ACHIEVEMENTS_TITLE"), theme::GOLD) {}

void AchievementsPanel::BuildBody(ui::Rect& body) {
    Instance = this;
    // Over the balances and the footer, with the home waiting behind it in its own state.
    Object().Get<ui::Canvas>()->SetSortOrder(PANEL_ORDER);
    body.SetInsets({0, FooterLayout::HEADER, 0, 0});
    _scroll = theme::AddScroll(body, "list", ui::VERTICAL, 0, {LIST_MARGIN, 8, LIST_MARGIN, 16});
    // The rows are placed by their index, not lined up, so that they can slide past one another.
    _itemContainer = theme::AddRect(_scroll->GetContent(), "rows").Wide(AchievementUI::WIDTH).Tall(0);
    auto& note = theme::AddCard(body, "empty", 440).At(0, 40);
    theme::AddIcon(note, "icon", theme::Emoji("🏅"), 112);
    theme::AddParagraph(note, "text", Tr("TXT_ACHIEVEMENTS_EMPTY"));
    _emptyNote = note.GetRect();
    // Another screen in front, from a tab of the footer say, takes the panel's place.
    GameStateController::Instance()->OnGameStateChange.Connect(this, [this] {
        if (IsShown() && !GameStateController::Instance()->IsHomeVisible()) {
            ClosePanel();
        }
    });
}

void AchievementsPanel::Initialize() {
    if (HomeManager::Instance) {
        HomeManager::Instance->DisplayHomeUI(false);
    }
    if (HomeLevel::Instance) {
        HomeLevel::Instance->DisplayWithAnimation(true);
    }
    ServiceLocator::HideSquarePromo();
    const bool classic = HomeManager::Instance && HomeManager::Instance->IsClassic();
    Root().GetRect().SetInsets({0, classic ? CLASSIC_TOP_ROWS : 0, 0, 0});
    PopIn();
    if (_homeButton) {
        _homeButton->SetParked(true);
    }
    // What an earlier opening listed may have been claimed or bettered since.
    ClearItems();
    AddMissingItems();
    OrderItems(true);
    _scroll->SetNormalizedPosition(ui::VERTICAL, 1);
    ShowEmptyNote();
}

void AchievementsPanel::ClosePanel() {
    if (_homeButton) {
        _homeButton->SetParked(false);
    }
    PopOut();
    if (HomeManager::Instance) {
        HomeManager::Instance->DisplayHomeUI(true);
    }
    ServiceLocator::ShowSquarePromo(0, false);
}

void AchievementsPanel::SetExclamationBadge() {
    bool waiting = false;
    for (const Ref<ListedAchievement>& achievement : Listed()) {
        if (!achievement) {
            continue;
        }
        achievement->CheckValidation();
        if (achievement->IsValidated() && !achievement->Claimed()) {
            waiting = true;
            break;
        }
    }
    if (_homeButton) {
        _homeButton->SetBadge(waiting);
    }
}

void AchievementsPanel::ClearItems() {
    for (const Ref<AchievementUI>& item : _items) {
        if (item) {
            item->Object().Destroy();
        }
    }
    _items.clear();
}

void AchievementsPanel::AddMissingItems() {
    for (const Ref<ListedAchievement>& achievement : Listed()) {
        if (!achievement) {
            continue;
        }
        // The badge's scan stops at the first one due; what lies beyond it may be complete too.
        achievement->CheckValidation();
        if (CompleteOrMissing(*achievement)) {
            Log::Info("Achievement {} is listed", achievement->Id());
            InstantiateItem(*achievement);
        }
    }
}

bool AchievementsPanel::CompleteOrMissing(const ListedAchievement& achievement) const {
    const bool listed = std::ranges::any_of(
        _items, [&](const Ref<AchievementUI>& item) { return item->Achievement().Id() == achievement.Id(); });
    return !listed && achievement.IsValidated();
}

void AchievementsPanel::InstantiateItem(ListedAchievement& achievement) {
    auto& item = _itemContainer->Object().AddChild<AchievementUI>(achievement.Id()).At(ui::TOP);
    _items.emplace_back(item);
    item.Initialize(*this, achievement);
    item.SetIndex(static_cast<int>(_items.size()) - 1, true);
}

void AchievementsPanel::OrderItems(bool snapInPlace) {
    std::ranges::stable_sort(_items, [](const Ref<AchievementUI>& a, const Ref<AchievementUI>& b) {
        if (a->Claimed() != b->Claimed()) {
            return !a->Claimed();
        }
        return a->Progress() > b->Progress();
    });
    float height = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        height += _items[i]->SetIndex(static_cast<int>(i), snapInPlace);
    }
    _currentListHeight = std::max(height - SPACING, 0.0f);
    _itemContainer->Tall(_currentListHeight);
}

void AchievementsPanel::ClaimedItem(AchievementUI& claimed) {
    AddMissingItems();
    OrderItems(false);
    for (const Ref<AchievementUI>& item : _items) {
        item->AnimateToPosition();
    }
    SetExclamationBadge();
    SetConfetti(claimed);
}

bool AchievementsPanel::IsSettling() const {
    return std::ranges::any_of(_items, [](const Ref<AchievementUI>& item) { return item->IsMoving(); });
}

void AchievementsPanel::SetConfetti(AchievementUI& claimed) {
    auto& confetti = Root().Object().AddChild<Confetti>("confetti");
    confetti.Free().Sized(CONFETTI_SIZE.x, CONFETTI_SIZE.y);
    confetti.GetRect().SetScreenPosition(claimed.ProgressObject().ScreenCenter());
    confetti.Burst();
    confetti.After(CONFETTI_SECONDS, [&confetti] { confetti.Object().Destroy(); });
    SoundManager::PlaySound("reward_small_02");
}

void AchievementsPanel::ShowEmptyNote() {
    _emptyNote->SetVisible(_items.empty());
}

} // namespace game
