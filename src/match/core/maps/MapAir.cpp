/*
 * Sets the match's main light to the map's atmosphere and builds a particle cloud for its weather.
 * Build makes the cloud, if there is weather, from the matching row of LOOKS, and OnCreate then
 * fills in the light, making one first if the scene has none.
 */
#include "match/core/maps/MapAir.h"

#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/World.h"
#include "foundation/components/GameMainCamera.h"
#include "foundation/components/GameMainLight.h"

namespace game {

using namespace engine;

namespace {

struct WeatherLook {
    ParticleShape shape;
    float rate;
    Vec2 size;
    /// Negative falls from above.
    float rise;
    std::array<std::uint32_t, 2> colors;
    bool glows = false;
};

/// In the order of Weather, from Snow on.
constexpr WeatherLook LOOKS[] = {
    {ParticleShape::Disc, 90, {0.1f, 0.2f}, -2.6f, {0xFFFFFF, 0xEEF6FF}},
    {ParticleShape::Glow, 26, {0.16f, 0.34f}, 1.5f, {0xFF8A30, 0xFFC94A}, true},
    {ParticleShape::Square, 12, {0.12f, 0.2f}, -2.3f, {0xFFB43A, 0x9AD84A}},
    {ParticleShape::Disc, 26, {0.06f, 0.13f}, 0.7f, {0xFFE9C4, 0xF2CB9A}},
    {ParticleShape::Star, 20, {0.14f, 0.3f}, 0.8f, {0xFFF3B0, 0xA9E4FF}, true},
};

// The sign of rise picks both the height of the source and the direction of the spread, while its
// size sets the speed. Snow, at -2.6, starts 11 up and moves at 2.08 to 3.12, which over its
// lifetime of 3.5 to 4.5 seconds makes a path of about 7.3 to 14.
void AddWeather(SceneObject& cloud, const WeatherLook& look) {
    SceneObject& source = cloud.CreateChild("Source");
    source.SetLocalPosition({0, look.rise < 0 ? 11 : 0.5f, 0});
    source.Add<ParticleEmitter>(
        ParticleEffect{.rate = look.rate,
                       .radius = {1, 22},
                       .spread = look.rise < 0 ? Vec2(155, 180) : Vec2(0, 50),
                       .speed = Vec2(0.8f, 1.2f) * std::abs(look.rise),
                       .lifetime = {3.5f, 4.5f},
                       .spin = {-120, 120},
                       .shape = look.shape,
                       .size = look.size,
                       .colors = {Color::Hex(look.colors[0]), Color::Hex(look.colors[1])},
                       .additive = look.glows});
}

} // namespace

void MapAir::Build() {
    if (_weather != Weather::None) {
        // The match's camera carries it wherever it looks.
        SceneObject& cloud = Object().CreateChild("Weather");
        // None has no row, hence the shift by one: Snow reads row 0. A new Weather value needs a
        // row at the same place in the table.
        AddWeather(cloud, LOOKS[static_cast<int>(_weather) - 1]);
        cloud.Add<CameraPArticle>();
    }
}

void MapAir::OnCreate() {
    // An existing light is reused and only its settings are overwritten.
    if (!GameMainLight::Instance) {
        World::Create("Light").Add<Environment>().Object().Add<GameMainLight>();
    }
    GameMainLight::Instance->Light() = _atmosphere;
}

} // namespace game
