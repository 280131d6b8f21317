/*
 * Turns the holes, given leader first, into coloured rows at the right edge of the screen.
 * UpdateRanking has ConvertToRanking make a GameRank of each hole, with the wording from the
 * subclass's Describe, then writes the leading ranks to the fixed rows and the local player's to a
 * row of its own. Build makes the rows once; an update only rewrites them and shows or hides them.
 */
#include "match/flow/hud/UIRealTimeRanking.h"

#include "engine/core/Collections.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/core/hole/Hole.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 ROW_SIZE{250, 34};
constexpr float ROW_PITCH = 38;
/// How far the last and the first of the rows are pulled in from where they hang, off the screen's edge.
constexpr float LEAST_PULL = 30;
constexpr float MOST_PULL = 60;
constexpr Color BOT_BACKGROUND = BLACK.WithAlpha(150 / 255.0f);

} // namespace

void UIRealTimeRankingElement::Build() {
    const Shape tab{.radius = {17, 0, 0, 17}};
    _backgroundImage = theme::AddImage(*this, "content", tab).Fill();
    _scoreText = theme::AddWorldText(*_backgroundImage, "text", "", 17).Literal().Aligned(ui::LEFT);
    // A row at the least pull still has 60 - 30 = 30 of its width off the screen, so the right
    // inset keeps the text clear of that part, with 4 to spare.
    _scoreText->Fill({14, 0, MOST_PULL - LEAST_PULL + 4, 0});
}

void UIRealTimeRankingElement::SetColor(Color textColor, Color bgColor) {
    _scoreText->SetColor(theme::Legible(textColor));
    _backgroundImage->SetColor(bgColor);
}

void UIRealTimeRankingElement::SetOffset(float offsetPercent) {
    // Negative x moves the tab left, into the screen: 0.5 pulls it in by 45, and 1 by the full 60
    // that the row hangs out.
    _backgroundImage->GetRect().SetAnchoredPosition({-Lerp(LEAST_PULL, MOST_PULL, offsetPercent), 0});
}

void UIRealTimeRanking::Build() {
    Sized(ROW_SIZE.x, ROW_PITCH * (ROWS + 1));
    const auto addRow = [this](std::string name, float y) -> UIRealTimeRankingElement& {
        auto& row = Object().AddChild<UIRealTimeRankingElement>(std::move(name));
        return row.Sized(ROW_SIZE.x, ROW_SIZE.y).At(ui::TOP_RIGHT, {MOST_PULL, y}).Hidden();
    };
    for (int i = 0; i < ROWS; ++i) {
        _rankingElements.emplace_back(addRow("row" + std::to_string(i), -ROW_PITCH * i));
    }
    // One slot below the last fixed row, with a gap of 6 to set it apart.
    _localPlayerElement = addRow("player", -ROW_PITCH * ROWS - 6);
}

UIRealTimeRanking::GameRank UIRealTimeRanking::RankOf(const Hole& hole, int position) {
    GameRank rank{.points = hole.Points(),
                  .backgroundColor = BOT_BACKGROUND,
                  .isLocalPlayer = hole.IsLocalPlayer(),
                  .playerName = hole.Pseudo(),
                  .flag = hole.Flag(),
                  .position = position};
    // A hole without skin parameters keeps the default text colour and the bot background.
    if (const SkinParameters* skin = hole.CurrentSkinParameters()) {
        rank.textColor = rank.isLocalPlayer ? skin->rankingColor : skin->botRankingColor;
        rank.backgroundColor = rank.isLocalPlayer ? skin->mainColor : BOT_BACKGROUND;
    }
    return rank;
}

std::vector<UIRealTimeRanking::GameRank> UIRealTimeRanking::ConvertToRanking(const Holes& holes) const {
    std::vector<GameRank> ranks;
    ranks.reserve(holes.size());
    for (int i = 0; i < CountOf(holes); ++i) {
        // RankOf leaves the wording empty, so it is filled in through the reference that
        // emplace_back returns.
        ranks.emplace_back(RankOf(*holes[i], i)).content = Describe(*holes[i], i);
    }
    return ranks;
}

void UIRealTimeRanking::UpdateRanking(const Holes& holes) {
    const std::vector<GameRank> ranks = ConvertToRanking(holes);
    const auto show = [&](UIRealTimeRankingElement& row, const GameRank& rank) {
        // This runs only for a rank taken from the list, so front() exists. The floor of 1 avoids
        // dividing by zero before anyone has scored.
        const auto best = static_cast<float>(std::max(ranks.front().points, 1));
        row.SetColor(rank.textColor, rank.backgroundColor);
        row.SetText(rank.content);
        // The share of the leader's points, less a tenth for each place: with 200 and 150 points
        // the leader gets 1 and the second 0.75 - 0.1 = 0.65.
        row.SetOffset(static_cast<float>(rank.points) / best - 0.1f * static_cast<float>(rank.position));
    };
    for (int i = 0; i < ROWS; ++i) {
        _rankingElements[i]->SetVisible(i < CountOf(ranks));
        if (i < CountOf(ranks)) {
            show(*_rankingElements[i], ranks[i]);
        }
    }
    if (const auto player = std::ranges::find(ranks, true, &GameRank::isLocalPlayer); player != ranks.end()) {
        // Positions count from 0, so the extra row appears from fourth place down; higher up, the
        // player already has one of the fixed rows.
        _localPlayerElement->SetVisible(player->position >= ROWS);
        show(*_localPlayerElement, *player);
    }
}

std::string PointsText(int points) {
    // Both 0 and 1 take the singular phrase.
    return std::to_string(points) + Tr(points < 2 ? "TXT_GAME_POINT" : "TXT_GAME_POINTS");
}

std::string UIRealTimeRankingTimer::Describe(const Hole& hole, int position) const {
    return fmt::format("{} - {} {}", position + 1, PointsText(hole.Points()), hole.Pseudo());
}

std::string UIRealTimeRankingBattleRoyale::Describe(const Hole& hole, int /*position*/) const {
    return fmt::format("{} {} - {}", Tr("TXT_GAME_LEVEL"), hole.Level(), hole.Pseudo());
}

} // namespace game
