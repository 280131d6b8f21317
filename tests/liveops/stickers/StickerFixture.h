/*
 * Gives the sticker tests a small world: four made-up collections, a fake missions port, a config
 * loader and a game state. A test that needs an album writes it with Save and only then calls
 * Make, so that the JSON is stored before the controller exists. Content supplies the defaults and
 * looks that the controller is made with. Reboot restarts on the same saves, after which a test
 * has to make its controller again.
 */
#pragma once

#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Record.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/state/GameStateController.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "liveops/stickers/StickerCollectionsController.h"
#include "match/core/ports/DailyMissionsPort.h"
#include "support/CanvasTest.h"

#include <map>

namespace game {

class FakeMissions final : public DailyMissionsPort {
public:
    int stickersCollected = 0;

    void MissionEventTriggered(DailyMissionKey key, int amount, const Requirements&) override {
        // Amounts under other mission keys add 0, so the total holds collected stickers alone.
        stickersCollected += key == DailyMissionKey::CollectStickers ? amount : 0;
    }
};

/// Four small collections, listed out of their order: two open and two locked. Collection "b" holds every
/// rarity, and a sticker of rarity 5 that the draw by rarity leaves out.
class StickerFixture : public CanvasTest {
protected:
    // The members at the end of the class are initialized before this body runs, so the loader
    // already exists when SwitchOn asks for its instance.
    StickerFixture() { SwitchOn(); }

    void SwitchOn() {
        ABTestLoader::Instance()->Object().SetActive(false);
        FeatureManager::Config().StickerCollections.Override(true);
        AnalyticsStorageHelper::SetGameCount(10);
    }

    /// Quits and starts the game again on the same saves, with its switch as `on` says.
    void Reboot(bool on = true) {
        Restart();
        engine::World::Create("loader").Add<ABTestLoader>();
        engine::World::Create("states").Add<GameStateController>();
        SwitchOn();
        // SwitchOn has just forced the feature on, so this override must come last for `on` =
        // false to hold.
        FeatureManager::Config().StickerCollections.Override(on);
    }

    static StickerCollectionData Collection(std::string id, int index, bool locked,
                                            std::vector<int> rarities = std::vector<int>(9, 0)) {
        StickerCollectionData collection{.collectionId = std::move(id), .locked = locked, .index = index};
        for (std::size_t i = 0; i < rarities.size(); ++i) {
            collection.entries.push_back({.stickerId = fmt::format("s{}", i + 1),
                                          .stickerName = fmt::format("Sticker {}", i + 1),
                                          .rarity = rarities[i]});
        }
        return collection;
    }

    static constexpr engine::Color RED = engine::Color::Hex(0xF4434F);
    static constexpr engine::Color BLUE = engine::Color::Hex(0x2497F5);

    static StickerCollectionsContent Content() {
        // The list starts with "b" although its index is 1, so code that goes by list position
        // instead of `index` gives a different order. In "b", s5 has rarity 4 and s6 has rarity 5.
        // Only "a" and "c" get a look below.
        StickerCollectionsData defaults{{Collection("b", 1, false, {0, 1, 2, 3, 4, 5, 0, 1, 2}),
                                         Collection("a", 0, false), Collection("c", 2, true),
                                         Collection("d", 3, true)}};
        std::vector<StickerCollectionGraphic> looks{{.colelctionId = "a", .title = "Alpha", .color = RED},
                                                    {.colelctionId = "c", .title = "Gamma", .color = BLUE}};
        return {std::move(defaults), std::move(looks), nullptr};
    }

    /// The album as saved, with the first `collected` stickers of each listed collection found.
    /// `leftOut` names stickers, "b/s6", that stay missing all the same.
    static void Save(const std::map<std::string, int>& collected,
                     const std::vector<std::string>& unlocked = {},
                     const std::vector<std::string>& leftOut = {}) {
        StickerCollectionsData data = Content().defaults;
        // The album is saved in index order, a to d, unlike the list in Content.
        std::ranges::stable_sort(data.entries, {}, &StickerCollectionData::index);
        for (StickerCollectionData& collection : data.entries) {
            const auto found = collected.find(collection.collectionId);
            // A collection that is not listed keeps all its stickers missing. Entries are indexed
            // directly, so a count must not exceed nine. With {"b", 9} and "b/s5" left out, eight
            // are marked and only s5 stays missing.
            for (int i = 0; found != collected.end() && i < found->second; ++i) {
                const std::string name = collection.collectionId + "/" + collection.entries[i].stickerId;
                collection.entries[i].collected = std::ranges::find(leftOut, name) == leftOut.end();
            }
            if (std::ranges::find(unlocked, collection.collectionId) != unlocked.end()) {
                collection.locked = false;
            }
        }
        engine::Preferences::SetString(StickerCollectionsController::COLLECTIONS_KEY, engine::ToJson(data));
    }

    StickerCollectionsController& Make() {
        return engine::World::Create("stickers").Add<StickerCollectionsController>(Content());
    }

    /// Draws and opens one pack; the collection it came from, or "" when nothing could be drawn.
    static std::string OpenOne(StickerCollectionsController& controller) {
        std::string collectionId;
        // The draw fills in the collection's id and comes before the opening; when it yields
        // nothing, the pack is left unopened and the id empty.
        if (controller.GetNextSticker(collectionId)) {
            controller.OpenPack();
        }
        return collectionId;
    }

    static int Collected(const StickerCollectionsController& controller, std::string_view id) {
        // The id must name a collection the controller has, since the result is dereferenced
        // directly.
        const StickerCollectionData* collection = controller.GetCollection(id);
        return static_cast<int>(std::ranges::count_if(collection->entries, &StickerData::collected));
    }

    ConfigItems& config = engine::World::Create("loader").Add<ABTestLoader>();
    GameStateController& states = engine::World::Create("states").Add<GameStateController>();
    FakeMissions& missions = DailyMissionsPort::Connect<FakeMissions>();
};

} // namespace game
