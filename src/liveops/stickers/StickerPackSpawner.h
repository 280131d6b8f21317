#pragma once

#include "engine/scene/Component.h"

namespace game {

class InGameStickerPack;
class Map;

/// Lays one sticker pack on a pack match's map, on one of the places below it chosen at random. A match that
/// is not a pack match brings the next pack closer instead; a map without places changes nothing.
class StickerPackSpawner final : public engine::Component {
public:
    /// On the map's places for sticker packs.
    static void AddTo(Map& map);

    /// The pack laid in this match, if any; empty once it has gone.
    InGameStickerPack* Pack() const { return _pack.Get(); }

private:
    void OnStart() override;

    engine::Routine Spawn();
    void Place();

    engine::Ref<InGameStickerPack> _pack;
};

} // namespace game
