/*
 * Runs the event around the home screen: it decides between button, panel and neither, starts and
 * ends the event, and pays out its milestones. A visible home leads to TryShow; the panel's
 * signals lead to a match on the event's map or to OnPanelAppliedProgress, which moves pending
 * canes into the count and awards the milestones crossed. Progress is kept in the persistence
 * controller, while the milestones are built once from the configuration. The map flag is set as a
 * match is chosen and read when the home shows again.
 */
#include "liveops/seasonal_event/SeasonalEventController.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/App.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "home/HomeManager.h"
#include "home/ports/FastLoadingPort.h"
#include "liveops/seasonal_event/SeasonalEventButtonView.h"
#include "liveops/seasonal_event/SeasonalEventPanelView.h"
#include "match/core/maps/MapCatalog.h"
#include "match/core/skins/SkinManager.h"
#include "progression/characters/CharactersController.h"
#include "progression/ranks/RankManager.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

// Tied to the prize table below: a milestone beyond its entries would find no list and carry no
// prizes.
constexpr int MILESTONES = 5;
// Its 64 bits make the product with the event's hours a 64-bit one, like the timestamps it is
// added to.
constexpr std::int64_t SECONDS_PER_HOUR = 3600;
/// The analytics source of the prizes and the characters.
constexpr std::string_view REWARD_SOURCE = "SeasonalEventChristmas";
constexpr std::string_view CHARACTER_SOURCE = "seasonal_event";

using PrizeField = std::vector<std::string> SeasonalEventChristmasConfig::*;

/// The prize lists, looked up by the name that the configuration gives them.
constexpr std::pair<std::string_view, PrizeField> PRIZE_FIELDS[] = {
    {"prizesMilestone1", &SeasonalEventChristmasConfig::prizesMilestone1},
    {"prizesMilestone2", &SeasonalEventChristmasConfig::prizesMilestone2},
    {"prizesMilestone3", &SeasonalEventChristmasConfig::prizesMilestone3},
    {"prizesMilestone4", &SeasonalEventChristmasConfig::prizesMilestone4},
    {"prizesMilestone5", &SeasonalEventChristmasConfig::prizesMilestone5},
};

// Null for a name outside the table, which leaves the milestone without prizes.
const std::vector<std::string>* PrizesNamed(const SeasonalEventChristmasConfig& config,
                                            std::string_view name) {
    const auto* field =
        std::ranges::find(PRIZE_FIELDS, name, &std::pair<std::string_view, PrizeField>::first);
    return field == std::end(PRIZE_FIELDS) ? nullptr : &(config.*(field->second));
}

void Track(std::string_view name, EventProperties properties = {}) {
    OptimizationCustomEventTrackerWrapper::TrackCustomEvent(name, std::move(properties));
}

std::int64_t NowSeconds() {
    return DateTime::UtcNow().ToUnixSeconds();
}

} // namespace

bool SeasonalEventController::IsEnabled() {
    return FeatureManager::Config().SeasonalEventChristmas.IsEnabled();
}

const SeasonalEventChristmasConfig& SeasonalEventController::Config() {
    return Configs().seasonalEventChristmasConfig;
}

// Takes the first five counts when the first is above zero and each is greater than the one
// before. 10, 20, 30, 40, 50, 60 gives the first five; 10, 20, 20, 40, 50 is refused as a whole,
// since mixing given counts with defaults could break the rising order.
std::vector<int> SeasonalEventController::Requirements(const SeasonalEventChristmasConfig& config) {
    const std::vector<int>& given = config.milestoneCollectibleRequirements;
    bool usable = given.size() >= MILESTONES && given.front() > 0;
    for (std::size_t i = 1; usable && i < MILESTONES; ++i) {
        usable = given[i] > given[i - 1];
    }
    if (usable) {
        return {given.begin(), given.begin() + MILESTONES};
    }
    Log::Warning("SeasonalEventChristmasConfig.milestoneCollectibleRequirements needs five rising counts; "
                 "the defaults are used");
    return SeasonalEventChristmasConfig{}.milestoneCollectibleRequirements;
}

