#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

class Hole;

/// One hole's row of the final ranking, for a card. Among made-up online rivals it shows the hole's flag.
class GameOverRank final : public ui::Placeable<GameOverRank> {
public:
    enum class Look {
        /// Name and score in the skin's colour.
        Colored,
        /// In navy.
        Plain
    };

    /// `position` counts from 0.
    GameOverRank(const Hole& hole, int position, int reward, Look look);

    void FadeIn(float delay);

private:
    void Build() override;
    void AddPlace(engine::SceneObject& row) const;
    ui::Label& AddHoleText(engine::SceneObject& row, std::string name, std::string text) const;

    engine::Ref<const Hole> _hole;
    int _position;
    int _reward;
    Look _look;
    engine::Ref<ui::CanvasGroup> _group;
};

/// "12 pts": a final score, in words that suit every number, 0 included.
std::string ScoreText(int points);
/// Behind the player's own row of a ranking, and behind the others.
engine::Sprite RankRowSprite(bool isPlayer);

} // namespace game
