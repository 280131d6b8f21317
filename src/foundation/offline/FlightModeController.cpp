/*
 * Holds back play without a connection in two ways: a check when a game is started, and a routine
 * that polls the connection. Both depend on _config, which stays empty until the SDK has finished
 * its start or the timeout has passed; until then games start and no watch is armed. The watch
 * shows and hides the in-game popup and fires two signals, each holding at most one action. The
 * configured version decides which of the two prebuilt popups is used.
 */
#include "foundation/offline/FlightModeController.h"

#include "engine/core/Log.h"
#include "foundation/offline/OfflinePopup.h"
#include "foundation/services/ServiceLocator.h"
#include "host/Reachability.h"
#include "host/sdk/Toruvan.h"
#include "ui_toolkit/theme/Containers.h"

namespace game {

namespace {

// Seconds.
constexpr float SDK_TIMEOUT = 3;
constexpr float INGAME_ONLINE_CHECK = 3;
constexpr float INGAME_OFFLINE_CHECK = 1;

void Report(std::string_view event) {
    using enum AnalyticsProvider;
    Toruvan::TrackCustomEvent(event, {{"Game_count", ServiceLocator::GetGameCount()}}, "custom",
                              {GameAnalytics, KavrinAnalytics, Mixpanel});
}

// An empty action just removes the earlier one.
void ReplaceListener(engine::Signal<>& signal, engine::Owner owner, FlightModeController::Action action) {
    signal.Clear();
    if (action) {
        signal.Connect(owner, std::move(action));
    }
}

} // namespace

void FlightModeController::TryStartGame(const Action& onStart) {
    // _config has to be tested first, because HasUsedAllowedGames reads it unchecked.
    if (_config && HasUsedAllowedGames() && _config->UsePopUp && !Reachability::IsReachable()) {
        ShowPopup();
    } else if (onStart) {
        onStart();
    }
}

void FlightModeController::RegisterToInGameDisconnection(engine::Owner owner, Action onDisconnected,
                                                         Action onReconnected) {
    // Version 2 arms the watch whatever the game count; otherwise the in-game switch and the
    // used-up games are both needed.
    const bool armed =
        _config && (WatchesFromTheStart() || (_config->InGamePopupEnabled && HasUsedAllowedGames()));
    if (!armed) {
        return;
    }
    // A watch that already runs is kept, and only its actions change.
    if (!_watch.IsRunning()) {
        _watch = StartRoutine(WatchConnection());
    }
    ReplaceListener(_onInGameDisconnection, owner, std::move(onDisconnected));
    ReplaceListener(_onInGameReconnection, owner, std::move(onReconnected));
}

void FlightModeController::UnregisterFromInGameDisconnection() {
    if (_config && _config->InGamePopupEnabled) {
        // False, so that leaving a match does not run the reconnection action.
        HideInGamePopup(false);
        _watch.Stop();
        _onInGameDisconnection.Clear();
        _onInGameReconnection.Clear();
    }
}

void FlightModeController::ShowPopup() {
    Report("offline_mode_popup");
    ConfiguredPopup().Show();
}

void FlightModeController::HidePopup() {
    // Both are hidden because either one's close button leads here.
    _popUpBlocker->Hide();
    _popUpBlockerV2->Hide();
}

void FlightModeController::ShowInGamePopup(bool playCallback) {
    Report("offline_mode_ingame_popup_on");
    // Tells the watch that the popup is up, so a long outage shows it and fires the signal once.
    _isInGamePopupOpen = true;
    ConfiguredPopup().Show();
    ConfiguredPopup().SetClosable(false);
    if (playCallback) {
        _onInGameDisconnection.Fire();
    }
}

void FlightModeController::HideInGamePopup(bool playCallback) {
    Report("offline_mode_ingame_popup_off");
    _isInGamePopupOpen = false;
    ConfiguredPopup().Hide();
    // The same popup also serves ShowPopup, where the player must be able to close it.
    ConfiguredPopup().SetClosable(true);
    if (playCallback) {
        _onInGameReconnection.Fire();
    }
}

void FlightModeController::Build() {
    engine::SceneObject& canvas = theme::AddCanvas(Object(), "offline", theme::COVER_ORDER + 5);
    _popUpBlocker = canvas.AddChild<OfflinePopup>("blocker", OfflinePopup::Look::NoConnection);
    _popUpBlockerV2 = canvas.AddChild<OfflinePopup>("blocker_v2", OfflinePopup::Look::ConnectionLost);
    _popUpBlocker->CloseTapped.Connect(this, &FlightModeController::HidePopup);
    _popUpBlockerV2->CloseTapped.Connect(this, &FlightModeController::HidePopup);
}

void FlightModeController::OnCreate() {
    if (Instance) {
        engine::Log::Error("Two Flight Mode Controllers Present In Scene");
        Object().Destroy();
        return;
    }
    Instance = this;
    Toruvan::SubscribeOnInitFinishedEvent(this, [this] { OnToruvanInitFinished(); });
    Object().KeepAcrossScenes();
    StartRoutine(WaitForTrn());
}

// Reached through the SDK's event or the timeout. Unsubscribing keeps a late event from running it
// again after the timeout.
void FlightModeController::OnToruvanInitFinished() {
    _config = Toruvan::GetItemOrDefault<FlightModeConfig>();
    Toruvan::UnSubscribeOnInitFinishedEvent(this);
    if (!_config->PopUpText.empty()) {
        ConfiguredPopup().SetText(_config->PopUpText);
    }
    // The watch starts here with the controller as owner, and a later registration replaces these
    // two actions.
    if (WatchesFromTheStart()) {
        RegisterToInGameDisconnection(
            this, [this] { _popUpBlockerV2->Show(); }, [this] { _popUpBlockerV2->Hide(); });
    }
}

engine::Routine FlightModeController::WaitForTrn() {
    co_await engine::Seconds(SDK_TIMEOUT);
    // A filled _config means that the event came first.
    if (!_config) {
        OnToruvanInitFinished();
    }
}

// Compares each poll with the one before. If the polls at 0, 3, 6 and 7 seconds give online,
// offline, offline and online, the one at 3 does nothing, the one at 6 shows the popup and
// shortens the wait to a second, and the one at 7 hides it.
engine::Routine FlightModeController::WatchConnection() {
    while (true) {
        // One missed poll is forgiven.
        const bool wasOnline = std::exchange(_isCurrentlyOnline, Reachability::IsReachable());
        const bool lost = !wasOnline && !_isCurrentlyOnline;
        if (lost && !_isInGamePopupOpen) {
            ShowInGamePopup(true);
        } else if (!wasOnline && !lost && _isInGamePopupOpen) {
            HideInGamePopup(true);
        }
        co_await engine::RealSeconds(lost ? INGAME_OFFLINE_CHECK : INGAME_ONLINE_CHECK);
    }
}

// Needs _config to be set. With AllowedGames at 3, a game count of 2 is still free and 3 is not.
bool FlightModeController::HasUsedAllowedGames() const {
    return _config->FlightModeEnabled && ServiceLocator::GetGameCount() >= _config->AllowedGames;
}

// Falls back to the first popup while there is no configuration, so the popup methods can be
// called before it arrives.
OfflinePopup& FlightModeController::ConfiguredPopup() const {
    return !_config || _config->Version == 1 ? *_popUpBlocker : *_popUpBlockerV2;
}

} // namespace game
