/*
 * On start it announces itself through Initialize, and Spawn then shuffles the places and lays the
 * first canes. From there two signals drive it: a cane's Collect leads to a search for a place for
 * a new one, and the followed hole's SizeChanged leads to a removal. The list of canes follows
 * both, while the spawn index counts the canes laid and also tells where the next search begins.
 */
#include "liveops/seasonal_event/SeasonalEventCollectibleSpawnController.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "foundation/config/Configs.h"
#include "liveops/seasonal_event/SeasonalEventCollectibleSpawnPointModel.h"
#include "liveops/seasonal_event/SeasonalEventCollectibleView.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"

#include <algorithm>

namespace game {

using namespace engine;

void SeasonalEventCollectibleSpawnController::OnStart() {
    _mainCamera = Camera::Main();
    // Set before the signal, so that a handler asking HasStarted already gets true.
    _hasStarted = true;
    Initialize.Fire();
    StartRoutine(FollowPlayerHole());
}

void SeasonalEventCollectibleSpawnController::OnDestroySpecific() {
    if (_followedHole) {
        _followedHole->SizeChanged.Disconnect(this);
    }
}

Hole* SeasonalEventCollectibleSpawnController::PlayerHole() {
    return BaseGameManager::Instance ? BaseGameManager::Instance->CurrentHole() : nullptr;
}

Routine SeasonalEventCollectibleSpawnController::FollowPlayerHole() {
    co_await Until([] { return PlayerHole() != nullptr; });
    // Remembered because the connection belongs to this hole, and OnDestroySpecific must undo it
    // there whatever the current hole is by then.
    _followedHole = PlayerHole();
    _followedHole->SizeChanged.Connect(this, &SeasonalEventCollectibleSpawnController::OnSizeChanged);
}

void SeasonalEventCollectibleSpawnController::Spawn() {
    if (std::exchange(_hasSpawned, true)) {
        return;
    }
    // The shuffle: each place draws a random key and the places are sorted by it. Keys 0.7, 0.2
    // and 0.5 for A, B and C give the order B, C, A.
    std::vector<std::pair<float, SeasonalEventCollectibleSpawnPointModel*>> drawn;
    for (auto* point : Object().GetAllInChildren<SeasonalEventCollectibleSpawnPointModel>(Search::All)) {
        drawn.emplace_back(Random::Value(), point);
    }
    std::ranges::stable_sort(drawn, {}, &decltype(drawn)::value_type::first);
    for (const auto& [key, point] : drawn) {
        _spawnPoints.emplace_back(*point);
    }
    if (_spawnPoints.empty()) {
        return;
    }
    const int count = Configs().seasonalEventChristmasConfig.collectiblesSpawnedPerLevel;
    for (int i = 0; i < count; ++i) {
        // SpawnCollectibleAt advances the index, so five canes on three places go to 0, 1, 2, 0,
        // 1.
        SpawnCollectibleAt(*_spawnPoints[_spawnIndex % _spawnPoints.size()], true);
    }
}

void SeasonalEventCollectibleSpawnController::SpawnCollectibleAt(
    SeasonalEventCollectibleSpawnPointModel& point, bool isInitialSpawn) {
    auto& view = point.Object().AddChild<SeasonalEventCollectibleView>("Candy Cane");
    view.Object().SetRotation(NO_ROTATION);
    // Before the place's own listener, so that the place still counts as taken while a new one is sought.
    view.Collect.Connect(this, &SeasonalEventCollectibleSpawnController::OnCollectibleCollected);
    point.RegisterSpawnedCollectible(view);
    _collectibles.emplace_back(view);
    if (!isInitialSpawn && PlayerHole()) {
        view.SetScaleTo(PlayerHole()->Size(), true);
    }
    ++_spawnIndex;
}

void SeasonalEventCollectibleSpawnController::OnCollectibleCollected(CollectibleView& view, Hole& hole) {
    view.Collect.Disconnect(this);
    if (!hole.IsBot()) {
        Collect.Fire();
    }
    // Sweeps out references to canes already gone along with the one just taken.
    std::erase_if(_collectibles, [&view](const auto& cane) { return !cane || cane.Get() == &view; });
    // Also after a bot's pickup, which takes a cane off the map just as the player's does.
    TryRespawnCollectible();
}

void SeasonalEventCollectibleSpawnController::TryRespawnCollectible() {
    const std::size_t count = _spawnPoints.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Wraps round so that each place is tried once: with four places and index 6, the order is
        // 2, 3, 0, 1. With no places the loop does not run, so there is no division by zero.
        SeasonalEventCollectibleSpawnPointModel* point = _spawnPoints[(_spawnIndex + i) % count].Get();
        if (point && point->IsFree() && IsPointOutOfView(point->Position())) {
            SpawnCollectibleAt(*point, false);
            return;
        }
    }
}

void SeasonalEventCollectibleSpawnController::OnSizeChanged(float /*size*/) {
    RemoveOutOfViewCollectible();
}

void SeasonalEventCollectibleSpawnController::RemoveOutOfViewCollectible() {
    // Canes gone or on their way out must not be picked, or the removal would be spent on one that
    // is leaving anyway.
    std::erase_if(_collectibles, [](const auto& cane) { return !cane || cane->IsDoomed(); });
    // Without a player's hole, distances are measured from the world's origin.
    const Vec3 hole = PlayerHole() ? PlayerHole()->CurrentPosition() : Vec3(0);
    std::vector<SeasonalEventCollectibleView*> byDistance;
    for (const auto& cane : _collectibles) {
        byDistance.push_back(cane.Get());
    }
    std::ranges::stable_sort(byDistance, {}, [hole](const SeasonalEventCollectibleView* cane) {
        return LengthSquared(cane->Object().Position() - hole);
    });
    // The list runs from near to far, so the first match from its end is the farthest cane out of
    // view.
    const auto farthest =
        std::ranges::find_if(byDistance.rbegin(), byDistance.rend(), [this](const auto* cane) {
            return IsPointOutOfView(cane->Object().Position());
        });
    if (farthest != byDistance.rend()) {
        std::erase_if(_collectibles, [cane = *farthest](const auto& kept) { return kept.Get() == cane; });
        (*farthest)->Destruct();
    }
}

bool SeasonalEventCollectibleSpawnController::IsPointOutOfView(Vec3 point) const {
    const Camera* camera = _mainCamera ? _mainCamera.Get() : Camera::Main();
    // With no camera every point counts as seen, so no cane is replaced or removed.
    if (!camera) {
        return false;
    }
    const Vec3 viewport = camera->WorldToViewport(point);
    const auto outside = [](float share) { return share < 0 || share > 1; };
    return viewport.z < 0 || (outside(viewport.x) && outside(viewport.y));
}

} // namespace game