void SeasonalEventController::OnCreate() {
    // Hidden ahead of the feature check, so that a disabled event stays out of sight and connects
    // to nothing.
    _setup.button->Hide(true);
    _setup.panel->Hide(true);
    if (!IsEnabled()) {
        return;
    }
    GameStateController::Instance()->OnGameStateChange.Connect(this,
                                                               &SeasonalEventController::OnGameStateChanged);
    _setup.button->Click.Connect(this, &SeasonalEventController::OnMainMenuButtonClicked);
    _setup.panel->Hidden.Connect(this, &SeasonalEventController::OnPanelHide);
    _setup.panel->Play.Connect(this, &SeasonalEventController::OnPlayClicked);
    _setup.panel->ApplyProgressFinish.Connect(this, &SeasonalEventController::OnPanelAppliedProgress);
}

void SeasonalEventController::OnDestroySpecific() {
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
}

// The debug start lifts only the required number of games; the feature itself must still be
// enabled.
bool SeasonalEventController::CanShow() const {
    return IsEnabled() && (PersistenceController().DebugForceStart() ||
                           ServiceLocator::GetGameCount() >= Config().firstTimeAppearance);
}

bool SeasonalEventController::IsEventActive() const {
    const SeasonalEventPersistenceController& saves = PersistenceController();
    // A negative timestamp stands for an event that has not started, so zero and above count as a
    // start.
    return saves.StartTimestamp() >= 0 && !saves.IsEventFinished() && GetEventRemainingSeconds() > 0;
}

int SeasonalEventController::GetEventRemainingSeconds() const {
    const std::int64_t end =
        PersistenceController().StartTimestamp() + Config().eventDurationHours * SECONDS_PER_HOUR;
    // Negative once the event is over, and clamped before the narrowing so that a far-off end
    // cannot wrap round. A start at 1000 with two hours gives an end at 8200; at 8000 there are
    // 200 seconds left.
    return static_cast<int>(std::clamp<std::int64_t>(end - NowSeconds(), INT32_MIN, INT32_MAX));
}

// A wall clock time is stored, so the event's hours run on while the game is closed.
void SeasonalEventController::StartEvent() {
    PersistenceController().SetStartTimestamp(NowSeconds());
    PersistenceController().Save();
}

bool SeasonalEventController::OnHomeShown() {
    return TryShow();
}

// True means that the panel was opened, false that at most the button was. The order of the checks
// matters: the introduction comes first because it is what starts the event, and the end is tested
// before the return from a match, so that a match outliving the event leads to OnEventOver.
bool SeasonalEventController::TryShow() {
    if (!CanShow()) {
        return false;
    }
    SeasonalEventPersistenceController& saves = PersistenceController();
    const bool active = IsEventActive();
    if (!saves.IntroductionPromptDone()) {
        if (!active) {
            StartEvent();
        }
        saves.SetIntroductionPromptDone(true);
        ShowPanel();
        return true;
    }
    if (!active) {
        return OnEventOver();
    }
    // Cleared as it is read, so that one match on the event's map opens the panel once.
    if (std::exchange(*_isPlayingSeasonalEventMap, false)) {
        Track("SeasEventXmasMapPlayed", {{"NewCollectibles", saves.PendingCollectibles()},
                                         {"TotalCollectibles", saves.CollectibleCount()}});
        ShowPanel();
        return true;
    }
    ShowButton();
    saves.Save();
    return false;
}

// The finished flag tells the first visit after the end from the later ones. Only that first
// visit, and only with at least one cane in the count, opens the panel.
bool SeasonalEventController::OnEventOver() {
    SeasonalEventPersistenceController& saves = PersistenceController();
    // Back from a match that outlived the event: the next ones are ordinary again.
    _isPlayingSeasonalEventMap = false;
    _setup.button->Hide(false);
    if (saves.IsEventFinished()) {
        saves.Save();
        return false;
    }
    // Set before ShowPanel, because GetCurrentState copies the flag into the model that the panel
    // is given.
    saves.SetIsEventFinished(true);
    if (saves.CollectibleCount() >= 1) {
        ShowPanel();
        return true;
    }
    saves.Save();
    return false;
}

// Making the milestones first means that the snapshot is never without them. Its entries are the
// same shared objects as the controller's own.
SeasonalEventModel SeasonalEventController::GetCurrentState() {
    TryCreateMilestones();
    const SeasonalEventPersistenceController& saves = PersistenceController();
    return {.pendingCollectibles = saves.PendingCollectibles(),
            .currentCollectibles = saves.CollectibleCount(),
            .remainingSeconds = GetEventRemainingSeconds(),
            .milestones = _milestones,
            .map = EventMap(),
            .isEventFinished = saves.IsEventFinished()};
}

