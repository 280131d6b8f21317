/*
 * Runs the popup that shows the rank road as a scrolling list, and opens it without a tap after a
 * rank-up. Show builds the entries from the configuration, the ranks and the seasonal wins, then
 * scrolls to a target; the cells read these entries and write their unlock flags back. Both ways
 * of hiding store the rank as seen and clear the entries, so the next Show starts from new data.
 * The last event, shared with the cells, steers the target and the animations. A separate
 * component watches the game state and opens the popup when its conditions hold.
 */
#include "progression/characters_unlocking/CharactersPopupController.h"

#include "engine/storage/Preferences.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/ports/SeasonalEventPort.h"
#include "foundation/services/App.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "home/footer/FooterController.h"
#include "match/core/skins/SkinManager.h"
#include "progression/characters_unlocking/HolesButtonController.h"
#include "progression/characters_unlocking/XpDailyButton.h"
#include "progression/ranks/RankManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// The list's column; a wider screen leaves margins beside it.
constexpr float COLUMN_WIDTH = 540;
/// Below the list: the video button and its timer.
constexpr float KNOB_HEIGHT = 124;
constexpr float SCROLL_SECONDS = 0.1f;
constexpr float POP_SECONDS = 0.45f;
constexpr float VIDEO_POP_DELAY = 0.3f;
constexpr float FADE_SECONDS = 0.3f;

// Needs a RankManager that already exists, which is why NeedToBeShown tests the instance first.
RankManager& Ranks() {
    return *RankManager::Instance;
}

const std::vector<int>& Road() {
    return Configs().charactersUnlocking.Characters;
}

void SetState(GameState state) {
    if (GameStateController* states = GameStateController::Instance()) {
        states->SetCurrentState(state);
    }
}

} // namespace

CharactersPopupController::CharactersPopupController()
    : FooterPage(Tr("TXT_RANKROAD_TITLE"), theme::PURPLE) {}

int CharactersPopupController::LastRank() {
    return Preferences::GetInt(LAST_RANK_KEY);
}

bool CharactersPopupController::NeedToBeShown() {
    // Holds from a rank-up until the popup is next hidden: with 2 stored and rank 3 reached it is
    // true, and Forget then stores 3.
    return RankManager::Instance && LastRank() < Ranks().CachedRank();
}

bool CharactersPopupController::InFooterHome() const {
    return FooterController::Instance.Get() != nullptr;
}

void CharactersPopupController::BuildBody(ui::Rect& body) {
    Instance = this;
    _rank = theme::AddCounter(HeaderLeft(), "rank", {}).Sized(120, 48).At(ui::LEFT);
    _column = theme::AddRect(body, "road").Wide(COLUMN_WIDTH).FillHeight();
    _scroller = _column->Object().AddChild<ui::RecyclingList>("list", ui::VERTICAL, 0, ui::Insets(0, 12));
    _scroller->Fill({0, 0, 0, KNOB_HEIGHT});
    _scroller->SetSource(this,
                         {.count = [this] { return static_cast<int>(_data.size()); },
                          .size = [](int) { return CharacterCellView::HEIGHT; },
                          .create = [this](SceneObject& parent, int) -> SceneObject& {
                              return parent.AddChild<CharacterCellView>("cell", *this).Object();
                          },
                          .fill =
                              [this](SceneObject& cell, int index) {
                                  const SkinParameters& skin = *_data[index].skinParameters;
                                  cell.SetName(skin.id.empty() ? std::to_string(skin.skinIndex) : skin.id);
                                  // Passed as no reload, because the cell is coming into view and
                                  // may have held another character.
                                  cell.Get<CharacterCellView>()->SetData(_data[index], index, false);
                              }});
    // Must exist before BuildVideoButton, which hands this layer to the XP button.
    _effects = theme::AddRect(body, "effects").Fill().Object();
    BuildVideoButton(*_column);
}

void CharactersPopupController::BuildVideoButton(ui::Rect& column) {
    _knob = theme::AddRect(column, "knob").FillWidth().Tall(KNOB_HEIGHT).At(ui::BOTTOM);
    ui::Rect& knob = *_knob;
    _rvButton = theme::AddButton(knob, "xp", "", theme::GOLD);
    _rvButton->Sized(280, 72).WithVideo().At(ui::TOP, {0, -12});
    ui::Label& timer = theme::AddWorldText(knob, "timer", "", 22).At(ui::BOTTOM, {0, 8});
    _xpButton = _rvButton->Object().Add<XpDailyButton>(*_rvButton, timer, *_effects);
}

