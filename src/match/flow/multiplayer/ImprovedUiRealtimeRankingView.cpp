/*
 * Shows the first three holes of the match as rows, and the local player in a separate row below
 * when placed further down. UpdateRanking asks the virtual ConvertToRanking for the row data, then
 * shows, fills or hides rows that Build made beforehand. Nothing is sorted here: the order of the
 * holes passed in is the ranking.
 */
#include "match/flow/multiplayer/ImprovedUiRealtimeRankingView.h"

#include "engine/core/Collections.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/core/hole/Hole.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr int ROWS = 3;
constexpr Vec2 ROW_SIZE{264, 34};
constexpr int NUMBERED_PLACES = 10;
// The last entry serves every later place.
constexpr std::array RANK_COLORS{theme::GOLD.light, Color::Hex(0xD5E2F5), Color::Hex(0xF5A868), WHITE};
constexpr std::array RANK_SIZES{26.0f, 23.0f, 21.0f, 18.0f};

} // namespace

void ImprovedUiRealtimeRankingElementView::Build() {
    Sized(ROW_SIZE.x, ROW_SIZE.y);
    // The radius of 17 is half the row's height of 34, which makes the two rounded corners meet in
    // a half circle.
    _backgroundImage = theme::AddImage(*this, "background", Shape{.radius = {17, 0, 0, 17}});
    auto& row = theme::AddRow(*this, "content", 4).Fill({8, 0, 8, 0});
    _positionText = theme::AddWorldText(row, "position");
    // Keeps the place column from shrinking below 20 for a narrow digit, which would shift the
    // flag and name.
    _positionText->GetRect().SetMinSize({20, 0});
    _flag = theme::AddIcon(row, "flag", {}, 24);
    _playerText = theme::AddWorldText(row, "name", "", 17).Literal().FillWidth().Aligned(ui::LEFT);
    _scoreText = theme::AddWorldText(row, "score", "", 17);
}

void ImprovedUiRealtimeRankingElementView::SetValue(const UIRealTimeRanking::GameRank& rank) {
    _backgroundImage->SetColor(rank.backgroundColor);
    _flag->SetSprite(rank.flag);
    _playerText->Tinted(theme::Legible(rank.textColor)).SetText(rank.playerName);
    _scoreText->SetText(rank.useHoleLevel ? Tr("lvl {0}", rank.holeLevel) : Tr("{0}积分", rank.points));
    // Positions count from 0, so 0 to 9 are numbered, as 1 to 10, and later ones go without.
    _positionText->SetVisible(rank.position < NUMBERED_PLACES);
    // Clamped because the tables are shorter than the ranking: position 2 takes the third entry,
    // while 3, 7 or 20 all take the fourth.
    _positionText->Tinted(GetClamped(RANK_COLORS, rank.position)).Font(GetClamped(RANK_SIZES, rank.position));
    _positionText->SetText(std::to_string(rank.position + 1));
}

void ImprovedUiRealtimeRankingView::Build() {
    using Row = ImprovedUiRealtimeRankingElementView;
    Sized(ROW_SIZE.x, 0);
    SceneObject& rows = theme::AddColumn(*this, "rows", 4).At(ui::TOP_RIGHT);
    for (int i = 0; i < ROWS; ++i) {
        // UpdateRanking indexes this list up to ROWS without a check, so it may only be called
        // after Build.
        _rankingElements.emplace_back(rows.AddChild<Row>(fmt::format("row{}", i)).Hidden());
    }
    _localPlayerElement = rows.AddChild<Row>("player").At(0, -6).Hidden();
}

void ImprovedUiRealtimeRankingView::UpdateRanking(const Holes& holes) {
    const std::vector<GameRank> ranks = ConvertToRanking(holes);
    for (int i = 0; i < ROWS; ++i) {
        // With two holes in the match the third row is hidden, and ranks is not read past its end.
        _rankingElements[i]->SetVisible(i < CountOf(ranks));
        if (i < CountOf(ranks)) {
            _rankingElements[i]->SetValue(ranks[i]);
        }
    }
    const int player = IndexOf(ranks, &GameRank::isLocalPlayer);
    // At index 2 the player already has one of the leaders' rows and this one stays hidden; at
    // index 5 it appears and reads 6.
    _localPlayerElement->SetVisible(player >= ROWS);
    if (player >= ROWS) {
        _localPlayerElement->SetValue(ranks[player]);
    }
}

std::vector<UIRealTimeRanking::GameRank>
ImprovedUiRealtimeRankingTimer::ConvertToRanking(const Holes& holes) const {
    std::vector<GameRank> ranks;
    for (int i = 0; i < CountOf(holes); ++i) {
        // The index in the list becomes the position. The level fields are set afterwards for
        // every rank, and SetValue picks between level and points by the flag.
        GameRank& rank = ranks.emplace_back(UIRealTimeRanking::RankOf(*holes[i], i));
        rank.holeLevel = holes[i]->Level();
        rank.useHoleLevel = _useHoleLevel;
    }
    return ranks;
}

} // namespace game
