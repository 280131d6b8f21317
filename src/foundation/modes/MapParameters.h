#pragma once

#include "engine/render/paint/Sprite.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace game {

/// What the screens know of a map without loading it.
struct MapParameters {
    std::string id;
    /// A phrase key.
    std::string mapName;
    std::string gameScene;
    engine::Sprite loadingSprite;
    engine::Sprite shopPreview;
    /// Names of the models that tumble in the two versions of the belly.
    std::vector<std::string> bellyFallObjects;
    std::vector<std::string> holeBellyV2Objects;
    /// Where its preview rests on the home, in local x; the home writes it.
    float InitialXPos = 0;
};

using MapList = std::vector<std::shared_ptr<MapParameters>>;

/// The maps in their order, for each version of the missions.
class MapParametersConfig {
public:
    MapParametersConfig(MapList mapsV1, MapList mapsV2)
        : _mapsV1(std::move(mapsV1)), _mapsV2(std::move(mapsV2)) {}

    const MapList& GetMapParameters() const;

private:
    MapList _mapsV1;
    MapList _mapsV2;
};

/// A map and its preview on the home, which is empty while no home is loaded.
struct MapReference {
    std::shared_ptr<MapParameters> mapParameters;
    engine::Ref<engine::SceneObject> mapObject;
};

/// Swaps maps for their variants.
class MapParametersSwitch : public engine::Component {
public:
    struct MapParametersPair {
        std::shared_ptr<MapParameters> A;
        std::shared_ptr<MapParameters> B;
    };

    explicit MapParametersSwitch(std::vector<MapParametersPair> pairs) : _parametersPairs(std::move(pairs)) {}

    void Process(std::vector<MapReference>& maps) const;

private:
    std::vector<MapParametersPair> _parametersPairs;
};

} // namespace game
