/*
 * Shows the missions of the coming match as a column of cards. Build makes a fixed number of empty
 * cards, and Initialize then fills them from Missions2Manager and hides those that have no
 * mission. The wording and size of the reward line follow MissionEconomy.
 */
#include "progression/missions/MissionInfoDisplay.h"

#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "progression/missions/Missions2Manager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

std::string RewardLine(const Mission& mission) {
    // Reborn missions always pay currency, so the XP wording below is left to the older ones.
    if (MissionEconomy::IsReborn()) {
        return mission.reward.ToString();
    }
    return MissionEconomy::PaysCurrency() ? Tr("奖励: <size=190%>{0}</size>", mission.reward.ToString())
                                          : Tr("奖励: {0} 积分", mission.awardedXp);
}

} // namespace

void MissionInfoViewer::Build() {
    // Not a panel, which would stop the drag that steers the hole.
    auto& card = theme::AddImage(*this, "card", theme::Raised(theme::PAPER, 24, 5));
    auto& well = theme::AddPatch(card, "well", theme::HIGHLIGHT, 18).Sized(64).At(ui::LEFT, {8, 2});
    _missionIcon = theme::AddIcon(well, "icon", {}, 48);
    _missionNameLabel =
        theme::AddHeading(card, "name", "", 23).Aligned(ui::LEFT).Sized(288, 32).At(ui::LEFT, {84, 20});
    _rewardLabel = theme::AddText(card, "reward").Aligned(ui::LEFT).Sized(288, 40).At(ui::LEFT, {84, -13});
    theme::AddTag(card, "tag", Tr("TXT_MISSION"), theme::PURPLE).At(ui::BOTTOM_RIGHT, {-12, 14});
}

// The mission is read during the call and the pointer is not kept, so a new draw needs another
// call to show.
void MissionInfoViewer::Initialize(const Mission* mission) {
    SetVisible(mission != nullptr);
    if (mission) {
        _missionIcon->SetSprite(mission->icon);
        _missionNameLabel->SetText(mission->description);
        // The older line has a label before its amount, which is marked up to 190%: about 32 at
        // font 17.
        _rewardLabel->Font(MissionEconomy::IsReborn() ? 24 : 17).SetText(RewardLine(*mission));
    }
}

bool MissionInfoDisplay::IsMissionsEnable() {
    return Configs().rebornMissionsConfig.IsEnable() || OptimizationHelper::IsMissions2Enabled();
}

void MissionInfoDisplay::Build() {
    auto& rows = theme::AddColumn(*this, "rows", 8);
    // Initialize indexes the viewers up to the same constant without a check, so both loops have
    // to keep to it.
    for (int i = 0; i < Missions2Manager::MOST_MISSIONS; ++i) {
        _viewers.emplace_back(rows.Object().AddChild<MissionInfoViewer>("mission").Sized(392, 84));
    }
}

void MissionInfoDisplay::Initialize() {
    SetVisible(IsMissionsEnable());
    for (int i = 0; i < Missions2Manager::MOST_MISSIONS; ++i) {
        // Needs a living manager. With one mission drawn, row 0 shows it and row 1 gets null and
        // hides.
        _viewers[i]->Initialize(Missions2Manager::Instance->MissionAt(i));
    }
}

} // namespace game
