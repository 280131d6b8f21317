/*
 * Covers the time between the player's death and either a revival or the end of the match. Show
 * greys the scene and presents the video offer or the killer's name, as the config says. A tap on
 * the offer starts the video routine, whose answer reaches OnReviveAnswered: a reward grants a
 * boost and respawns the hole, anything else ends the match.
 */
#include "match/flow/hud/UIDeath.h"

#include "engine/core/Log.h"
#include "engine/text/Markup.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/core/BaseGameManager.h"
#include "match/core/BaseUIManager.h"
#include "match/core/camera/CameraManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/powerups/PowerUpManager.h"
#include "match/flow/results/ContinueGroup.h"
#include "ui_toolkit/components/ColorUtils.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

// Added to the level at a revival whose boost is neither Shrink nor Magnet: level 3 comes back as
// 5.
constexpr int REVIVAL_LEVELS = 2;

bool HasPowerUp() {
    return *PowerUpManager::CurrentPowerUp != PowerUpType::None;
}

void ToggleGrayscale(bool grey) {
    if (CameraManager::Instance) {
        CameraManager::Instance->ToggleGrayscale(grey);
    }
}

} // namespace

std::string EatenByText(const std::string& pseudo, Color color) {
    // The name is escaped so that any markup in it shows as plain text and can't break the colour
    // tag around it.
    return Tr("TXT_GAME_EATEN_BY",
              fmt::format("<color=#{}>{}</color>", ColorUtils::ColorToHex(color), EscapeMarkup(pseudo)));
}

void UIDeath::Build() {
    // The middle stays clear: the hole shows its own countdown there.
    _contentGroup = theme::AddGroup(*this, "content");
    theme::AddImage(*_contentGroup, "shade", Sprite::Solid(theme::DIM.WithAlpha(0.3f)));
    _gameOverText =
        theme::AddRibbon(*_contentGroup, "title", "", theme::RED).Sized(420, 88).At(0, 210).Title().Font(40);
    _killerText = theme::AddWorldText(*_contentGroup, "killer", "", 30).Sized(480, 44).At(0, 136);

    _reviveOffer = theme::AddRect(*_contentGroup, "offer").Object();
    // Shares its place with the killer's name. Show makes only one of the two visible, this one by
    // way of its parent.
    _revengeText = theme::AddWorldText(*_reviveOffer, "revenge", "", 30).Sized(480, 44).At(0, 136);
    auto& button = AddVideoButton(*_reviveOffer, "revive", Tr("TXT_GAME_REVIVE")).Wide(300).At(0, -118);
    button.OnTap(this, &UIDeath::CALLBACK_WatchRVToRevive);
    _rvBtn = button.Object().Add<RvButtonDecorator>();
}

// Pairs with Hide, which must follow to give the scene its colours back.
void UIDeath::Show() {
    const bool offersRevival = Configs().generalConfig.ReviveWithRV;
    BaseUIManager::BaseInstance->HideHalfTime(false);
    SetVisible(true);
    ui::TweenAlpha(*_contentGroup, 1, 0.2f).From(0);
    _gameOverText->SetText(Tr(offersRevival ? "游戏结束!" : "复活"));
    _revengeText->SetText(Tr(HasPowerUp() ? "复活反击!" : "TXT_GAME_REVIVE_OFFER"));
    _reviveOffer->SetActive(offersRevival);
    _killerText->SetVisible(!offersRevival);
    if (offersRevival) {
        AnalyticsController::Instance()->RVButtonDisplayed(AnalyticsController::RV_Revive_Bigger);
    }
    ToggleGrayscale(true);
}

void UIDeath::Hide() {
    SetVisible(false);
    ToggleGrayscale(false);
}

// May be called whether or not the name is visible; Show decides that. The colour is made legible
// here because EatenByText uses it as given.
void UIDeath::SetKillerName(const std::string& pseudo, Color color) {
    _killerText->SetText(EatenByText(pseudo, theme::Legible(color)));
}

void UIDeath::CALLBACK_WatchRVToRevive() {
    BaseGameManager::Instance->CurrentHole()->WatchingRV();
    // The placement reported for the video depends on whether a power-up is held at the tap.
    const char* placement =
        HasPowerUp() ? AnalyticsController::RV_Revive_PowerUp : AnalyticsController::RV_Revive_Bigger;
    StartRoutine(_rvBtn->HandleRvClick(
        this, [this](bool earned) { OnReviveAnswered(earned); }, placement));
}

void UIDeath::OnReviveAnswered(bool earned) {
    Hole& player = *BaseGameManager::Instance->CurrentHole();
    if (earned) {
        // The boost is applied before the respawn, while the hole still has the level it died
        // with.
        SetPowerUp();
        player.Respawn();
    } else {
        BaseGameManager::Instance->GameEnd(true, player.Position());
    }
}

void UIDeath::SetPowerUp() {
    const PowerUpType offer = *PowerUpManager::AvailablePoweUp;
    // These two are granted through the manager and leave the level alone. Every other offer, None
    // included, becomes the current power-up and adds the levels.
    if (offer == PowerUpType::Shrink || offer == PowerUpType::Magnet) {
        PowerUpManager::Grant(offer);
        return;
    }
    // Only logged: such an offer still takes the path below.
    if (offer != PowerUpType::None && offer != PowerUpType::Bigger) {
        Log::Info("other power up {}", POWER_UP_TYPES.NameOf(offer));
    }
    PowerUpManager::CurrentPowerUp = offer;
    Hole& player = *BaseGameManager::Instance->CurrentHole();
    player.SetLevel(player.Level() + REVIVAL_LEVELS);
}

} // namespace game
