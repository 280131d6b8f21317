/*
 * Adds one inactive preview per configured map, hands MapManager the maps paired with their
 * previews, and activates the preview of the current map. Build must come before OnCreate, whose
 * lookups search the previews made there. Later a MapSelected signal runs SetUpSpecificMap, which
 * prepares and then applies a map just as OnStart does.
 */
#include "home/HomeMaps.h"

#include "foundation/features/FeatureManager.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/ports/FoundationEvents.h"
#include "match/core/maps/MapCatalog.h"

namespace game {

void MapPreviewItem::OnCreate() {
    MapCatalog::BuildDiorama(Object(), Key);
}

void HomeMaps::Build() {
    for (const auto& map : MapManager::Instance->Config().GetMapParameters()) {
        auto& preview = Object().AddChild<MapPreviewItem>(map->id, map->id);
        preview.Object().SetActive(false);
        _mapPreviewItems.emplace_back(preview);
    }
}

void HomeMaps::OnCreate() {
    Instance = this;
    std::vector<MapReference> maps = InitializeMapsList();
    // The variants work on this list, so they have to run before it is moved into MapManager.
    FixedMapsParameters(maps);
    MapManager::Instance->SetMaps(std::move(maps));
    FoundationEvents::MapSelected.Connect(this, &HomeMaps::SetUpSpecificMap);
}

void HomeMaps::OnStart() {
    if (FeatureManager::Config().RVForSpecialMode) {
        GameModeManager::Instance->SetLastMode(GameModeManager::TIMER);
    }
    MapManager::Instance->PrepareNextMap();
    ApplyMap();
}

std::vector<MapReference> HomeMaps::InitializeMapsList() const {
    std::vector<MapReference> maps;
    for (const auto& map : MapManager::Instance->Config().GetMapParameters()) {
        maps.push_back({map, GetMapObjectByKey(map->id).Object()});
    }
    return maps;
}

void HomeMaps::FixedMapsParameters(std::vector<MapReference>& maps) const {
    const FeatureConfiguration& features = FeatureManager::Config();
    const auto* variants = Object().Get<MapParametersSwitch>();
    if (variants && Configs().rebornMissionsConfig.Version == 1 &&
        (features.FixMissions || features.WorldsShop)) {
        variants->Process(maps);
    }
}

MapPreviewItem& HomeMaps::GetMapObjectByKey(std::string_view key) const {
    const auto found =
        std::ranges::find_if(_mapPreviewItems, [&](const auto& item) { return item->Key == key; });
    // The fallback needs at least one configured map, since front() on an empty vector is
    // undefined.
    return found == _mapPreviewItems.end() ? *_mapPreviewItems.front() : **found;
}

void HomeMaps::ApplyMap() {
    const engine::SceneObject& shown = GetMapObjectByKey(MapManager::Instance->CurrentMap().id).Object();
    for (const auto& [parameters, preview] : MapManager::Instance->Maps()) {
        // Previews are compared by address. Maps that share the fallback preview all get the same
        // answer, so none of them switches it off again for another.
        preview->SetActive(preview == &shown);
        parameters->InitialXPos = preview->LocalPosition().x;
    }
}

void HomeMaps::SetUpSpecificMap(const std::string& mapId) {
    MapManager::Instance->PrepareNextMap(mapId);
    ApplyMap();
}

} // namespace game
