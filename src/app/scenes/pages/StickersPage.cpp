/*
 * Builds the sticker album, the page of one collection and the pack opening over the home, all
 * behind one feature switch. The controller is shared between homes through its static instance,
 * while the panels are added anew for each home. The pack opening is wired last, because it needs
 * to be told which widgets stickers can fly to.
 */
#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "foundation/features/FeatureManager.h"
#include "home/chest_room/StickersHomeButtonController.h"
#include "home/footer/FooterController.h"
#include "liveops/stickers/StickerCollectionPanel.h"
#include "liveops/stickers/StickerCollectionsController.h"
#include "liveops/stickers/StickerCollectionsHomeButtons.h"
#include "liveops/stickers/StickerCollectionsPanel.h"
#include "liveops/stickers/StickerContent.h"
#include "liveops/stickers/StickersPackOpeningPanel.h"

namespace game {

namespace {

/// Made with the first home and kept for the whole run; later homes find it there.
void AddController(HomePlaces& places) {
    // Without this check, each return to the home would add another controller beside the one
    // already kept.
    if (StickerCollectionsController::Instance) {
        return;
    }
    places.root.AddChild<StickerCollectionsController>("StickerCollectionsController",
                                                       StickerCollectionsContent{StickerContent::Defaults(),
                                                                                 StickerContent::Graphics(),
                                                                                 &StickerContent::Sticker});
}

engine::Ref<engine::ui::Widget> AddClassicButton(HomePlaces& places) {
    if (places.sideLeft) {
        return &places.sideLeft->Object().AddChild<StickerCollectionsHomeButtons>("stickersHome");
    }
    // With no left column the button goes straight on the canvas, 10 units in from the left edge.
    return &places.canvas.AddChild<StickerCollectionsHomeButtons>("stickersHome")
                .At(engine::ui::LEFT, {10, 0});
}

} // namespace

void AddStickers(HomePlaces& places) {
    // Switched off, the feature adds nothing at all, not even the controller.
    if (!FeatureManager::Config().StickerCollections) {
        return;
    }
    AddController(places);
    auto& album = places.root.AddChild<StickerCollectionsPanel>("stickerAlbum");
    album.SetCollectionPanel(&places.root.AddChild<StickerCollectionPanel>("stickerCollection"));
    auto& opening = places.root.AddChild<StickersPackOpeningPanel>("stickerPackOpening");
    engine::Ref<engine::ui::Widget> target;
    if (places.footer) {
        target = &places.footer->Button(FooterButtonType::Stickers);
    } else {
        target = AddClassicButton(places);
    }
    // With the daily missions on the tab, the stickers button beside the home stands in for it.
    opening.SetFlightTargets(target, [canvas = engine::Ref<engine::SceneObject>(&places.canvas)] {
        // Searched for when asked, since the chest room that brings this button is added after the
        // stickers and it does not exist yet. The canvas is held by a Ref and tested first, as the
        // home may have gone by then; in that case, or with no such button, the result is an empty
        // Ref.
        StickersHomeButtonController* button =
            canvas ? canvas->GetInChildren<StickersHomeButtonController>(engine::Search::All) : nullptr;
        return engine::Ref<engine::ui::Widget>(button);
    });
}

} // namespace game
