#pragma once

#include "match/core/maps/format/MapPlan.h"

namespace game {

/// Gives the match its map's light, and hangs the map's weather on the match's camera.
class MapAir : public engine::Component {
public:
    MapAir(const engine::Atmosphere& atmosphere, Weather weather)
        : _atmosphere(atmosphere), _weather(weather) {}

private:
    void Build() override;
    void OnCreate() override;

    engine::Atmosphere _atmosphere;
    Weather _weather;
};

} // namespace game
