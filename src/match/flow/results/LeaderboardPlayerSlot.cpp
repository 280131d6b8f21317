/*
 * Lays out one row of rank, name, score and icon, whose texts can be replaced at will, so one row
 * can stand for many players in turn. Whether it is the player's row is settled at construction,
 * and Build takes the colours from that. For the climb, HighLightMe enlarges the row and DeLightMe
 * later brings it back to normal size.
 */
#include "match/flow/results/LeaderboardPlayerSlot.h"

#include "foundation/sound/VibrationUtils.h"
#include "match/flow/results/ContinueGroup.h"
#include "match/flow/results/GameOverRank.h"
#include "match/flow/results/XpIconSwapper.h"
#include "ui_toolkit/theme/Theme.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

void LeaderboardPlayerSlot::Build() {
    Sized(440, 52).At(0, 0);
    theme::AddImage(*this, "background", RankRowSprite(_isPlayer));
    auto& row = theme::AddRow(*this, "row", 6).Fill({14, 0, 10, 0});
    _textRank = theme::AddText(row, "rank").Tinted(_isPlayer ? theme::GOLD.ink : theme::MUTED);
    _textRank->Sized(108, 32).Aligned(ui::LEFT);
    _textName = theme::AddText(row, "name").Literal().Tall(32).FillWidth().Aligned(ui::LEFT);
    _textScore = theme::AddText(row, "score").Sized(72, 32).Aligned(ui::RIGHT);
    theme::AddIcon(row, "icon", theme::StarIcon(), 26).Object().Add<XpIconSwapper>();
}

void LeaderboardPlayerSlot::Init(std::string name, int rank, int score) {
    _textName->SetText(std::move(name));
    // The two numbers change places here: UpdateMe takes the score first. Both are int, so the
    // compiler would not notice a swap.
    UpdateMe(score, rank);
}

void LeaderboardPlayerSlot::UpdateMe(int scoreToShow, int rankToShow) {
    _rank = rankToShow;
    _textRank->SetText(fmt::format("#{}", rankToShow));
    _textScore->SetText(std::to_string(scoreToShow));
}

void LeaderboardPlayerSlot::HighLightMe() {
    Tween::Scale(*this, 1.2f, 0.2f).Eased(Ease::Linear);
}

// A coroutine, to be run with StartRoutine. The vibration comes only after the shrinking has
// finished, 0.1 seconds after the delay.
Routine LeaderboardPlayerSlot::DeLightMe(float delay) {
    co_await Seconds(delay);
    co_await Tween::Scale(*this, 1, 0.1f).Eased(Ease::Linear);
    VibrationUtils::StrongVibrate();
}

void LeaderboardPlayerSlot::GotToPosition(float posYGoal, float timing, float delay) {
    ui::TweenAnchoredY(*this, posYGoal, timing).Eased(Ease::OutSine).Delay(delay);
}

} // namespace game
