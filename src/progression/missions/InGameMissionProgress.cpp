/*
 * Shows the current missions as rows with progress bars during a match, and marks them complete as
 * achievement events arrive. OnStart adds a row per mission and hooks into AchievementManager;
 * Advance turns a reported value into a bar and a flag. The flag is written straight into
 * Missions2Manager's CurrentMissions, where EndGameMissionInfo looks for completed ones. Rows and
 * missions are matched by index, so that list must keep its order and length after OnStart.
 */
#include "progression/missions/InGameMissionProgress.h"

#include "foundation/features/OptimizationHelper.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/missions/Missions2Manager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

void InGameMissionViewer::Build() {
    auto& patch = theme::AddPatch(*this, "patch", theme::GLASS, 14);
    _missionLabel = theme::AddWorldText(patch, "name", "", 16).FillWidth(6).Tall(22).At(ui::TOP, {0, -2});
    _fillBar = theme::AddProgressBar(patch, "bar", theme::GOLD).FillWidth(8).Tall(20).At(ui::BOTTOM, {0, 5});
    _fillBar->TextLabel().Font(theme::MIN_FONT_SIZE);
    const Sprite tick = theme::Glyph(Figure::Check, theme::GREEN.light, theme::GREEN.ink);
    _checkmark = theme::AddIcon(patch, "check", tick, 36).At(ui::BOTTOM_RIGHT, {10, -3});
}

void InGameMissionViewer::Initialization(std::string text, int fillValue) {
    _checkmark->SetVisible(false);
    _missionLabel->SetText(std::move(text));
    // At least 1, so that the bar's total is never zero: a threshold of 0 starts as 0 of 1.
    _fillValue = std::max(fillValue, 1);
    UpdateFillProgress(0);
}

void InGameMissionViewer::UpdateFillProgress(int value) {
    // Values past the target stop at it: with a target of 10, a value of 12 shows as 10 of 10.
    _fillBar->SetCount(std::clamp(value, 0, _fillValue), _fillValue);
}

void InGameMissionViewer::MissionCompleteAnimation() {
    // The tick's visibility records that the animation has run. Advance calls this again for later
    // events of a completed mission, and without the check the tick would pop each time.
    if (!_checkmark->Object().IsActiveSelf()) {
        _checkmark->SetVisible(true);
        _fillBar->SetTone(theme::GREEN);
        Tween::Scale(*_checkmark, 1, 0.4f).From(2.5f).Eased(Ease::OutBack);
    }
}

void InGameMissionProgress::Build() {
    _rows = theme::AddColumn(*this, "rows", 4).FillWidth().At(ui::TOP).Object();
}

// Needs Build to have run, since that sets _rows.
void InGameMissionProgress::OnCreate() {
    // The very first match has enough to take in, though its missions count all the same.
    _rows->SetActive(OptimizationHelper::HasPlayed(1));
}

void InGameMissionProgress::OnStart() {
    for (const Mission& mission : Missions2Manager::Instance->CurrentMissions) {
        auto& viewer = _rows->AddChild<InGameMissionViewer>("mission").FillWidth().Tall(50);
        viewer.Initialization(mission.description, mission.achievementThreshold);
        _viewers.emplace_back(viewer);
    }
    AchievementManager& hub = *AchievementManager::Instance;
    hub.OnKeyUpdated = Guarded(
        this, [this](AchievementKeys key, int value) { Advance(&Mission::achievementKey, key, value); });
    hub.OnUniqueObjEaten = Guarded(
        this, [this](UniqueObject tag, int count) { Advance(&Mission::uniqueObjectTag, tag, count); });
}

// `driver` names the mission field to compare with `source`, so one body serves both hooks.
// `value` is a total so far, not an increment: it is held against the threshold and shown as it
// is.
template <class Source>
void InGameMissionProgress::Advance(Source Mission::*driver, Source source, int value) {
    std::vector<Mission>& missions = Missions2Manager::Instance->CurrentMissions;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        if (Mission& mission = missions[i]; mission.*driver == source) {
            // Or-ing keeps a completed mission complete, whatever value follows.
            mission.Complete |= value >= mission.achievementThreshold;
            _viewers[i]->UpdateFillProgress(value);
            if (mission.Complete) {
                _viewers[i]->MissionCompleteAnimation();
            }
        }
    }
    // An empty list also counts as all complete, so the first event then drops both hooks.
    if (std::ranges::all_of(missions, &Mission::Complete)) {
        AchievementManager::Instance->OnKeyUpdated = nullptr;
        AchievementManager::Instance->OnUniqueObjEaten = nullptr;
    }
}

} // namespace game