void CharactersPopupController::Show(int targetIndex, int dir) {
    // After a rank-up the target is the cached rank, whatever the caller passed.
    if (*lastCharactersEvent == LastCharactersEvent::StandardUnlock) {
        targetIndex = Ranks().CachedRank();
    }
    SetState(GameState::CharactersPopup);
    // A shrink left over from Hide would work against the growth started below.
    _rvPop.Kill();
    if (InFooterHome()) {
        SlideIn(dir);
    } else {
        PopIn();
        _rvButton->Object().SetLocalScale(0);
        _rvPop = Tween::Scale(*_rvButton, 1, POP_SECONDS).Delay(VIDEO_POP_DELAY).Eased(Ease::OutBack);
    }
    // Without a footer the road reaches down over the room that the footer would take.
    const float bottom = InFooterHome() ? 0 : -FooterLayout::HEIGHT;
    _knob->At(ui::BOTTOM, {0, bottom});
    // The list stops where the knob begins, so both reach down by the footer's height together.
    _scroller->GetRect().SetInsets({0, 0, 0, bottom + KNOB_HEIGHT});
    ShowRank();
    RefreshData(targetIndex);
    // Stopped first so that one routine runs at a time; Forget stops it when the popup goes.
    _promoHider.Stop();
    _promoHider = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
}

void CharactersPopupController::ShowRank() {
    const RankManager& ranks = Ranks();
    _rank->Icon().SetSprite(ranks.GetRankParameters(ranks.CachedRank()).icon);
    _rank->SetValue(ranks.CachedRank());
}

void CharactersPopupController::RefreshData(int targetIndex) {
    const int index = GetData(targetIndex);
    _scroller->Reload();
    // -1 asks for the worn character; another target goes to the index that GetData returned.
    const int scrollTo = targetIndex == -1 ? _selectedIndex : index;
    const int count = static_cast<int>(_data.size());
    // Counted from the bottom, where the default character is.
    const float position = count > 1 ? static_cast<float>(scrollTo) / static_cast<float>(count - 1) : 0;
    _scroll.Kill();
    _scroller->StopMovement();
    // With 11 entries, index 3 gives a position of 0.3. The clamp covers a target that GetData
    // handed back because no entry matched, which may lie past the end.
    _scroll = ui::TweenScroll(*_scroller, std::clamp(position, 0.0f, 1.0f), SCROLL_SECONDS);
}

void CharactersPopupController::AddCell(const SkinParameters* skin, const RankParameters& rank, int barType,
                                        bool justUnlocked) {
    // A skin that is not found gets no cell, so the cells can rely on having one.
    if (!skin) {
        return;
    }
    if (App::Instance && skin->skinIndex == App::Instance->currentSkinIndex) {
        // The size before the push is the index that this entry is about to get, still counted
        // from the bottom.
        _selectedIndex = static_cast<int>(_data.size());
    }
    _data.push_back({rank, skin, barType, false, justUnlocked});
}

/// Builds the road from its start; the indices returned count from there, that is from the bottom.
int CharactersPopupController::GetData(int targetIndex) {
    _data.clear();
    _selectedIndex = 0;
    const std::vector<SeasonalEventPort::UnlockedSkin> seasonal = SeasonalEventPort::Get().UnlockedSkins();
    const SkinManager* skins = SkinManager::Instance.Get();
    int found = -1;
    for (int i = 0; skins && i < std::ssize(Road()); ++i) {
        // Entry i is earned by completing the rank at i - 1; the default entry has no such rank
        // and borrows the one at 0.
        const RankParameters& rank = Ranks().GetRankParameters(std::max(i - 1, 0));
        // A target of 3 marks the entry whose rank has id 2, since completing that rank leads to
        // 3. The default entry is never marked.
        const bool justUnlocked = i > 0 && targetIndex == rank.rankId + 1;
        if (justUnlocked && targetIndex >= 0) {
            // The place in _data can differ from i, as seasonal characters are inserted between:
            // with one won at rank 1, road entry 3 lands at index 4.
            found = static_cast<int>(_data.size());
        }
        AddCell(skins->GetSkinWithIndex(Road()[i]), rank, i == 0 ? 0 : 1, justUnlocked);
        for (const SeasonalEventPort::UnlockedSkin& won : seasonal) {
            if (won.atRank == i) {
                AddCell(skins->GetSkinWithIndex(won.skinIndex), rank, 1, false);
            }
        }
    }
    if (!_data.empty()) {
        // Done before the reversal, while the top of the road is still the last entry.
        _data.back().isLast = true;
    }
    // Highest rank on top. The indices found above count from the bottom, as the scroll position does.
    std::ranges::reverse(_data);
    return found >= 0 ? found : targetIndex;
}

