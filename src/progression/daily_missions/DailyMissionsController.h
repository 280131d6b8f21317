#pragma once

#include "engine/scene/Component.h"
#include "progression/daily_missions/DailyMission.h"

#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// The player's four daily missions: it hands them out (a fixed tutorial list first, then at random from a
/// pool), counts the events that the game reports into them, and replaces one that is redeemed by a new one
/// that waits out a cooldown. It pays nothing itself: the page pays the reward. Lives for the whole run, and
/// answers from the configuration and the saves alone, in a match as in the home.
class DailyMissionsController : public engine::Component {
public:
    using Requirements = DailyMissionsPort::Requirements;

    static constexpr std::string_view DONE_KEY = "Kavrin.Opti.DM.done";
    static constexpr std::string_view TUTORIAL_KEY = "Kavrin.Opti.DM.tutorial";
    static constexpr std::string_view PROGRESS_KEY = "Kavrin.Opti.DM.missionprogress";
    static constexpr int MISSION_COUNT = 4;
    /// After this many tutorial missions, handed out or skipped, the pool takes over.
    static constexpr int TUTORIAL_MISSIONS = 6;

    static inline engine::Ref<DailyMissionsController> Instance;

    /// The switch and the game count both allow it.
    static bool IsLive();

    /// Loads or hands out the missions, once, when the feature is live.
    void Initialize();
    /// Adds `amount` to every active mission of `key` that `list` satisfies.
    void MissionEventTriggered(DailyMissionKey key, int amount, const Requirements& list);
    /// The world of the running or next match, for the events of a match.
    static Requirements GetCurrentMissionRequirements();

    /// Empty when the feature has never been live in this run.
    const std::vector<DailyMissionProgress>& GetActiveMissions();
    /// Some mission waits to be redeemed.
    bool IsMissionReady();
    /// That very entry is still active and complete.
    bool CanRedeem(const DailyMissionProgress& mission);
    /// Replaces that very entry, if it can be redeemed, and gives its replacement, which the list then holds
    /// last; none when the pool has nothing to offer now.
    std::optional<DailyMissionProgress> RedeemMission(const DailyMissionProgress& mission);
    /// That entry becomes available now, and is given back as it now stands; none when it is no longer
    /// active.
    std::optional<DailyMissionProgress> RemoveCooldown(const DailyMissionProgress& mission);
    /// Translated, with the target and the requirement filled in.
    static std::string GetMissionTitle(const DailyMissionProgress& mission);

    static int TutorialMissionsCount();
    const std::vector<int>& DoneMissions() const { return _doneMissions; }
    /// A new mission, available now or after the cooldown; none when no mission can be offered at all.
    std::optional<DailyMissionProgress> GenerateMission(bool availableNow);
    /// True for a mission that the player cannot complete now, such as unlocking a world when none is locked.
    static bool MissionIsNotDoable(const DailyMission& mission);

private:
    void OnCreate() override;

    void GetCurrentMissions();
    /// Tops the list up to four missions, as far as the pool allows.
    void FillSlots(bool availableNow);
    std::optional<DailyMissionProgress> GenerateFromPool(bool availableNow);
    /// Neither disabled, nor handed out since the pool last started over, nor undoable.
    std::vector<DailyMission> OfferablePool() const;
    std::optional<DailyMissionProgress> DrawFrom(std::vector<DailyMission> pool, bool availableNow);
    std::optional<DailyMissionProgress> MakeProgress(const DailyMission& mission, bool availableNow) const;
    /// An empty pair for none; nothing when the mission needs one that cannot be had.
    static std::optional<MissionKeyValuePair> GenerateRequirements(const DailyMission& mission);
    /// An owned world that has objects to count, and one of its kinds of object.
    static std::optional<MissionKeyValuePair> WorldObjectRequirement(const DailyMission& mission);
    static Currency_Data GenerateReward();
    static int GenerateTargetForObjectsMissions(std::string_view value);

    bool Counts(const DailyMissionProgress& mission, DailyMissionKey key, const Requirements& list) const;
    void Complete(DailyMissionProgress& mission);
    /// A mission to unlock a world is done once the world is the player's, however it came.
    void CompleteOwnedWorlds();
    std::vector<DailyMissionProgress>::iterator Find(const DailyMissionProgress& mission);

    void LoadDoneMissions();
    void SaveDoneMissions() const;
    void ResetDoneMissions();
    void SaveMissionProgresses() const;

    std::vector<int> _doneMissions;
    std::vector<DailyMissionProgress> _activeMissions;
    bool _initialized = false;
};

} // namespace game
