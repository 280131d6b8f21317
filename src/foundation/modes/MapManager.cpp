/*
 * Holds the maps, decides which one the next match uses and slides their previews in the carousel.
 * PrepareNextMap without an id goes through ChooseNextMap and preloads the scenes; the version
 * with an id just takes that map. The map for the match is _currentMap, while CurrentMapIndex is
 * the carousel's position: SetLastMap and ShowNextMap bring the two together, but preparing a map
 * leaves the index alone. Purchases and the selected map live in the preferences, so they outlast
 * the object.
 */
#include "foundation/modes/MapManager.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Persistent.h"
#include "engine/storage/Preferences.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/ports/FoundationEvents.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/services/ServiceLocator.h"

namespace game {
namespace {

using engine::Preferences;
using engine::Tween;

/// Up to this much XP the player stays on the first map.
constexpr int BEGINNER_XP = 4;
constexpr float SLIDE_DISTANCE = 100;
constexpr float SLIDE_SECONDS = 1;

// "FarmV2" shares the key of "Farm", so buying either one counts for both.
std::string PurchaseKey(std::string_view mapId) {
    return std::string(MapManager::MAP_PURCHASED_PREFIX_KEY).append(mapId == "FarmV2" ? "Farm" : mapId);
}

} // namespace

// SetMaps checks that the list is not empty, so it has to run before front() is used.
MapManager::MapManager(MapParametersConfig config) : _config(std::move(config)) {
    std::vector<MapReference> maps;
    for (const Map& map : _config.GetMapParameters()) {
        maps.push_back({map});
    }
    SetMaps(std::move(maps));
    _currentMap = _maps.front().mapParameters;
}

void MapManager::OnCreate() {
    KeepAsOnly(*this, Instance);
}

bool MapManager::HasMapBeenPurchased(std::string_view mapId) {
    return Preferences::GetBool(PurchaseKey(mapId));
}

void MapManager::SetMapAsPurchased(std::string_view mapId) {
    Preferences::SetBool(PurchaseKey(mapId), true);
}

// Touches neither _currentMap nor CurrentMapIndex, so the index may lie beyond a shorter new list;
// ShownMap guards against that.
void MapManager::SetMaps(std::vector<MapReference> maps) {
    engine::Check(!maps.empty(), "There has to be a map");
    _maps = std::move(maps);
}

int MapManager::GetMapIndex(std::string_view id) const {
    const auto found =
        std::ranges::find(_maps, id, [](const MapReference& map) { return map.mapParameters->id; });
    return found == _maps.end() ? -1 : static_cast<int>(found - _maps.begin());
}

// An unknown id gives index -1, which is raised to 0, so the answer is the first map.
const MapManager::Map& MapManager::GetMapWithId(std::string_view id) const {
    return _maps[std::max(GetMapIndex(id), 0)].mapParameters;
}

const MapManager::Map& MapManager::GetSelectedMap() const {
    return GetMapWithId(Preferences::GetString(MAP_SELECTED_PREFIX_KEY, "City"));
}

// A bought map stays in the draw even when its switch is off. If nothing is available, the first
// map is taken without a draw.
const MapManager::Map& MapManager::GetRandomMap() const {
    std::vector<const Map*> available;
    for (const MapReference& map : _maps) {
        const std::string& id = map.mapParameters->id;
        if (FeatureManager::Config().IsMapActive(id) || HasMapBeenPurchased(id)) {
            available.push_back(&map.mapParameters);
        }
    }
    const int count = static_cast<int>(available.size());
    return count == 0 ? _maps.front().mapParameters : *available[engine::Random::Range(0, count)];
}

void MapManager::SetLastMap(std::string_view id) {
    _currentMap = GetMapWithId(id);
    // Looked up by the id of the map found, not by the one passed in, so an unknown id gives index
    // 0 rather than -1.
    CurrentMapIndex = GetMapIndex(_currentMap->id);
}

// The first rule that applies wins: onboarding, world shop, beginner or special map, then the
// draw. At 4 XP the player still gets the first map, at 5 a random one.
const MapManager::Map& MapManager::ChooseNextMap() const {
    const FeatureConfiguration& features = FeatureManager::Config();
    if (features.OnboardingLevel && ServiceLocator::GetGameCount() == 0) {
        return GetMapWithId(ONBOARDING);
    }
    // Before the XP rule: XP stops growing under the star road, which would put a bought map out of reach.
    if (OptimizationHelper::IsWorldShopEnabled()) {
        return GetSelectedMap();
    }
    if (PlayerData::Instance().xp <= BEGINNER_XP || features.SpecialMapV2) {
        return _maps.front().mapParameters;
    }
    return GetRandomMap();
}

// The mode's scene is requested first and the map's scene is then added to it.
void MapManager::PrepareNextMap() {
    _currentMap = ChooseNextMap();
    SceneLoader::PreLoadScene(GameModeManager::Instance->CurrentMode().gameScene, engine::LoadMode::Single);
    SceneLoader::PreLoadScene(_currentMap->gameScene, engine::LoadMode::Additive);
}

void MapManager::PrepareNextMap(std::string_view mapId) {
    ToReset = true;
    _currentMap = GetMapWithId(mapId);
}

// Stored before the event fires, so a listener that calls GetSelectedMap already gets the new map.
void MapManager::Select(const std::string& id) {
    Preferences::SetString(MAP_SELECTED_PREFIX_KEY, id);
    FoundationEvents::MapSelected.Fire(id);
}

const MapReference* MapManager::ShownMap() const {
    return CurrentMapIndex >= 0 && CurrentMapIndex < std::ssize(_maps) ? &_maps[CurrentMapIndex] : nullptr;
}

// The old map must be hidden before the index changes, because both helpers find their map through
// it. With four maps, a step of 1 from index 3 gives 4 % 4 = 0, and a step of -1 from index 0
// gives 3.
void MapManager::MoveCarousel(int step) {
    const int count = static_cast<int>(_maps.size());
    const int next = CurrentMapIndex + step;
    HideOldMap(step > 0);
    CurrentMapIndex = next < 0 ? count - 1 : next % count;
    ShowNextMap(step > 0);
}

// The move is relative, so a preview caught in the middle of a slide leaves from where it is.
void MapManager::HideOldMap(bool toTheLeft) {
    if (engine::SceneObject* preview = ShownMap() ? ShownMap()->mapObject.Get() : nullptr) {
        Tween::LocalMoveX(*preview, toTheLeft ? -SLIDE_DISTANCE : SLIDE_DISTANCE, SLIDE_SECONDS)
            .Relative()
            .OnComplete(preview, [preview] { preview->SetActive(false); });
    }
}

// The current map changes even if there is no preview to slide. With a rest position of 20 and a
// move to the left, the preview starts at 120 and ends at 20.
void MapManager::ShowNextMap(bool toTheLeft) {
    const MapReference* shown = ShownMap();
    if (!shown) {
        return;
    }
    _currentMap = shown->mapParameters;
    if (engine::SceneObject* preview = shown->mapObject.Get()) {
        const float rest = _currentMap->InitialXPos;
        // It may still be sliding out, and would be switched off on arrival.
        Tween::KillAll(preview);
        preview->SetActive(true);
        Tween::LocalMoveX(*preview, rest, SLIDE_SECONDS)
            .From(rest + (toTheLeft ? SLIDE_DISTANCE : -SLIDE_DISTANCE));
    }
}

} // namespace game
