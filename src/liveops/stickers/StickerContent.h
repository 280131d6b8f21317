#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "liveops/stickers/StickerCollectionsData.h"

#include <string_view>
#include <vector>

namespace game {

/// How a collection looks: its colours and its header picture.
struct StickerCollectionGraphic {
    /// Spelled so, as everywhere the collections' looks are listed.
    std::string colelctionId;
    /// In English; the screens translate it.
    std::string title;
    engine::Color color;
    engine::Color barBackgroundMainColor;
    engine::Color barBackgroundSecondaryColor;
    engine::Texture sprite;
    /// Repeated behind the collection's page.
    engine::Texture tile;
};

/// The authored side of the sticker collections (`assets/stickers/`): the collections as a new player has
/// them, their looks, and every sticker's picture, each drawn from the game's own models. A broken file is
/// logged once and gives no collections, so the feature stays out of sight rather than stopping the game.
namespace StickerContent {

/// In the file's order, each with nine stickers, none collected.
StickerCollectionsData Defaults();
/// One per collection, in the same order; the first is the fallback for an unknown collection.
const std::vector<StickerCollectionGraphic>& Graphics();
/// The sticker's picture, named collectionId + "_" + stickerId, with a clear background and its white
/// die-cut edge; empty when there is no such sticker. A sticker not yet found is this picture tinted dark.
/// Made when first drawn; asking again gives the same texture.
engine::Texture Sticker(std::string_view collectionId, std::string_view stickerId);

} // namespace StickerContent

} // namespace game
