/*
 * Loads the sticker catalog on first use and shares it among the three functions. Defaults and
 * Graphics read straight from it, while Sticker makes a texture from a catalog picture when first
 * asked and keeps it by name.
 */
#include "liveops/stickers/StickerContent.h"

#include "engine/core/Static.h"
#include "liveops/stickers/StickerCatalog.h"

#include <map>

namespace game {

using namespace engine;

namespace {

struct Content {
    StickerCatalog catalog;
    /// Made as they are first asked for, by the same names as the pictures.
    std::map<std::string, Texture, std::less<>> stickers;
};

Static<std::optional<Content>> loaded;

Content& Loaded() {
    if (!*loaded) {
        *loaded = Content{StickerCatalog::Load()};
    }
    return **loaded;
}

} // namespace

namespace StickerContent {

StickerCollectionsData Defaults() {
    return Loaded().catalog.defaults;
}

const std::vector<StickerCollectionGraphic>& Graphics() {
    return Loaded().catalog.graphics;
}

Texture Sticker(std::string_view collectionId, std::string_view stickerId) {
    Content& content = Loaded();
    const std::string name = std::string(collectionId) + "_" + std::string(stickerId);
    const auto picture = content.catalog.pictures.find(name);
    // Tested before content.stickers is indexed, since indexing would add an empty entry for an
    // unknown name.
    if (picture == content.catalog.pictures.end()) {
        return {};
    }
    Texture& texture = content.stickers[name];
    // A name new to the map starts with an empty texture, which is filled here once.
    if (!texture) {
        texture = picture->second.ToTexture();
    }
    return texture;
}

} // namespace StickerContent

} // namespace game
