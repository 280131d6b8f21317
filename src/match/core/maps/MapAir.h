#pragma once

#include "match/core/maps/format/MapPlan.h"

namespace game {

/// Gives the match its map's light, and keeps the map's weather wherever the camera looks.
class MapAir : public engine::Component {
public:
    MapAir(const engine::Atmosphere& atmosphere, Weather weather)
        : _atmosphere(atmosphere), _weather(weather) {}

private:
    void Build() override;
    void OnCreate() override;
    void OnLateUpdate() override;

    engine::Atmosphere _atmosphere;
    Weather _weather;
    engine::Ref<engine::SceneObject> _cloud;
};

} // namespace game
