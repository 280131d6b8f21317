/*
 * Shows how the match ended for the player: a portrait, a name, the number of kills and a banner
 * with the place and its reward. Build makes the widgets for both outcomes, and Show picks between
 * them. For a defeat, SetKiller fills in the portrait and the killer's line first; for a victory,
 * Show takes both portrait and name from the player's own hole.
 */
#include "match/flow/battleroyalegame/UIGameOverBattleRoyale.h"

#include "engine/core/Collections.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/core/hole/Hole.h"
#include "match/flow/battleroyalegame/GameManager.h"
#include "match/flow/hud/UIDeath.h"
#include "match/flow/results/PlaceBanner.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::battleroyalegame {

using namespace engine;

namespace {

struct PlaceStyle {
    std::uint32_t color;
    float fontSize;
};

/// The last serves every place off the podium.
constexpr std::array<PlaceStyle, 4> PLACE_STYLES{
    {{0xFCE864, 50}, {0xE1EDE6, 45}, {0xEEA66A, 40}, {0xCBCBCB, 35}}};

/// A skin's colour dark enough to read on the white card: it leans toward the card's navy at least
/// a little, and as far as a pale skin needs to come down to the brightest ink that still reads.
Color InkOnCard(Color color) {
    constexpr float MOST_BRIGHTNESS = 0.42f;
    constexpr float LEAST_LEAN = 0.4f;
    const auto brightness = [](Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    const Color clamped{std::min(color.r, 1.f), std::min(color.g, 1.f), std::min(color.b, 1.f), 1};
    // Brightness is linear in the channels, so this is the share of navy that brings the mix to
    // exactly 0.42. White against a navy of brightness 0.1, say, gives 0.58 / 0.9, about 0.64. A
    // colour already below 0.42 gives no positive share, and the 0.4 applies.
    const float lean = InverseLerp(brightness(clamped), brightness(theme::NAVY), MOST_BRIGHTNESS);
    return Lerp(clamped, theme::NAVY, std::max(lean, LEAST_LEAN));
}

} // namespace

void UIGameOverBattleRoyale::Build() {
    GameOverScreen::Build();
    _banner = Content().AddChild<PlaceBanner>("banner").At(0, 226);
    auto& card = theme::AddCard(Content(), "card", 440).At(0, -64);
    auto& stage = theme::AddPatch(card, "stage", theme::BLUE.light).FillWidth().Tall(216);
    // The rays are 520 across, far more than the stage's height of 216, so the mask has to cut
    // them off at its edge.
    stage.Object().Add<ui::Mask>(16);
    _rays = theme::AddSunburst(stage, "rays", 520, WHITE.WithAlpha(0.6f));
    _portrait = theme::AddIcon(stage, "portrait", {}, 208);
    _killerText = theme::AddHeading(card, "killer", "", 28).Hidden();
    _survivorText = theme::AddHeading(card, "survivor").Literal().Hidden();
    _killsText = theme::AddText(card, "kills", "", 24);
}

void UIGameOverBattleRoyale::SetKiller(const Hole& killer) {
    const SkinParameters& skin = *killer.CurrentSkinParameters();
    _portrait->SetSprite(skin.skinIcon);
    _killerText->SetText(EatenByText(killer.Pseudo(), InkOnCard(skin.mainColor)));
}

void UIGameOverBattleRoyale::Show(bool victory, int rank) {
    const BaseGameManager& match = *BaseGameManager::Instance;
    Open(Tr(victory ? "TXT_GAME_OVER_VICTORY" : "TXT_GAME_OVER_EATEN"));
    _killerText->SetVisible(!victory);
    _rays->SetVisible(victory);
    _survivorText->SetVisible(victory);
    _killsText->SetText(Tr("TXT_GAME_KILLS", match.KillCount()));
    // A defeat leaves the portrait as SetKiller set it.
    if (victory) {
        _portrait->SetSprite(match.CurrentHole()->CurrentSkinParameters()->skinIcon);
        _survivorText->SetText(match.CurrentHole()->Pseudo());
        Celebrate();
    }
    ShowPlace(rank);
}

void UIGameOverBattleRoyale::ShowPlace(int rank) {
    // The style and the reward clamp the rank separately: rank 4 has the fourth style, at size 35,
    // but still its own reward of 8.
    const PlaceStyle style = GetClamped(PLACE_STYLES, rank);
    _banner->RankText().Tinted(Color::Hex(style.color)).Font(style.fontSize);
    _banner->Show(rank, GameManager::GetStarRewardByRank(rank), RESULTS_DELAY);
}

} // namespace game::battleroyalegame
