#include "liveops/common/FastLoadingScreenController.h"

#include "home/HomeManager.h"
#include "match/flow/multiplayer/ImprovedFakeMultiplayerController.h"

namespace game {

using namespace engine;

FastLoadingScreenView& FastLoadingScreenController::GetFastLoadingScreenView() const {
    return ImprovedFakeMultiplayerController::IsEnabled() ? *_fastLoadingScreenViewImprovedFakeMultiplayer
                                                          : *_fastLoadingScreenView;
}

FastLoadingScreenController::MapChoice FastLoadingScreenController::Current() {
    const MapManager& maps = *MapManager::Instance;
    const MapParameters& current = maps.CurrentMap();
    // The listed map itself where it is one, so that what compares maps finds it the same.
    const MapManager::Map& listed = maps.GetMapWithId(current.id);
    MapManager::Map map = listed->id == current.id ? listed : std::make_shared<MapParameters>(current);
    return {std::move(map), maps.CurrentMapIndex, maps.ToReset};
}

void FastLoadingScreenController::Restore(const MapChoice& choice) {
    MapManager& maps = *MapManager::Instance;
    maps.SetCurrentMap(choice.map);
    maps.CurrentMapIndex = choice.index;
    maps.ToReset = choice.toReset;
}

void FastLoadingScreenController::StartMatch(std::function<void()> chooseMap, std::function<void()> start) {
    if (IsCovering()) {
        return;
    }
    MapChoice before = Current();
    chooseMap();
    GetFastLoadingScreenView().Show();
    _covering = StartRoutine(Cover(std::move(before), std::move(start)));
}

Routine FastLoadingScreenController::Cover(MapChoice before, std::function<void()> start) {
    co_await NextFrame();
    start();
    // A start paid for waits for the guard, and may still meet the offline gate; one that loads ends this
    // routine with the home.
    const auto refused = [] { return !HomeManager::Instance || !HomeManager::Instance->IsCommitted(); };
    co_await Until(refused);
    GetFastLoadingScreenView().Hide();
    Restore(before);
}

void FastLoadingScreens::StartMatch(const std::function<void()>& chooseMap,
                                    const std::function<void()>& start) {
    if (FastLoadingScreenController* screens = FastLoadingScreenController::Instance()) {
        screens->StartMatch(chooseMap, start);
    } else {
        FastLoadingPort::StartMatch(chooseMap, start);
    }
}

} // namespace game
