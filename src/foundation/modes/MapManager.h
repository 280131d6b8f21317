#pragma once

#include "foundation/modes/MapParameters.h"

#include <string_view>

namespace game {

/// Chooses the next map and preloads it, and remembers what the worlds shop sold and selected.
class MapManager : public engine::Component {
public:
    static constexpr std::string_view MAP_PURCHASED_PREFIX_KEY = "Kavrin.Opt.MapIsPurchased.";
    static constexpr std::string_view MAP_SELECTED_PREFIX_KEY = "Kavrin.Opt.SelectedMap";
    static constexpr std::string_view ONBOARDING = "Onboarding";

    using Map = std::shared_ptr<MapParameters>;

    static inline engine::Ref<MapManager> Instance;

    /// `config` must list at least one map.
    explicit MapManager(MapParametersConfig config);

    static bool HasMapBeenPurchased(std::string_view mapId);
    static void SetMapAsPurchased(std::string_view mapId);

    /// The position of the home preview being shown.
    int CurrentMapIndex = -1;
    /// The preloaded scenes are for another map; the next match start discards them and clears this.
    bool ToReset = false;

    const MapParametersConfig& Config() const { return _config; }
    const std::vector<MapReference>& Maps() const { return _maps; }
    /// Each home hands in the list with its own previews.
    void SetMaps(std::vector<MapReference> maps);

    /// Of the next or running match.
    const MapParameters& CurrentMap() const { return *_currentMap; }
    /// Also takes a map that is not in the list, such as a seasonal one.
    void SetCurrentMap(Map map) { _currentMap = std::move(map); }

    /// The first map for an unknown id.
    const Map& GetMapWithId(std::string_view id) const;
    int GetMapIndex(std::string_view id) const;
    const Map& GetSelectedMap() const;
    /// One of the maps that are switched on or bought.
    const Map& GetRandomMap() const;

    void SetLastMap(std::string_view id);
    /// Chooses the map and preloads the current mode's scene and the map's.
    void PrepareNextMap();
    /// Takes that map, and preloads nothing.
    void PrepareNextMap(std::string_view mapId);
    void PrepareOnboardingMatch() { PrepareNextMap(ONBOARDING); }
    void Select(const std::string& id);

    // The carousel of previews on the home.
    void MoveNextMap() { MoveCarousel(1); }
    void MovePreviousMap() { MoveCarousel(-1); }
    void HideOldMap(bool toTheLeft);
    void ShowNextMap(bool toTheLeft);

private:
    void OnCreate() override;
    const Map& ChooseNextMap() const;
    void MoveCarousel(int step);
    const MapReference* ShownMap() const;

    MapParametersConfig _config;
    std::vector<MapReference> _maps;
    Map _currentMap;
};

} // namespace game
