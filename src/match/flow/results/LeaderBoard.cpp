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
    auto& window = _container->Object().AddChild<ui::Mask>("rows").Fill({0, 12, 0, 18});
    for (int i = -REACH; i <= REACH; ++i) {
        _botSlots.emplace_back(window.Object().AddChild<LeaderboardPlayerSlot>("bot", false));
    }
    auto& front = theme::AddRect(*_container, "front").Fill({0, 12, 0, 18});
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
    ScrollTo(0);
    SetVisible(true);
    Tween::Scale(*_container, 1, 0.3f).From(0.8f).Eased(Ease::OutBack);
    _buttons->Show(BUTTONS_DELAY);
    SDKManager::SendTjSelfGame("1", std::to_string(_standings.pastRank), "", "", "", "");
}

void LeaderBoard::FitUnderHeader() {
    const float title = TITLE_HEIGHT - (OptimizationHelper::IsEndOfLevelStatsEnabled() ? 0 : TITLE_DROP);
    const float top = LevelStatsPanel::Instance->IsShowingDetails() ? TOP_UNDER_STATS : title - 48;
    _title->SetAnchoredY(title);
    _container->Tall(top - BOTTOM).At(0, (top + BOTTOM) / 2);
}

void LeaderBoard::ScrollTo(double place) {
    int row = static_cast<int>(std::lround(place)) - REACH;
    for (const auto& slot : _botSlots) {
        const bool isListed = row != 0 && row >= -_standings.botsBelow && row <= _standings.botsAbove;
        slot->SetVisible(isListed);
        if (isListed) {
            const int name = row < 0 ? -row - 1 : _standings.botsBelow + row - 1;
            slot->Init(GetLooped(_standings.names, name), _standings.pastRank - row,
                       SaturatingAdd(_standings.scoreShowed, row > 0 ? 1 : 0));
            slot->GetRect().SetAnchoredY(static_cast<float>(row - place) * SLOT_OFFSET);
        }
        ++row;
    }
}

void LeaderBoard::UpdateScoreToShow(int scoreToShow, int rankToShow) {
    _playerSlot->UpdateMe(scoreToShow, rankToShow);
}

void LeaderBoard::StartAnim(int newRank, float timingBots) {
    _playerSlot->HighLightMe();
    _playerSlot->StartRoutine(_playerSlot->DeLightMe(timingBots - 0.1f));
    const Tween slide =
        Tween::Value(this, 0, _standings.pastRank - newRank, timingBots, [this](double place) {
            ScrollTo(place);
        }).Eased(Ease::InOutQuart);
    After(timingBots - 0.05f, [this, slide, newRank] {
        slide.Complete();
        UpdateBotRank(newRank);
    });
}

void LeaderBoard::UpdateBotRank(int newPlayerRank) {
    for (const auto& slot : _botSlots) {
        const int rank = slot->Rank();
        if (slot->Object().IsActiveSelf() && rank >= newPlayerRank && rank < _standings.pastRank) {
            slot->UpdateMe(_standings.scoreShowed, rank + 1);
            slot->GotToPosition(slot->GetRect().AnchoredPosition().y - SLOT_OFFSET, 0.2f,
                                static_cast<float>(rank - newPlayerRank) * 0.02f);
        }
    }
    if (newPlayerRank < _standings.pastRank) {
        _confetti->Burst();
    }
}

} // namespace game
