/*
 * Copies the completed missions out of Missions2Manager, shows them in a popup and pays for them
 * on the way out. Initialize keeps the continuation and builds the popup; ShowRewards writes the
 * amount and refills _rewards, which CALLBACK_Continue pays. The video has two routes: with
 * MissionEconomy::IsReborn it doubles _rewards and leaves the popup open, otherwise PayForVideo
 * pays on top and the popup closes by itself.
 */
#include "progression/missions/EndGameMissionInfo.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/ports/SeasonalEventPort.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/flow/results/ContinueGroup.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "progression/missions/Missions2Manager.h"
#include "progression/ranks/RankManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view SOURCE = "end_game_mission";
/// Lifts the buttons clear of the square ad at the bottom.
constexpr float CARD_Y = 72;
constexpr float BUTTON_WIDTH = 200;

} // namespace

void EndGameMissionViewer::Build() {
    auto& row = theme::AddListRow(*this, "row", 68);
    theme::AddIcon(row, "icon", _mission.icon, 48);
    theme::AddHeading(row, "name", _mission.description, 23).Aligned(ui::LEFT).Flexible();
    theme::AddIcon(row, "check", theme::Glyph(Figure::Check, theme::GREEN.light, theme::GREEN.ink), 40);
}

void EndGameMissionInfo::Initialize(std::function<void()> continueMethod) {
    std::ranges::copy_if(Missions2Manager::Instance->CurrentMissions, std::back_inserter(_missions),
                         &Mission::Complete);
    // Nothing is built or stored in these cases: the caller's method runs here, and
    // _continueMethod stays empty, so CALLBACK_Continue would do nothing.
    if (_missions.empty() || SeasonalEventPort::Get().IsPlayingSeasonalEventMap()) {
        continueMethod();
        return;
    }
    _continueMethod = std::move(continueMethod);
    // BuildPopup has to come first, because ShowRewards writes into the label that it creates.
    // _rewards is then filled before the popup opens and can be tapped.
    BuildPopup();
    ShowRewards(1);
    _container->OpenGuarded();
    for (const Mission& mission : _missions) {
        OptimizationCustomEventTrackerWrapper::TrackCompleteMissionEvent(mission.description);
    }
}

void EndGameMissionInfo::BuildPopup() {
    auto& canvas = theme::AddCanvas(Object(), "missionsCanvas", theme::POPUP_ORDER);
    _container = theme::AddPopup(canvas, "missions", Tr("TXT_MISSION_COMPLETE"), theme::PURPLE);
    ui::Stack& card = _container->Card().At(0, CARD_Y);
    auto& rows = theme::AddColumn(card, "rows", 8).FillWidth();
    for (const Mission& mission : _missions) {
        rows.Object().AddChild<EndGameMissionViewer>("mission", mission).FillWidth().Tall(68);
    }
    auto& prize = theme::AddPatch(card, "prize", theme::HIGHLIGHT).FillWidth().Tall(96);
    _amountWon = theme::AddTitle(prize, "amount").Fill(8);
    BuildButtons();
    // With neither currency nor ranks there is nothing to win. Both parts are built and then
    // hidden, since ShowRewards still writes to the label; the check has to follow BuildButtons,
    // which sets _doubleRewardButton.
    if (!MissionEconomy::PaysCurrency() && Configs().generalConfig.DisableRank) {
        prize.SetVisible(false);
        _doubleRewardButton->SetVisible(false);
    }
}

void EndGameMissionInfo::BuildButtons() {
    auto& row = theme::AddRow(_container->Card(), "buttons");
    const std::string offer = MissionEconomy::PaysCurrency() ? "x2" : Tr("TXT_MISSION_CLAIM");
    _doubleRewardButton = MissionEconomy::IsReborn()
                              ? AddVideoButton(row, "double", offer)
                              : theme::AddButton(row, "double", offer, theme::GOLD).WithVideo();
    _doubleRewardButton->Wide(BUTTON_WIDTH).OnTap(this, &EndGameMissionInfo::CALLBACK_Double);
    _rvButton = Object().Add<RvButtonDecorator>();
    // Walking away from XP gives it up, and the button must not look as if it collected it.
    const bool forfeits = !MissionEconomy::PaysCurrency() && !Configs().generalConfig.DisableRank;
    theme::AddButton(row, "continue", Tr(forfeits ? "TXT_RESULT_DECLINE" : "TXT_RESULT_CONTINUE"),
                     forfeits ? theme::GREY : theme::GREEN)
        .Wide(BUTTON_WIDTH)
        .OnTap(this, &EndGameMissionInfo::CALLBACK_Continue);
}

// Starts again from the missions' own rewards, not from _rewards, so factor 2 after factor 1 gives
// the double and not the triple: a reward of 50 is listed as 50, then as 100. For XP it returns
// early and _rewards stays empty, so continuing pays nothing.
void EndGameMissionInfo::ShowRewards(int factor) {
    if (!MissionEconomy::PaysCurrency()) {
        _amountWon->SetText(RewardText(_missions.front().awardedXp));
        return;
    }
    std::string text;
    _rewards.clear();
    for (const Mission& mission : _missions) {
        // The entry just stored is also the one printed, so the label shows what continuing will
        // pay.
        text +=
            _rewards.emplace_back(mission.reward.quantity * factor, mission.reward.currencyType).ToString() +
            " ";
    }
    _amountWon->SetText(std::move(text));
}

void EndGameMissionInfo::CALLBACK_Double() {
    // Until the answer: going on meanwhile would waste the video or the ticket.
    _container->Group().SetInteractable(false);
    if (MissionEconomy::IsReborn()) {
        CALLBACK_DoubleV2();
        return;
    }
    // Goes on whether or not the video was completed, so the buttons are not enabled again here. A
    // currency reward of 50 is paid once by PayForVideo and once more from _rewards, 100 in all.
    SDKManager::ShowVideo(AnalyticsController::RV_Mission_Rewawd_Double, this, [this](bool complete) {
        if (complete) {
            PayForVideo();
        }
        CALLBACK_Continue();
    });
}

void EndGameMissionInfo::PayForVideo() {
    const Mission& mission = _missions.front();
    if (MissionEconomy::PaysCurrency()) {
        CurrencyV2Controller::AddReward(mission.reward, SOURCE);
    } else {
        RankManager::Instance->AddXpReward(mission.awardedXp, {}, "end_game_mission_double");
    }
}

void EndGameMissionInfo::CALLBACK_DoubleV2() {
    StartRoutine(_rvButton->HandleRvClick(
        this, [this](bool complete) { RvResult(complete); }, AnalyticsController::RV_Mission_Rewawd_Double));
}

// Pays nothing itself: the doubled _rewards wait for CALLBACK_Continue, so the buttons must work
// again. The video button goes away after a failure too, which leaves one try and the single
// reward.
void EndGameMissionInfo::RvResult(bool complete) {
    _container->Group().SetInteractable(true);
    _doubleRewardButton->SetVisible(false);
    if (complete) {
        ShowRewards(2);
        Tween::Scale(*_amountWon, 1, 0.35f).From(1.5f).Eased(Ease::OutBack);
    }
}

void EndGameMissionInfo::CALLBACK_Continue() {
    // Taking the continuation out leaves null behind, so a second call, such as another tap while
    // the popup closes, neither pays nor goes on again.
    if (const auto goOn = std::exchange(_continueMethod, nullptr)) {
        for (const Currency_Data& reward : _rewards) {
            CurrencyV2Controller::AddReward(reward, SOURCE);
        }
        _container->Close();
        goOn();
    }
}

} // namespace game
