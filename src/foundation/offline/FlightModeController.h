#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "foundation/config/GeneralConfigs.h"

#include <optional>

namespace game {

class OfflinePopup;

/// Refuses play without a connection, as FlightModeConfig asks: at the Play button, and by a watch during
/// matches. Nothing is refused before that item has arrived. It survives scene loads.
class FlightModeController : public engine::Component {
public:
    using Action = std::function<void()>;

    static inline engine::Ref<FlightModeController> Instance;

    /// Runs `onStart` at once, or shows the popup and drops it.
    void TryStartGame(const Action& onStart);

    /// Starts the watch if the configuration arms it, and replaces the earlier actions. The watch outlives a
    /// match, so actions that pause and resume the whole game should have this controller as their owner.
    void RegisterToInGameDisconnection(engine::Owner owner, Action onDisconnected, Action onReconnected);
    /// Acts only with InGamePopupEnabled.
    void UnregisterFromInGameDisconnection();

    void ShowPopup();
    void HidePopup();
    void ShowInGamePopup(bool playCallback);
    void HideInGamePopup(bool playCallback);

private:
    void Build() override;
    void OnCreate() override;
    void OnToruvanInitFinished();
    engine::Routine WaitForTrn();
    engine::Routine WatchConnection();

    bool HasUsedAllowedGames() const;
    bool WatchesFromTheStart() const { return _config->FlightModeEnabled && _config->Version == 2; }
    OfflinePopup& ConfiguredPopup() const;

    std::optional<FlightModeConfig> _config;
    engine::Ref<OfflinePopup> _popUpBlocker;
    engine::Ref<OfflinePopup> _popUpBlockerV2;
    bool _isCurrentlyOnline = true;
    bool _isInGamePopupOpen = false;
    engine::RoutineHandle _watch;
    engine::Signal<> _onInGameDisconnection;
    engine::Signal<> _onInGameReconnection;
};

} // namespace game
