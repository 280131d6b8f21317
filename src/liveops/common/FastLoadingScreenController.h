#pragma once

#include "engine/scene/SingletonMB.h"
#include "foundation/modes/MapManager.h"
#include "home/ports/FastLoadingPort.h"
#include "liveops/common/FastLoadingScreenView.h"

#include <functional>

namespace game {

/// The home's two match loading screens, plain and dressed as a lobby, for a feature that starts a match by
/// itself: the screen covers the home while the scenes switch. It is only found, never made: the home has
/// one.
class FastLoadingScreenController final : public engine::SingletonMB<FastLoadingScreenController> {
public:
    FastLoadingScreenController(FastLoadingScreenView& plain, FastLoadingScreenView& improvedFakeMultiplayer)
        : _fastLoadingScreenView(plain),
          _fastLoadingScreenViewImprovedFakeMultiplayer(improvedFakeMultiplayer) {}

    /// The lobby's while the made-up multiplayer is on, asked at each call.
    FastLoadingScreenView& GetFastLoadingScreenView() const;

    /// Lets `chooseMap` set the map, shows the screen for it, and a frame later runs `start`. When the home
    /// refuses the start, at once or after its guard, the screen goes and the map and its flags come back.
    void StartMatch(std::function<void()> chooseMap, std::function<void()> start);
    bool IsCovering() const { return _covering.IsRunning(); }

private:
    /// What a chosen map changes, to put back after a refusal.
    struct MapChoice {
        MapManager::Map map;
        int index;
        bool toReset;
    };

    engine::Routine Cover(MapChoice before, std::function<void()> start);
    static MapChoice Current();
    static void Restore(const MapChoice& choice);

    engine::Ref<FastLoadingScreenView> _fastLoadingScreenView;
    engine::Ref<FastLoadingScreenView> _fastLoadingScreenViewImprovedFakeMultiplayer;
    engine::RoutineHandle _covering;
};

/// The home's port, through the home's screen where it has one.
class FastLoadingScreens final : public FastLoadingPort {
public:
    void StartMatch(const std::function<void()>& chooseMap, const std::function<void()>& start) override;
};

} // namespace game