MapManager::Map SeasonalEventController::EventMap() const {
    // A seasonal map is left out of the worlds that the player chooses from.
    return MapCatalog::Find(_setup.mapId);
}

void SeasonalEventController::ShowPanel() {
    TryCreateMilestones();
    // The button and the panel take turns: OnPanelHide brings the button back while the event is
    // active.
    _setup.button->Hide(true);
    _setup.panel->Show(GetCurrentState(), false);
}

void SeasonalEventController::ShowButton() {
    _setup.button->SetProgress(GetCurrentState());
    _setup.button->Show(GetEventRemainingSeconds(), false);
    Track("SeasEventXmasBtnShown");
}

void SeasonalEventController::OnMainMenuButtonClicked() {
    Track("SeasEventXmasBtnTapped");
    ShowPanel();
}

void SeasonalEventController::OnPanelHide() {
    // A panel closed with the home still there means that no match was started from it.
    _isPlayingSeasonalEventMap = false;
    // The event can end while the panel is open, by its clock or by the last milestone, and then
    // no button returns.
    if (CanShow() && IsEventActive()) {
        ShowButton();
    }
}

// Covers a home that was visible before OnCreate connected to the state changes; no further change
// would announce it.
void SeasonalEventController::OnStart() {
    if (IsEnabled() && GameStateController::Instance()->IsHomeVisible()) {
        OnClassicHomeShown();
    }
}

void SeasonalEventController::OnGameStateChanged() {
    if (!GameStateController::Instance()->IsHomeVisible()) {
        _setup.button->Hide(false);
    } else {
        OnClassicHomeShown();
    }
}

void SeasonalEventController::OnClassicHomeShown() {
    // The second home's navigation asks the event itself; the classic home has none.
    if (HomeManager::Instance && HomeManager::Instance->IsClassic()) {
        OnHomeShown();
    }
}

void SeasonalEventController::OnPlayClicked() {
    MapManager::Map map = EventMap();
    // Checked before anything is changed, so that a failed start leaves the current map and the
    // flag as they were.
    if (!map || !HomeManager::Instance || !MapManager::Instance) {
        Log::Error("[{}] The event's map \"{}\" is not there", ClassName(), _setup.mapId);
        return;
    }
    // Owns its copy of the map, so it does not depend on this method's locals when it is called.
    // The flag set inside is what TryShow looks for once the home is back.
    const auto choose = [map = std::move(map)] {
        _isPlayingSeasonalEventMap = true;
        MapManager::Instance->SetCurrentMap(map);
        MapManager::Instance->ToReset = true;
    };
    // The home refuses a plain Play in its first seconds; this one waits them out behind the loading screen.
    FastLoadingPort::Get().StartMatch(choose, [] {
        // Looked up again, since the home may have changed between the tap and this call.
        if (HomeManager::Instance) {
            HomeManager::Instance->PlayPaid();
        }
    });
}

// Awards each milestone whose requirement lies above the old count and at or below the new one.
// With requirements 10, 25 and 45, a count of 8 and 20 pending, the new count is 28: 10 and 25 are
// paid, 45 is not. Afterwards the count is 28 with nothing pending, so a second call pays nothing.
void SeasonalEventController::OnPanelAppliedProgress() {
    SeasonalEventPersistenceController& saves = PersistenceController();
    const int pending = saves.PendingCollectibles();
    const int current = saves.CollectibleCount();
    TryCreateMilestones();
    // Everything is paid and saved in this frame; the celebrations, one after another, only show it.
    Promise celebrations = Promise::Resolved();
    for (const std::shared_ptr<MilestoneModel>& milestone : _milestones) {
        if (current < milestone->requirement && milestone->requirement <= pending + current) {
            AwardMilestoneToPlayer(*milestone);
            // Each celebration is chained to the one before, so several milestones crossed at once
            // play from the lowest up.
            celebrations = Celebrate(celebrations, milestone);
        }
    }
    // Cleared and added together ahead of one save, so that the stored canes are neither lost nor
    // counted twice.
    saves.SetPendingCollectibles(0);
    saves.SetCollectibleCount(current + pending);
    saves.Save();
}

