/*
 * Decides whether a player who has finished is offered another game, and shows that offer in a
 * popup. MessageFor is static, so a caller can ask before there is a panel, and pass the text it
 * gets to Show. The buttons only fire signals; what follows an answer is up to the listener.
 */
#include "match/flow/results/RevengePanel.h"

#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/profile/PlayerData.h"
#include "match/flow/results/ContinueGroup.h"
#include "match/flow/rules/Lineup.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

// The bounds may come in either order. Range stops short of its upper end, so 20 and 10 become
// Range(10, 21) and 20 can still be drawn; the saturating add keeps the largest int from
// overflowing.
std::string WithPercentage(const std::string& message, int oneBound, int otherBound) {
    const auto [low, high] = std::minmax(oneBound, otherBound);
    return Tr(message, Random::Range(low, SaturatingAdd(high, 1)));
}

/// The player's hole, small and then big.
void AddGrowth(SceneObject& card) {
    const Sprite hole = Lineup::PlayerSkin().skinIcon;
    auto& row = theme::AddRow(card, "growth", 8);
    theme::AddIcon(row, "before", hole, 88);
    theme::AddIcon(row, "arrow", theme::Glyph(Figure::ArrowRight, theme::GREEN.light, theme::GREEN.ink), 48);
    auto& after = theme::AddReward(row, "after", hole, 200).Sized(184);
    Tween::Scale(after, 1.08f, 0.6f).Eased(Ease::InOutSine).Loops(FOREVER, Loop::Yoyo);
}

} // namespace

std::optional<std::string> RevengePanel::MessageFor(bool eaten, int position) {
    const StartBiggerGameOver& offer = Configs().startBiggerGameOver;
    // No XP stands for a first game, which needs a switch of its own.
    if (!offer.StartBigger || (PlayerData::Instance().xp == 0 && !offer.FirstGameTrigger)) {
        return std::nullopt;
    }
    // With this trigger off, an eaten player can still get the offer for a bad game below.
    if (eaten && offer.DeathTrigger) {
        return WithPercentage(offer.DeathMessage, offer.DeathMinPercent, offer.DeathMaxPercent);
    }
    // The trigger counts places from 1: at 4, position 2 gets no offer and position 3 does.
    if (position + 1 < offer.BadGamePositionTrigger || !offer.BadGameTrigger) {
        return std::nullopt;
    }
    return WithPercentage(offer.BadGameMessage, offer.BadGameMinPercent, offer.BadGameMaxPercent);
}

void RevengePanel::Build() {
    Hidden();
    _popup = theme::AddPopup(*this, "popup", Tr("TXT_REVENGE_TITLE"), theme::PURPLE);
    AddGrowth(_popup->Card());
    _revengeText = theme::AddParagraph(_popup->Card(), "message", "", 20);
    AddVideoButton(_popup->Card(), "revenge", Tr("TXT_REVENGE_BUTTON")).Wide(344).OnTap(this, [this] {
        // The popup stays open after this answer, so it is locked against a second tap.
        _popup->Group().SetInteractable(false);
        Accepted.Fire();
    });
    theme::AddTextButton(_popup->Card(), "decline", Tr("TXT_RESULT_DECLINE")).OnTap(this, [this] {
        _popup->Close();
        Declined.Fire();
    });
}

void RevengePanel::Show(std::string message) {
    _revengeText->SetText(std::move(message));
    SetVisible(true);
    _popup->OpenGuarded();
    AnalyticsController::Instance()->RVButtonDisplayed(AnalyticsController::RV_Get_Revenge);
}

} // namespace game
