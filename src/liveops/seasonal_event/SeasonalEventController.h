#pragma once

#include "engine/core/Static.h"
#include "engine/motion/Promise.h"
#include "engine/scene/SingletonMB.h"
#include "foundation/config/LiveOpsConfigs.h"
#include "liveops/seasonal_event/SeasonalEventModel.h"
#include "liveops/seasonal_event/SeasonalEventPersistenceController.h"

#include <span>
#include <string>
#include <string_view>

namespace game {

class SeasonalEventButtonView;
class SeasonalEventPanelView;

/// The seasonal event at home. From a set game count on, the first home check starts the event's clock and
/// opens its panel; while it runs the home shows its side button, and the panel again after each match on the
/// event's map, where the candy canes taken there are applied to five milestones that pay coins, gems and the
/// event's characters. Once over, by time or by the last milestone, it never shows again.
class SeasonalEventController : public engine::SingletonMB<SeasonalEventController> {
public:
    /// The views and the event's characters; the map is found by its id when it is first needed.
    struct Setup {
        engine::Ref<SeasonalEventPanelView> panel;
        engine::Ref<SeasonalEventButtonView> button;
        std::string mapId;
        std::vector<SkinParameters> skins;
    };

    static bool IsEnabled();
    static const SeasonalEventChristmasConfig& Config();
    /// From the event's Play until the next home check; false at launch.
    static bool IsPlayingSeasonalEventMap() { return _isPlayingSeasonalEventMap; }
    static void SetIsPlayingSeasonalEventMap(bool playing) { _isPlayingSeasonalEventMap = playing; }

    /// Holds nothing itself: every read goes to the store.
    virtual SeasonalEventPersistenceController& PersistenceController() const = 0;

    /// Switched on, and played enough games or forced by a tester.
    bool CanShow() const;
    /// First in every home check; true when the panel has taken the home.
    bool OnHomeShown();
    bool IsEventActive() const;
    /// May be negative.
    int GetEventRemainingSeconds() const;
    void StartEvent();
    SeasonalEventModel GetCurrentState();
    void ShowPanel();
    void ShowButton();

    /// In the order of the event's characters.
    std::vector<UnlockedSkinModel> UnlockedSkins() const;
    void AwardMilestoneToPlayer(const MilestoneModel& milestone);
    void UnlockSkin(const SkinParameters& skin);
    /// `rank` is the rank it was won at, 0 when unknown, or -1 when it is not owned.
    bool IsSkinUnlocked(const SkinParameters& skin, int& rank) const;
    const MilestoneList& TryCreateMilestones();
    PrizeList CreatePrizesForMilestone(int index) const;
    /// None for a kind it does not know, a value that does not parse or a character that does not exist.
    std::shared_ptr<const AbstractPrizeModel>
    CreatePrizeFromStringSegments(std::span<const std::string> segments) const;
    /// Five ascending requirements: the configuration's, or the defaults when it has fewer or they do not
    /// rise.
    static std::vector<int> Requirements(const SeasonalEventChristmasConfig& config);

    // For testers' tools; the cheat page adds ten.
    void DebugAddPendingCollectibles(int amount);
    void DebugAdd6PendingCollectibles() { DebugAddPendingCollectibles(6); }
    void DebugAdd30PendingCollectibles() { DebugAddPendingCollectibles(30); }
    void DebugAdd100PendingCollectibles() { DebugAddPendingCollectibles(100); }
    void DebugUnlockAllSkins();
    void DebugFinishTimer();
    void DebugForceStart();
    void DebugEndEvent();

    // What the views report.
    void OnPlayClicked();
    void OnPanelHide();
    void OnPanelAppliedProgress();
    void OnMainMenuButtonClicked();
    void OnGameStateChanged();

protected:
    explicit SeasonalEventController(Setup setup) : _setup(std::move(setup)) {}

    /// The name that its log lines begin with.
    virtual std::string_view ClassName() const = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroySpecific() override;
    void OnClassicHomeShown();
    bool TryShow();
    /// The home check of an event whose time is up.
    bool OnEventOver();
    /// After `after`, the panel's celebration of that milestone; the last one also ends the event.
    engine::Promise Celebrate(const engine::Promise& after, std::shared_ptr<MilestoneModel> milestone);
    MapManager::Map EventMap() const;

    static inline engine::Static<bool> _isPlayingSeasonalEventMap;

    Setup _setup;
    MilestoneList _milestones;
};

class SeasonalEventChristmasController final : public SeasonalEventController {
public:
    static constexpr std::string_view Id = "SeasonalEventChristmas";
    static constexpr std::string_view MAP_ID = "Christmas";

    explicit SeasonalEventChristmasController(Setup setup) : SeasonalEventController(std::move(setup)) {}

    SeasonalEventPersistenceController& PersistenceController() const override { return _persistence; }

private:
    std::string_view ClassName() const override { return "SeasonalEventChristmasController"; }

    mutable SeasonalEventChristmasPersistenceController _persistence;
};

} // namespace game
