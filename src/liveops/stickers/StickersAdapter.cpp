/*
 * Passes the port's calls on to the sticker controller and the two sticker screens, keeping no
 * state of its own. The controller is looked up at each call, so one that appears or goes later is
 * noticed; without it, questions answer false or 0 and commands do nothing.
 */
#include "liveops/stickers/StickersAdapter.h"

#include "liveops/stickers/StickerCollectionInGameUI.h"
#include "liveops/stickers/StickerCollectionsController.h"
#include "liveops/stickers/StickerCollectionsPanel.h"

namespace game {
namespace {

StickerCollectionsController* Controller() {
    return StickerCollectionsController::Instance.Get();
}

} // namespace

// Turns false once the collections are completed, whereas HasAlbum stays true, so a finished album
// can still be offered while no more packs are.
bool StickersAdapter::IsLive() const {
    return Controller() && StickerCollectionsController::IsLive() && !Controller()->IsCompleted();
}

bool StickersAdapter::HasAlbum() const {
    return Controller() && StickerCollectionsController::IsLive();
}

void StickersAdapter::ShowPackOverlay() {
    StickerCollectionInGameUI::Announce();
}

void StickersAdapter::AddStickerPack(const std::string& source) {
    if (StickerCollectionsController* controller = Controller()) {
        controller->AddStickerPack(source);
    }
}

int StickersAdapter::MissingStickers() const {
    return Controller() ? Controller()->MissingStickers() : 0;
}

bool StickersAdapter::HasNewSticker() const {
    return Controller() && Controller()->HasNewSticker();
}

// Needs the panel rather than the controller; before the panel exists the call has no effect.
void StickersAdapter::OpenCollections() {
    if (StickerCollectionsPanel::Instance) {
        StickerCollectionsPanel::Instance->Show(0);
    }
}

bool StickersAdapter::IsStickersPackLevel(int gameCount) const {
    return Controller() && Controller()->IsStickersPackLevel(gameCount);
}

void StickersAdapter::UpdateStickerPackSpawnCounter() {
    if (Controller()) {
        StickerCollectionsController::UpdateStickerPackSpawnCounter();
    }
}

void StickersAdapter::CollectStickersPack(const std::string& mapId) {
    if (StickerCollectionsController* controller = Controller()) {
        controller->CollectStickersPack(mapId);
    }
}

} // namespace game
