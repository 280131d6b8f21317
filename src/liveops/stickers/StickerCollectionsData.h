#pragma once

#include <string>
#include <vector>

namespace game {

/// The saved collections are these records as JSON, member by member in this order: players' saves hold them,
/// so a member is never renamed or moved.
struct StickerData {
    /// Unique within its collection.
    std::string stickerId;
    /// In English; the screens translate it.
    std::string stickerName;
    bool collected = false;
    /// Collected, and its reveal not yet seen on the collection's page.
    bool isNew = false;
    /// 0 to 3 stars; the rarer, the less often drawn.
    int rarity = 0;
};

struct StickerCollectionData {
    std::string collectionId;
    /// Nine a collection.
    std::vector<StickerData> entries;
    bool locked = false;
    /// The order of the album and of the unlocks.
    int index = 0;
    /// Its coins for completing it have been paid.
    bool isRedeemed = false;
};

struct StickerCollectionsData {
    std::vector<StickerCollectionData> entries;
};

} // namespace game
