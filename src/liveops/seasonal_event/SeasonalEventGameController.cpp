#include "liveops/seasonal_event/SeasonalEventGameController.h"

#include "foundation/ports/SeasonalEventPort.h"
#include "foundation/state/GameStateController.h"
#include "liveops/seasonal_event/HudCurrencyView.h"
#include "liveops/seasonal_event/SeasonalEventCollectibleSpawnController.h"
#include "liveops/seasonal_event/SeasonalEventPersistenceController.h"
#include "match/flow/ModeUIManager.h"
#include "match/flow/hud/UICountdown.h"

namespace game {

namespace {

/// The "+1" rises from the hole before the counter takes it.
constexpr float COUNTER_DELAY = 0.5f;

bool IsPlayingEventMap() {
    return SeasonalEventPort::Get().IsPlayingSeasonalEventMap();
}

} // namespace

SeasonalEventGameController::SeasonalEventGameController(HudCurrencyView& hudCurrencyView,
                                                         UICountdown* countdown)
    : _hudCurrencyView(hudCurrencyView), _countdown(countdown) {}

void SeasonalEventGameController::OnCreate() {
    SeasonalEventCollectibleSpawnController::Initialize.Connect(
        this, &SeasonalEventGameController::OnSpawnControllerInitialized);
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Connect(this, &SeasonalEventGameController::OnGameStateChanged);
    }
    // The map may have been laid out before the HUD was made.
    const auto* spawner = SeasonalEventCollectibleSpawnController::Instance();
    if (spawner && spawner->HasStarted()) {
        OnSpawnControllerInitialized();
    }
}

void SeasonalEventGameController::OnStart() {
    _hudCurrencyView->SetEnabled(false, true);
    // Off the event's map it takes no room among the counters either.
    _hudCurrencyView->SetVisible(IsPlayingEventMap());
}

void SeasonalEventGameController::OnDestroy() {
    SeasonalEventCollectibleSpawnController::Initialize.Disconnect(this);
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
}

void SeasonalEventGameController::OnGameStateChanged() {
    if (GameStateController::Instance()->CurrentState() != GameState::Gameplay) {
        return;
    }
    GameStateController::Instance()->OnGameStateChange.Disconnect(this);
    if (IsPlayingEventMap()) {
        _hudCurrencyView->SetValue(0, false);
        StartRoutine(ShowCounter());
    }
}

engine::Routine SeasonalEventGameController::ShowCounter() {
    // "Go!" lies over the foot of the HUD's counters.
    co_await engine::Until([this] { return !_countdown || !_countdown->IsShowing(); });
    _hudCurrencyView->SetEnabled(true, false);
}

void SeasonalEventGameController::OnSpawnControllerInitialized() {
    SeasonalEventCollectibleSpawnController::Initialize.Disconnect(this);
    auto* spawner = SeasonalEventCollectibleSpawnController::Instance();
    if (spawner && IsPlayingEventMap()) {
        spawner->Collect.Connect(this, &SeasonalEventGameController::OnCollectibleCollected);
        spawner->Spawn();
    }
}

void SeasonalEventGameController::OnCollectibleCollected() {
    const int collected = ++_collectedInGame;
    if (ModeUIManager* hud = ModeUIManager::Running()) {
        hud->ShowCurrency(1, CurrencyType::Candycanes);
    }
    After(COUNTER_DELAY, [this, collected] { _hudCurrencyView->SetValueAnimated(collected); });
    // Saved at once, so that a cane survives the game being closed in the middle of the match.
    SeasonalEventPersistenceController& persistence = PersistenceController();
    persistence.SetPendingCollectibles(persistence.PendingCollectibles() + 1);
    persistence.Save();
}

} // namespace game
