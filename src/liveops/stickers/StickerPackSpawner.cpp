/*
 * Puts at most one sticker pack on a map each time it starts. The spawner sits on the map's
 * sticker markers, whose children are the possible places, and its routine waits for the match to
 * be ready before it decides.
 */
#include "liveops/stickers/StickerPackSpawner.h"

#include "engine/core/Random.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/services/ServiceLocator.h"
#include "liveops/stickers/InGameStickerPack.h"
#include "match/core/maps/Map.h"
#include "match/core/ports/LiveOpsPorts.h"

namespace game {

using namespace engine;

void StickerPackSpawner::AddTo(Map& map) {
    map.Markers(MarkerSet::Stickers).Add<StickerPackSpawner>();
}

void StickerPackSpawner::OnStart() {
    StartRoutine(Spawn());
}

Routine StickerPackSpawner::Spawn() {
    // The player's hole comes after the match has counted this game and turned the map.
    co_await Until(&InGameStickerPack::CanBeInitialized);
    StickersPort& stickers = StickersPort::Get();
    if (!FeatureManager::Config().StickerCollections || !stickers.IsLive()) {
        co_return;
    }
    if (!stickers.IsStickersPackLevel(ServiceLocator::GetGameCount())) {
        // Only a game without a pack is counted; a pack's game on a map without places leaves the
        // counter alone.
        stickers.UpdateStickerPackSpawnCounter();
    } else if (!Object().Children().empty()) {
        Place();
    }
}

void StickerPackSpawner::Place() {
    const std::vector<SceneObject*> places = Object().Children();
    // Needs at least one place, which Spawn has checked.
    SceneObject& place = *places[Random::Range(0, static_cast<int>(places.size()))];
    InGameStickerPack& pack = place.AddChild<InGameStickerPack>("Sticker Pack");
    // Clears the turn that the pack would take from its marker and the map.
    pack.Object().SetRotation(NO_ROTATION);
    _pack = pack;
}

} // namespace game
