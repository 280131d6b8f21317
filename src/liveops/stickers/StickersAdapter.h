#pragma once

#include "match/core/ports/LiveOpsPorts.h"

namespace game {

/// What a match, the half-time reel and the daily missions ask of the sticker collections. Without the
/// collections' service (the switch off, or no home made yet) packs cannot be won.
class StickersAdapter : public StickersPort {
public:
    bool IsLive() const override;
    bool HasAlbum() const override;
    void ShowPackOverlay() override;
    void AddStickerPack(const std::string& source) override;
    int MissingStickers() const override;
    bool HasNewSticker() const override;
    void OpenCollections() override;
    bool IsStickersPackLevel(int gameCount) const override;
    void UpdateStickerPackSpawnCounter() override;
    void CollectStickersPack(const std::string& mapId) override;
};

} // namespace game