// Only the animations wait for the earlier promise; the rest of this method runs during the call.
// For the last milestone the returned promise also covers the switch to the finished text.
Promise SeasonalEventController::Celebrate(const Promise& after, std::shared_ptr<MilestoneModel> milestone) {
    // Captured as a reference that can be tested, because the panel may be gone by the time an
    // earlier celebration ends.
    const Ref<SeasonalEventPanelView> panel = _setup.panel;
    Promise shown = after.Then(this, [panel, milestone] {
        return panel ? panel->PlayRewardMilestoneAnimation(*milestone) : Promise::Resolved();
    });
    // Compares pointers, not contents, so the milestone must come from the controller's own list.
    if (milestone != _milestones.back()) {
        return shown;
    }
    // Set now rather than after the animation, so that the save closing OnPanelAppliedProgress
    // includes it.
    PersistenceController().SetIsEventFinished(true);
    return shown.Then(this, [panel] {
        if (panel) {
            panel->ShowFinished(Tr(SeasonalEventPanelView::OVER_TEXT));
        }
    });
}

void SeasonalEventController::AwardMilestoneToPlayer(const MilestoneModel& milestone) {
    // Built only to borrow its IndexOf, which counts by position in the list; a milestone not
    // found there is tracked as -1.
    const SeasonalEventModel state{.milestones = _milestones};
    Track("SeasEventXmasMilestoneReached", {{"milestone", state.IndexOf(milestone).value_or(-1)}});
    for (const std::shared_ptr<const AbstractPrizeModel>& prize : milestone.prizes) {
        // The prize's dynamic type decides how it is paid. A new kind of prize needs its own
        // branch here, or it is passed over without a word.
        if (const auto* coins = dynamic_cast<const CoinsModel*>(prize.get())) {
            CurrencyV2Controller::AddReward({coins->amount, CurrencyType::Coins}, REWARD_SOURCE);
        } else if (const auto* gems = dynamic_cast<const GemsModel*>(prize.get())) {
            CurrencyV2Controller::AddReward({gems->amount, CurrencyType::Gems}, REWARD_SOURCE);
        } else if (const auto* skin = dynamic_cast<const SkinModel*>(prize.get())) {
            UnlockSkin(skin->skin);
        }
    }
}

// Ownership has two homes. With the star road enabled the characters controller holds it and this
// method stops there; otherwise it is a pair of keys in the event's own saves, and the skin is put
// on at once.
void SeasonalEventController::UnlockSkin(const SkinParameters& skin) {
    if (OptimizationHelper::IsStarRoadEnabled()) {
        if (CharactersController::Instance) {
            CharactersController::Instance->UnlockCharacter(skin.id, CHARACTER_SOURCE);
        }
        return;
    }
    SeasonalEventPersistenceController& saves = PersistenceController();
    saves.SetInt(SeasonalEventPersistenceController::SkinUnlockedKey(skin.skinIndex), 1);
    // The rank at the moment of unlocking, which UnlockedSkins later reports; 0 when there is no
    // rank manager.
    saves.SetInt(SeasonalEventPersistenceController::SkinAtRankKey(skin.skinIndex),
                 RankManager::Instance ? RankManager::Instance->CachedRank() : 0);
    saves.Save();
    if (App::Instance) {
        App::Instance->currentSkinIndex = skin.skinIndex;
    }
    // Told after the index has changed, as the call itself does not say which skin is meant.
    if (HomeManager::Instance) {
        HomeManager::Instance->OnChangeSkin();
    }
}

// Asks the same store that UnlockSkin writes to. In the event's saves the key's presence is what
// counts, not its value, and the rank stays -1 for a skin not owned.
bool SeasonalEventController::IsSkinUnlocked(const SkinParameters& skin, int& rank) const {
    rank = -1;
    const SeasonalEventPersistenceController& saves = PersistenceController();
    const bool owned =
        OptimizationHelper::IsStarRoadEnabled()
            ? CharactersController::IsCharacterUnlocked(skin.id)
            : saves.HasKey(SeasonalEventPersistenceController::SkinUnlockedKey(skin.skinIndex));
    if (owned) {
        rank = saves.GetInt(SeasonalEventPersistenceController::SkinAtRankKey(skin.skinIndex));
    }
    return owned;
}

