#pragma once

#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/model/Model.h"

namespace engine {

/// A still life of models, fitted into a texture: an icon, the picture of a map.
struct ModelPicture {
    /// A sticker's white edge around the models' outline, and its soft shadow; lengths in pixels.
    struct DieCut {
        float edge = 0;
        Color edgeColor = WHITE;
        /// How far the shadow falls below the edge, and how far it spreads.
        float shadowDrop = 0;
        float shadowSpread = 0;
        Color shadowColor = Color::Hex(0x1B2347).WithAlpha(0.35f);
    };

    struct Item {
        SharedModel model;
        Material material;
        Mat4 pose{1};
    };

    std::vector<Item> items;
    IVec2 size{256, 256};
    /// The camera's heading, and how far it looks down. At a yaw of 180 it faces the models' fronts.
    float yaw = 148;
    float pitch = 35;
    /// At 1 the models just fit; more crops them.
    float zoom = 0.94f;
    /// Above 0, an opening of this radius lies at the origin.
    float openingRadius = 0;
    /// The level of detail; without one, whatever suits the size.
    std::optional<int> detail;
    /// One that is opaque takes shadows, like a floor.
    Color background = CLEAR;
    /// Its sun turns with the camera, and its fog is not used.
    Atmosphere atmosphere;
    /// With an edge, the models shrink to leave room for it inside the picture. It needs a clear background.
    DieCut dieCut;

    /// Costs nothing until the texture is first shown.
    Texture ToTexture() const;
    /// At once; it needs GL. For a picture whose items are themselves made on demand.
    void PaintInto(const Texture& target) const;
    /// An icon of one model of the library. Asking again gives the same texture. Throws AssetError.
    static Texture Of(std::string_view modelName, int pixels = 256);
};

} // namespace engine
