#pragma once

#include "engine/core/Outline.h"
#include "engine/render/ModelPicture.h"
#include "liveops/stickers/StickerContent.h"

#include <map>

namespace game {

/// The sticker collections as `assets/stickers/collections.stickers` writes them (its README says how).
struct StickerCatalog {
    StickerCollectionsData defaults;
    std::vector<StickerCollectionGraphic> graphics;
    /// How each sticker is drawn, by collectionId + "_" + stickerId.
    std::map<std::string, engine::ModelPicture, std::less<>> pictures;

    /// Throws AssetError, naming the line.
    static StickerCatalog Read(const engine::Outline& file);
    /// The game's own file; if it is broken, one error in the log and no collections.
    static StickerCatalog Load();
};

} // namespace game
