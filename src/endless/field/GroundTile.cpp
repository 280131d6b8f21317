#include "endless/field/GroundTile.h"

#include "engine/render/ModelRenderer.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/render/model/Models.h"
#include "engine/scene/SceneObject.h"

namespace game::endless {

using namespace engine;

namespace {

/// Rings of the pattern, from the middle out, each this wide at scale 1.
constexpr int BANDS = 9;
constexpr float BAND_WIDTH = 8;
constexpr int SIDES = 64;

/// Every other band, as a flat annulus, so that the ground under it shows between.
SharedModel Pattern() {
    MeshBuilder mesh;
    const Color tone = Models::NamedColor("grass*0.9");
    for (int band = 1; band < BANDS; band += 2) {
        const float inner = band * BAND_WIDTH;
        const float outer = inner + BAND_WIDTH;
        for (int side = 0; side < SIDES; ++side) {
            const float a = 2 * PI * side / SIDES;
            const float b = 2 * PI * (side + 1) / SIDES;
            const std::array<Vec2, 4> corners{
                Vec2(std::cos(a), std::sin(a)) * inner, Vec2(std::cos(a), std::sin(a)) * outer,
                Vec2(std::cos(b), std::sin(b)) * outer, Vec2(std::cos(b), std::sin(b)) * inner};
            mesh.AddFloor(corners, 0, tone);
        }
    }
    return mesh.ToModel("GroundTile");
}

} // namespace

void GroundTile::Build() {
    _renderer = Object().Add<ModelRenderer>(Pattern(), Material{.surface = Surface::Ground, .order = ORDER});
}

void GroundTile::SetOpacity(float opacity) {
    _opacity = Clamp01(opacity);
    if (_renderer) {
        _renderer->material.color = WHITE.WithAlpha(_opacity);
    }
}

} // namespace game::endless
