#pragma once

#include "engine/core/Port.h"

#include <functional>
#include <string>

namespace game {

class HoleBellyPort : public engine::Port<HoleBellyPort> {
public:
    /// Whether the second version of the belly is live.
    virtual bool IsV2Enabled() const { return false; }
    virtual void TrackAdditionalScore(int /*points*/, const std::string& /*mapId*/) {}
    /// True when the belly, open on the home, used the back key.
    virtual bool TakeBackKey() { return false; }
};

class ChestroomPort : public engine::Port<ChestroomPort> {
public:
    /// Whether keys can be won.
    virtual bool IsLive() const { return false; }
    virtual int KeysCount() const { return 0; }
    virtual void CollectKey(bool /*showSideDisplay*/, int /*count*/) {}
    /// Those that still lie on the map.
    virtual void DestroyAllKeys() {}
    /// Whether a match that starts at this game count carries keys.
    virtual bool IsChestroomKeyLevel(int /*gameCount*/) const { return false; }
    /// A match that starts without keys brings the next one with keys closer.
    virtual void UpdateChestroomKeySpawnCounter() {}
    /// The small panel of keys held, at home or after a key in a match.
    virtual void ShowChestroomKeysPanel() {}
    virtual void HideChestroomKeysPanel() {}
    virtual void ShowChestroomPanel(std::function<void()> closed) { closed(); }
    /// Lines the home's keys panel up with a button at this height of the screen, in pixels.
    virtual void SetInSocketYPosition(float /*screenY*/) {}
};

class StickersPort : public engine::Port<StickersPort> {
public:
    /// Whether packs can be won.
    virtual bool IsLive() const { return false; }
    /// The album is there to be looked at, also once every sticker is found.
    virtual bool HasAlbum() const { return false; }
    /// Announces a pack won in a match.
    virtual void ShowPackOverlay() {}
    virtual void AddStickerPack(const std::string& /*source*/) {}
    /// Stickers that the player has yet to find, over all collections.
    virtual int MissingStickers() const { return 0; }
    /// A sticker found that the player has not looked at yet.
    virtual bool HasNewSticker() const { return false; }
    /// The home's stickers button was pressed.
    virtual void OpenCollections() {}
    /// Whether a match that starts at this game count carries a pack.
    virtual bool IsStickersPackLevel(int /*gameCount*/) const { return false; }
    /// A match that starts without a pack brings the next one with a pack closer.
    virtual void UpdateStickerPackSpawnCounter() {}
    /// A pack swallowed on the map with this id: one more ready pack, with its sound and buzz.
    virtual void CollectStickersPack(const std::string& /*mapId*/) {}
};

class WordHuntPort : public engine::Port<WordHuntPort> {
public:
    /// It is showing something that the clock's own screens must not cover.
    virtual bool IsBusy() const { return false; }
};

} // namespace game
