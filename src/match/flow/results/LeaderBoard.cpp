#include "match/flow/results/LeaderBoard.h"

#include "engine/core/Collections.h"
#include "engine/core/Saturate.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/flow/results/Confetti.h"
#include "match/flow/results/GameOverScreen.h"
#include "match/flow/results/LeaderboardPlayerSlot.h"
#include "match/flow/results/LevelStatsPanel.h"
#include "platform_bridge/SDKManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float SLOT_OFFSET = 58;
/// Rows on either side of the middle one: more than the list can show.
constexpr int REACH = 6;
/// Of the window of rows, above and below them together.
constexpr float WINDOW_MARGINS = 30;
// Heights above the screen's centre.
constexpr float TITLE_HEIGHT = 388;
constexpr float TITLE_DROP = 70;
constexpr float TOP_UNDER_STATS = 160;
constexpr float BOTTOM = -276;
/// So that a double tap on the screen before does not answer this one too.
constexpr float BUTTONS_DELAY = 0.3f;

} // namespace

void LeaderBoard::Build() {
    Hidden();
    theme::AddDim(*this, "background").SetAlpha(END_SCREEN_DIM);
    _container = theme::AddPanel(*this, "container").Sized(480).At(0, 0).GetRect();
    auto& window = _container->Object().AddChild<ui::Mask>("rows").Fill({0, 12, 0, WINDOW_MARGINS - 12});
    for (int i = -REACH; i <= REACH; ++i) {
        _botSlots.emplace_back(window.Object().AddChild<LeaderboardPlayerSlot>("bot", false));
    }
    auto& front = theme::AddRect(*_container, "front").Fill({0, 12, 0, WINDOW_MARGINS - 12});
    _playerSlot = front.Object().AddChild<LeaderboardPlayerSlot>("player", true);
    _title =
        theme::AddRibbon(*this, "title", Tr("TXT_LEADERBOARD_TITLE")).Wide(440).At(0, TITLE_HEIGHT).GetRect();
    _buttons = Object().AddChild<ContinueGroup>("continueGroup", ContinueGroup::Offer::Beside);
    _buttons->At(ui::CENTER, CONTINUE_PLACE);
    _confetti = Object().AddChild<Confetti>("confetti");
}

void LeaderBoard::Create(Standings standings) {
    _standings = std::move(standings);
    FitUnderHeader();
    _playerSlot->Init(_standings.playerName, _standings.pastRank, _standings.pastScore);
    ShowProgress(0, _standings.pastScore);
    SetVisible(true);
    Tween::Scale(*_container, 1, 0.3f).From(0.8f).Eased(Ease::OutBack);
    _buttons->Show(BUTTONS_DELAY);
    SDKManager::SendTjSelfGame("1", std::to_string(_standings.pastRank), "", "", "", "");
}

void LeaderBoard::FitUnderHeader() {
    const float title = TITLE_HEIGHT - (OptimizationHelper::IsEndOfLevelStatsEnabled() ? 0 : TITLE_DROP);
    const float top = LevelStatsPanel::Instance->IsShowingDetails() ? TOP_UNDER_STATS : title - 48;
    _title->SetAnchoredY(title);
    // As many whole rows on either side of the player's as there is room for: none is cut at rest.
    const int reach = std::clamp(
        FloorToInt((top - BOTTOM - WINDOW_MARGINS - SLOT_OFFSET) / (2 * SLOT_OFFSET)), 1, REACH - 1);
    const float height = (2 * static_cast<float>(reach) + 1) * SLOT_OFFSET + WINDOW_MARGINS;
    _container->Tall(height).At(0, top - height / 2);
}

/// Each row keeps the place it had when the match began (the player's was 0, above counts up). Those ahead of
/// the player's place stand above it; the one being passed is hidden while it crosses the player's row; those
/// passed stand below, one lower than before, their rank one more.
void LeaderBoard::ScrollTo(double place) {
    const int passed = FloorToInt(static_cast<float>(place));
    int row = passed - REACH;
    for (const auto& slot : _botSlots) {
        const double ahead = row - place;
        const bool isListed = row != 0 && row >= -_standings.botsBelow && row <= _standings.botsAbove &&
                              (ahead >= 1 || ahead <= 0);
        slot->SetVisible(isListed);
        if (isListed) {
            const bool isPassed = row > 0 && ahead <= 0;
            const int name = row < 0 ? -row - 1 : _standings.botsBelow + row - 1;
            slot->Init(GetLooped(_standings.names, name), _standings.pastRank - row + (isPassed ? 1 : 0),
                       SaturatingAdd(_standings.scoreShowed, row > passed ? 1 : 0));
            slot->GetRect().SetAnchoredY(static_cast<float>(ahead - (isPassed ? 1 : 0)) * SLOT_OFFSET);
        }
        ++row;
    }
}

void LeaderBoard::ShowProgress(double place, int scoreToShow) {
    ScrollTo(place);
    _playerSlot->UpdateMe(scoreToShow, _standings.pastRank - FloorToInt(static_cast<float>(place)));
}

void LeaderBoard::StartAnim(int newRank, float seconds) {
    _playerSlot->HighLightMe();
    _playerSlot->StartRoutine(_playerSlot->DeLightMe(seconds));
    if (newRank < _standings.pastRank) {
        After(seconds, [this] { _confetti->Burst(); });
    }
}

} // namespace game
