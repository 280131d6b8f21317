/*
 * Builds one row of the final ranking: place, skin, perhaps a flag, name, score and, unless ranks
 * are disabled, the reward. The constructor only stores what Build later reads. The row starts
 * fully transparent, so it stays unseen until FadeIn is called; giving each row a longer delay
 * makes them arrive one after another.
 */
#include "match/flow/results/GameOverRank.h"

#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/ports/MatchFlowPort.h"
#include "match/flow/results/ContinueGroup.h"
#include "match/flow/results/PlaceBanner.h"
#include "match/flow/results/XpIconSwapper.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr std::array<const char*, PODIUM> MEDALS{"🥇", "🥈", "🥉"};

} // namespace

std::string ScoreText(int points) {
    // Only exactly 1 takes the singular, so 0 goes with the plural text.
    return Tr(points == 1 ? "TXT_RESULT_POINT" : "TXT_RESULT_POINTS", points);
}

Sprite RankRowSprite(bool isPlayer) {
    // Other players get a flat fill; the local player's row stands out by its gradient, gold
    // outline and shadow.
    if (!isPlayer) {
        return Sprite::Rounded(14, theme::WELL);
    }
    return Shape{.radius = 14,
                 .color = Lerp(theme::HIGHLIGHT, WHITE, 0.6f),
                 .bottomColor = theme::HIGHLIGHT,
                 .outline = 3,
                 .outlineColor = theme::GOLD.base,
                 .shadow = theme::SOFT_SHADOW};
}

GameOverRank::GameOverRank(const Hole& hole, int position, int reward, Look look)
    : _hole(hole), _position(position), _reward(reward), _look(look) {}

void GameOverRank::Build() {
    const bool isPlayer = _hole->IsLocalPlayer();
    _group = theme::AddGroup(*this, "face", 0);
    theme::AddImage(*_group, isPlayer ? "localPlayerBackground" : "background", RankRowSprite(isPlayer));
    auto& row = theme::AddRow(*_group, "row", 6).Fill({8, 0, 10, 0});
    AddPlace(row);
    theme::AddIcon(row, "skin", _hole->CurrentSkinParameters()->skinIcon, 44);
    // The flag belongs to the improved multiplayer, so without it the row has no gap where the
    // flag would be.
    if (MatchFlowPort::Get().IsImprovedMultiplayerEnabled()) {
        theme::AddIcon(row, "flag", _hole->Flag(), 28);
    }
    // The name takes whatever width is left. Score and reward have fixed widths instead, so their
    // columns line up from row to row however long the names are.
    AddHoleText(row, "pseudo", _hole->Pseudo()).Literal().FillWidth().Aligned(ui::LEFT);
    AddHoleText(row, "score", ScoreText(_hole->Points())).Wide(104).Aligned(ui::RIGHT);
    if (!Configs().generalConfig.DisableRank) {
        theme::AddText(row, isPlayer ? "playerStars" : "stars", std::to_string(_reward))
            .Wide(40)
            .Aligned(ui::RIGHT);
        theme::AddIcon(row, "starIcon", theme::StarIcon(), 26).Object().Add<XpIconSwapper>();
    }
}

void GameOverRank::AddPlace(SceneObject& row) const {
    // The medal table has PODIUM entries, so this test also keeps the index in range. Later places
    // are written as numbers from 1: position 9 reads 10. Medal and number are both 36 wide, which
    // keeps the next column in line.
    if (_position < PODIUM) {
        theme::AddIcon(row, "medal", theme::Emoji(MEDALS[_position]), 36);
    } else {
        theme::AddText(row, "position", std::to_string(_position + 1), 24).Tinted(theme::MUTED).Wide(36);
    }
}

ui::Label& GameOverRank::AddHoleText(SceneObject& row, std::string name, std::string text) const {
    // The plain look keeps the theme's text; the coloured one uses the skin's main colour, passed
    // through Legible first because a skin may have any colour.
    if (_look == Look::Plain) {
        return theme::AddText(row, std::move(name), std::move(text)).Tall(32);
    }
    const Color color = theme::Legible(_hole->CurrentSkinParameters()->mainColor);
    return theme::AddWorldText(row, std::move(name), std::move(text), 22).Tinted(color).Tall(32);
}

void GameOverRank::FadeIn(float delay) {
    ui::TweenAlpha(*_group, 1, 0.2f).Delay(delay);
    // Slides in from 40 to the side, and OutBack carries it slightly past its place before it
    // settles. It shares the delay with the fade so the two start together.
    ui::TweenAnchoredX(*_group, 0, 0.3f).From(40).Eased(Ease::OutBack).Delay(delay);
}

} // namespace game