// Redraws the cells in view without rebuilding the entries, so a flag set through SetJustUnlocked
// survives and reaches its cell.
void CharactersPopupController::Reload() {
    for (int index = 0; index < _scroller->Count(); ++index) {
        if (SceneObject* cell = _scroller->CellAt(index)) {
            cell->Get<CharacterCellView>()->RefreshCellView();
        }
    }
    ShowRank();
}

// The index counts from the top, as the list does, unlike the one that GetData returns.
void CharactersPopupController::SetJustUnlocked(int index, bool justUnlocked) {
    if (index >= 0 && index < std::ssize(_data)) {
        _data[index].justUnlocked = justUnlocked;
    }
}

void CharactersPopupController::OnCloseTapped() {
    if (InFooterHome()) {
        FooterController::Instance->Button(FooterButtonType::Play).CALLBACK_BUTTON_OnButtonPressed();
    } else {
        Hide();
    }
}

void CharactersPopupController::Hide() {
    if (!IsShown()) {
        return;
    }
    _rvPop.Kill();
    _rvPop = Tween::Scale(*_rvButton, 0, FADE_SECONDS);
    // The list is reloaded in the callback and not here: Forget clears the entries at once, but
    // the cells should keep their content while the popup goes.
    PopOut([this] { _scroller->Reload(); });
    Forget();
    SetState(GameState::Home);
}

void CharactersPopupController::Hide(int dir) {
    SlideOut(dir, [this] { _scroller->Reload(); });
    Forget();
}

/// The rank is acknowledged, and the list let go.
void CharactersPopupController::Forget() {
    Preferences::SetInt(LAST_RANK_KEY, Ranks().CachedRank());
    // Left at StandardUnlock, it would make the next Show ignore the target it is given.
    lastCharactersEvent = LastCharactersEvent::None;
    _data.clear();
    _promoHider.Stop();
    _scroll.Kill();
}

bool CharactersPopupController::ShouldOpenByItself() {
    const GameStateController* states = GameStateController::Instance();
    return OptimizationHelper::IsCharactersUnlockingEnabled() && !OptimizationHelper::IsMainMenuV2Enabled() &&
           states && states->IsHomeVisible() && NeedToBeShown() && Instance;
}

void CharactersPopupController::OpenByItself() {
    // Set before Show, which reads it to choose its target.
    lastCharactersEvent = LastCharactersEvent::StandardUnlock;
    Show(Ranks().CachedRank(), 0);
}

void CharactersPopupAutoOpening::OnEnable() {
    // The home may be visible already, in which case no state change would come to start the
    // check.
    Check();
    GameStateController::Instance()->OnGameStateChange.Connect(this, &CharactersPopupAutoOpening::Check);
}

void CharactersPopupAutoOpening::OnDisable() {
    // The state controller may already be gone when this is disabled.
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
}

void CharactersPopupAutoOpening::Check() {
    // Several state changes can arrive during the wait; one routine at a time keeps the popup from
    // being opened twice.
    if (CharactersPopupController::ShouldOpenByItself() && !_waiting.IsRunning()) {
        _waiting = StartRoutine(OpenAfterTheRankButton());
    }
}

/// The rank button's bar fills through the rank-up first; the home may have sent the player elsewhere
/// meanwhile.
Routine CharactersPopupAutoOpening::OpenAfterTheRankButton() {
    // Gives the button a frame in which to start its animation; otherwise the wait below could end
    // before it has begun.
    co_await NextFrame();
    co_await Until([] {
        const HolesButtonController* button = HolesButtonController::Instance.Get();
        // Without a button there is nothing to wait for.
        return !button || !button->IsAnimating();
    });
    if (CharactersPopupController::ShouldOpenByItself()) {
        CharactersPopupController::Instance->OpenByItself();
    }
}

} // namespace game
