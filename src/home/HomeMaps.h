#pragma once

#include "foundation/modes/MapParameters.h"

#include <string_view>

namespace game {

/// A map's diorama, which is only built when it is first shown.
class MapPreviewItem : public engine::Component {
public:
    explicit MapPreviewItem(std::string key) : Key(std::move(key)) {}

    /// The map's id.
    const std::string Key;

private:
    void OnCreate() override;
};

/// Pairs every map with its preview, prepares the next match's map and shows it.
class HomeMaps : public engine::Component {
public:
    static inline engine::Ref<HomeMaps> Instance;

    /// Makes this the next map, or the first one for an unknown id. Its scenes are then loaded afresh.
    void SetUpSpecificMap(const std::string& mapId);
    /// The first preview for a map that has none of its own.
    MapPreviewItem& GetMapObjectByKey(std::string_view key) const;
    /// Shows the current map's preview.
    void ApplyMap();

private:
    void Build() override;
    void OnCreate() override;
    void OnStart() override;

    std::vector<MapReference> InitializeMapsList() const;
    void FixedMapsParameters(std::vector<MapReference>& maps) const;

    std::vector<engine::Ref<MapPreviewItem>> _mapPreviewItems;
};

} // namespace game
