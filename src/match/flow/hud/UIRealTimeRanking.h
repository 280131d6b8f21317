#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Palette.h"

#include <vector>

namespace game {

class Hole;

/// One row of the live ranking. It slides in from the screen's right edge.
class UIRealTimeRankingElement final : public ui::Placeable<UIRealTimeRankingElement> {
public:
    void SetColor(engine::Color textColor, engine::Color bgColor);
    /// Shown as written.
    void SetText(std::string text) { _scoreText->SetText(std::move(text)); }
    /// 0..1: how far it sticks out.
    void SetOffset(float offsetPercent);

private:
    void Build() override;

    engine::Ref<ui::Image> _backgroundImage;
    engine::Ref<ui::Label> _scoreText;
};

/// The leading holes, and below them the player when not among them.
class UIRealTimeRanking : public ui::Placeable<UIRealTimeRanking> {
public:
    static constexpr int ROWS = 3;

    using Holes = std::vector<engine::Ref<Hole>>;

    struct GameRank {
        int points = 0;
        std::string content;
        engine::Color textColor;
        engine::Color backgroundColor;
        bool isLocalPlayer = false;
        std::string playerName;
        engine::Sprite flag;
        /// From 0.
        int position = 0;
        int holeLevel = 0;
        bool useHoleLevel = false;
    };

    /// All but the wording and the level.
    static GameRank RankOf(const Hole& hole, int position);

    /// The leader first.
    void UpdateRanking(const Holes& holes);
    std::vector<GameRank> ConvertToRanking(const Holes& holes) const;

private:
    void Build() override;
    virtual std::string Describe(const Hole& hole, int position) const = 0;

    std::vector<engine::Ref<UIRealTimeRankingElement>> _rankingElements;
    engine::Ref<UIRealTimeRankingElement> _localPlayerElement;
};

/// "12pts", in the player's language.
std::string PointsText(int points);

class UIRealTimeRankingTimer final : public UIRealTimeRanking {
    std::string Describe(const Hole& hole, int position) const override;
};

class UIRealTimeRankingBattleRoyale final : public UIRealTimeRanking {
    std::string Describe(const Hole& hole, int position) const override;
};

} // namespace game