std::vector<UnlockedSkinModel> SeasonalEventController::UnlockedSkins() const {
    std::vector<UnlockedSkinModel> owned;
    for (const SkinParameters& skin : _setup.skins) {
        if (int rank = 0; IsSkinUnlocked(skin, rank)) {
            owned.push_back({skin, rank});
        }
    }
    return owned;
}

// An empty list means not built yet. Once built it is kept, so a configuration changed later has
// no effect on it, and the pointers that Celebrate compares stay the same.
const MilestoneList& SeasonalEventController::TryCreateMilestones() {
    if (!_milestones.empty()) {
        return _milestones;
    }
    const std::vector<int> requirements = Requirements(Config());
    for (int i = 0; i < MILESTONES; ++i) {
        _milestones.push_back(std::make_shared<MilestoneModel>(
            MilestoneModel{.requirement = requirements[static_cast<std::size_t>(i)],
                           .prizes = CreatePrizesForMilestone(i)}));
    }
    return _milestones;
}

PrizeList SeasonalEventController::CreatePrizesForMilestone(int index) const {
    PrizeList prizes;
    // The index counts from 0 and the configuration's names from 1, so index 0 reads
    // prizesMilestone1.
    const std::vector<std::string>* entries =
        PrizesNamed(Config(), fmt::format("prizesMilestone{}", index + 1));
    if (!entries) {
        return prizes;
    }
    for (const std::string& entry : *entries) {
        const std::string_view trimmed = Trim(entry);
        const std::vector<std::string> segments = Split(trimmed, ':');
        // An entry is a kind and a value, as in coins:250. One without a colon, or with two, is
        // logged and skipped, and the rest of the list still counts.
        if (segments.size() != 2) {
            Log::Error("[{}] Prize is formatted incorrectly: {}", ClassName(), trimmed);
            continue;
        }
        if (auto prize = CreatePrizeFromStringSegments(segments)) {
            prizes.push_back(std::move(prize));
        }
    }
    return prizes;
}

// Null means no prize, and the caller leaves it out. An unknown kind or skin gives null silently,
// while an amount that is not a number is logged as well.
std::shared_ptr<const AbstractPrizeModel>
SeasonalEventController::CreatePrizeFromStringSegments(std::span<const std::string> segments) const {
    if (segments.size() != 2) {
        return nullptr;
    }
    const std::string& kind = segments[0];
    const std::string& value = segments[1];
    if (kind == "skin") {
        const SkinParameters* skin =
            SkinManager::Instance ? SkinManager::Instance->GetSkinById(value) : nullptr;
        return skin ? std::make_shared<SkinModel>(*skin) : nullptr;
    }
    // Tested before the amount is parsed, so that an unknown kind is not reported as a bad number.
    if (kind != "coins" && kind != "gems") {
        return nullptr;
    }
    const std::optional<int> amount = ParseInt(Trim(value));
    if (!amount) {
        Log::Error("[{}] Prize is formatted incorrectly: {}", ClassName(), value);
        return nullptr;
    }
    if (kind == "coins") {
        return std::make_shared<CoinsModel>(*amount);
    }
    return std::make_shared<GemsModel>(*amount);
}

// Adds to the pending canes only; milestones are paid when the panel next applies its progress.
void SeasonalEventController::DebugAddPendingCollectibles(int amount) {
    PersistenceController().SetPendingCollectibles(PersistenceController().PendingCollectibles() + amount);
    PersistenceController().Save();
}

void SeasonalEventController::DebugUnlockAllSkins() {
    for (const SkinParameters& skin : _setup.skins) {
        // Skins already owned are left out, so their stored rank is not overwritten.
        if (int rank = 0; !IsSkinUnlocked(skin, rank)) {
            UnlockSkin(skin);
        }
    }
}

void SeasonalEventController::DebugFinishTimer() {
    // One second into the Unix epoch: the event still counts as started, but its time ran out long
    // ago. The finished flag is untouched, so the next home visit can go through the ending.
    PersistenceController().SetStartTimestamp(1);
    PersistenceController().Save();
}

void SeasonalEventController::DebugForceStart() {
    PersistenceController().SetDebugForceStart(true);
    PersistenceController().Save();
}

// Sets the flag that OnEventOver would set itself, so the next home visit hides the button without
// opening the panel.
void SeasonalEventController::DebugEndEvent() {
    PersistenceController().SetIsEventFinished(true);
    PersistenceController().Save();
}

} // namespace game
