/*
 * Checks the sticker album from the packs a player earns to the stickers drawn from them and the
 * collections they unlock. A pack is first counted as ready, GetNextSticker then picks a sticker,
 * and OpenPack gives that pick and uses the pack up. The album and counters are kept in the
 * preferences, so the tests write a save, call Make to load it, and use Reboot to start again from
 * what was stored. Two configured versions differ in how they draw and when they unlock.
 */
#include "liveops/stickers/StickerFixture.h"

#include "engine/core/Log.h"

#include <memory>

namespace game {
namespace {

using engine::Preferences;
using Controller = StickerCollectionsController;

class StickerCollections : public StickerFixture {};

TEST_F(StickerCollections, ANewPlayerHasTheDefaultsInTheirOrderAndNothingIsWrittenUntilAPackOpens) {
    Controller& controller = Make();
    std::vector<std::string> order;
    for (const StickerCollectionData& collection : controller.Collections()) {
        order.push_back(collection.collectionId);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_FALSE(Preferences::HasKey(Controller::COLLECTIONS_KEY));
    // Four collections of nine stickers make 36, and locked ones are included.
    EXPECT_EQ(controller.MissingStickers(), 36);
    EXPECT_EQ(controller.StickerPacksAvailableCount(), 36);

    controller.AddStickerPack("halftime_spin");
    EXPECT_EQ(OpenOne(controller), "a") << "the first empty open collection";
    const std::string saved = Preferences::GetString(Controller::COLLECTIONS_KEY);
    // Pins the saved text itself, names and order of the fields included, since albums already
    // stored have to stay readable.
    EXPECT_TRUE(saved.starts_with(R"({"entries":[{"collectionId":"a","entries":[{"stickerId":"s1",)"
                                  R"("stickerName":"Sticker 1","collected":)"))
        << saved;
    EXPECT_NE(saved.find(R"("rarity":0}],"locked":false,"index":0,"isRedeemed":false})"), std::string::npos);
    EXPECT_EQ(Controller::ReadyPacks(), 0);
    EXPECT_EQ(missions.stickersCollected, 1);
    EXPECT_TRUE(controller.HasNewSticker());

    Reboot();
    Controller& again = Make();
    EXPECT_EQ(Collected(again, "a"), 1) << "the opened sticker is kept";
    EXPECT_TRUE(again.HasNewSticker());
}

TEST_F(StickerCollections, AnUnreadableAlbumIsLoggedAndTheDefaultsServe) {
    // The counter is shared with the handler by value, because the connection is tied to the
    // fixture and may outlast this function's locals.
    auto told = std::make_shared<int>(0);
    engine::Log::Written.Connect(this, [told](engine::LogLevel level, std::string_view line) {
        *told +=
            level == engine::LogLevel::Warning && line.find("sticker collections") != std::string_view::npos;
    });
    Preferences::SetString(Controller::COLLECTIONS_KEY, "{\"entries\": [tru");
    Controller& controller = Make();
    EXPECT_EQ(*told, 1);
    ASSERT_EQ(controller.Collections().size(), 4u);
    EXPECT_EQ(controller.Collections().front().collectionId, "a");
    EXPECT_EQ(controller.CollectedStickersCount(), 0);
}

TEST_F(StickerCollections, ReadyPacksNeverOutnumberTheStickersLeftToFind) {
    // 9 + 9 + 8 + 7 are 33 of 36, which leaves room for three packs.
    Save({{"a", 9}, {"b", 9}, {"c", 8}, {"d", 7}}, {"c", "d"});
    Controller& controller = Make();
    ASSERT_EQ(controller.StickerPacksAvailableCount(), 3);
    controller.AddStickerPack("halftime_spin");
    controller.CollectStickersPack("City");
    EXPECT_EQ(Controller::ReadyPacks(), 2) << "a reel pack and a swallowed one in the same match";
    // One pack fits beside the two already waiting, so buying three raises the count to three and
    // no further.
    controller.PurchaseStickersPacks(3, "stickers_album");
    EXPECT_EQ(Controller::ReadyPacks(), 3);
    // One call more than there are packs: the count stops at zero instead of going negative.
    for (int i = 0; i < 4; ++i) {
        Controller::SetStickerPackNotReady();
    }
    EXPECT_EQ(Controller::ReadyPacks(), 0);

    // A stored count is brought into range when read, from 0 up to the 36 stickers of the whole
    // album. Adding a pack then applies the tighter limit of the three still missing.
    for (const auto& [stored, read] : {std::pair{-5, 0}, {2147483647, 36}}) {
        engine::Preferences::SetInt(Controller::PACKS_READY_KEY, stored);
        EXPECT_EQ(Controller::ReadyPacks(), read) << "a save holding " << stored;
    }
    controller.AddStickerPack("halftime_spin");
    EXPECT_EQ(Controller::ReadyPacks(), 3) << "no overflow past the largest count";
}

/// The question of each match's start from game 5 on, with every pack swallowed but in the game `missed`.
std::string PackMatches(Controller& controller, int lastGame, int missed = -1) {
    std::string matches;
    for (int game = 5; game <= lastGame; ++game) {
        AnalyticsStorageHelper::SetGameCount(game);
        if (!controller.IsStickersPackLevel(game)) {
            // A match without a pack has to move the countdown on, or the next pack would never
            // come due.
            Controller::UpdateStickerPackSpawnCounter();
            matches += '.';
            continue;
        }
        matches += 'P';
        if (game != missed) {
            controller.CollectStickersPack("City");
        }
    }
    return matches;
}

TEST_F(StickerCollections, PacksComeFromTheSeventhGameEveryOtherMatchUnlessOneIsMissed) {
    Controller& controller = Make();
    // The text starts at game 5, so the packs fall on games 7, 9, 11 and 13.
    EXPECT_EQ(PackMatches(controller, 14), "..P.P.P.P.");
    Preferences::DeleteKey(Controller::MISSING_LEVELS_KEY);
    // The pack missed in game 9 is offered again in game 10, and the usual gap then puts the next
    // one in game 12.
    EXPECT_EQ(PackMatches(controller, 12, 9), "..P.PP.P");
    EXPECT_EQ(Controller::MissingLevels(), 1);

    config.stickerCollectionsConfig.AppearLevelInterval = 0;
    // Game 7 uses up what the earlier interval left over; from game 8 on, an interval of 0 brings
    // a pack in each match.
    EXPECT_EQ(PackMatches(controller, 9), "...PP") << "the countdown left at 1 first runs out";
    FeatureManager::Config().StickerCollections.Override(false);
    EXPECT_FALSE(controller.IsStickersPackLevel(20));
}

TEST_F(StickerCollections, ACompleteAlbumBringsNoMorePacks) {
    Save({{"a", 9}, {"b", 9}, {"c", 9}, {"d", 9}}, {"c", "d"});
    Controller& controller = Make();
    EXPECT_TRUE(controller.IsCompleted());
    EXPECT_FALSE(controller.IsStickersPackLevel(20));
    EXPECT_EQ(controller.MissingStickers(), 0);
}

TEST_F(StickerCollections, LockedCollectionsCountAsMissingAndKeepTheAlbumIncomplete) {
    // The third collection is full but not in the unlocked list, so its nine stickers do not
    // count: 36 - 18 leaves 18 missing.
    Save({{"a", 9}, {"b", 9}, {"c", 9}});
    Controller& controller = Make();
    EXPECT_EQ(controller.CollectedStickersCount(), 18) << "only unlocked collections count";
    EXPECT_EQ(controller.MissingStickers(), 18);
    EXPECT_FALSE(controller.IsCompleted());
}

TEST_F(StickerCollections, TheFirstVersionFillsTheEmptiestCollectionAndUnlocksOnceAtEachStep) {
    // 9 + 5 are 14, one short of the step at 15 where this version unlocks a collection. The
    // unlock happens in the draw itself, so drawing twice before opening must not unlock twice.
    Save({{"a", 9}, {"b", 5}});
    Controller& controller = Make();
    ASSERT_EQ(controller.CollectedStickersCount(), 14);
    EXPECT_EQ(OpenOne(controller), "b");
    ASSERT_EQ(controller.CollectedStickersCount(), 15);

    std::string first;
    std::string second;
    ASSERT_TRUE(controller.GetNextSticker(first));
    ASSERT_TRUE(controller.GetNextSticker(second)) << "the screen may draw again before it opens";
    EXPECT_EQ(first, "c");
    EXPECT_EQ(second, "c") << "a second draw at the same step unlocks nothing more";
    EXPECT_TRUE(controller.GetCollection("d")->locked);
    controller.OpenPack();
    // The third collection now holds one sticker against six in the second, and the first is full
    // and cannot be drawn from.
    EXPECT_EQ(OpenOne(controller), "c") << "the emptiest open collection";
    EXPECT_FALSE(Controller::IsVersion2());
}

TEST_F(StickerCollections, AStepWithNothingToUnlockDrawsAsUsual) {
    // 9 + 4 + 1 + 1 reach the step at 15 with all four already open. The missing unlock is logged,
    // and the draw still goes to one of the two collections holding a single sticker.
    Save({{"a", 9}, {"b", 4}, {"c", 1}, {"d", 1}}, {"c", "d"});
    Controller& controller = Make();
    ASSERT_EQ(controller.CollectedStickersCount(), 15);
    EXPECT_EQ(OpenOne(controller), "c") << "the fewest found, the first of a tie";
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"No new Collection to unlock!"});
}

TEST_F(StickerCollections, WithEveryOpenCollectionFullAndNoStepThePackWaits) {
    Save({{"a", 9}, {"b", 9}});
    Controller& controller = Make();
    controller.AddStickerPack("halftime_spin");
    EXPECT_FALSE(controller.CanDrawSticker());
    std::string collectionId = "x";
    // A failed draw also clears the id passed in, so the caller cannot go on with an old one. The
    // pack stays ready for when a collection opens.
    EXPECT_EQ(controller.GetNextSticker(collectionId), nullptr);
    EXPECT_EQ(collectionId, "");
    controller.OpenPack();
    EXPECT_EQ(TakeErrors().size(), 1u) << "nothing drawn, nothing to give";
    EXPECT_EQ(Controller::ReadyPacks(), 1);
}

TEST_F(StickerCollections, RarityWeighsTheDrawAndOnlyUnweightedStickersLeftAreDrawnEvenly) {
    Save({{"a", 9}, {"b", 0}});
    Controller& controller = Make();
    std::map<std::string, int> drawn;
    // Drawing alone changes nothing in the album, so all 3000 draws are made under the same
    // conditions, and only the second collection has stickers left.
    for (int i = 0; i < 3000; ++i) {
        std::string collectionId;
        ++drawn[controller.GetNextSticker(collectionId)->stickerId];
    }
    EXPECT_EQ(drawn.count("s6"), 0u) << "rarity 5 has no weight while others are left";
    // Weights 5, 4, 3, 2, 1 over 24 entries in all: s1 and s7 both have rarity 0.
    EXPECT_NEAR(drawn["s1"] / 3000.0, 5.0 / 24, 0.03);
    EXPECT_NEAR(drawn["s5"] / 3000.0, 1.0 / 24, 0.02);

    Reboot();
    // Only s6 is missing from the open collections. Its weight is zero, so a purely weighted draw
    // would have nothing to choose, and the even draw has to step in.
    Save({{"a", 9}, {"b", 9}}, {}, {"b/s6"});
    Controller& onlyRare = Make();
    std::string collectionId;
    const StickerData* last = onlyRare.GetNextSticker(collectionId);
    ASSERT_NE(last, nullptr) << "the pack does not stick";
    EXPECT_EQ(last->stickerId, "s6");
}

TEST_F(StickerCollections, TheSecondVersionDrawsEvenlyAndAFullCollectionUnlocksTheNext) {
    config.stickerCollectionsConfig.version = 2;
    // The total here goes from 17 to 18, so the unlock comes from the full collection and not from
    // a step in the count.
    Save({{"a", 9}, {"b", 8}});
    Controller& controller = Make();
    EXPECT_EQ(OpenOne(controller), "b");
    EXPECT_FALSE(controller.GetCollection("c")->locked) << "at once, as the ninth is opened";
    EXPECT_TRUE(controller.GetCollection("d")->locked);
    EXPECT_TRUE(controller.IsCollectionCompleted("b"));
    // Being complete and being redeemed are separate marks; the second is set only by asking for
    // it.
    EXPECT_FALSE(controller.IsCollectionRedeemed("b"));
    controller.RedeemCollection("b");
    EXPECT_TRUE(controller.IsCollectionRedeemed("b"));

    std::map<std::string, int> drawn;
    // Only the newly opened collection has stickers missing, so 900 draws over its nine give about
    // 100 each.
    for (int i = 0; i < 900; ++i) {
        std::string collectionId;
        ++drawn[controller.GetNextSticker(collectionId)->stickerId];
    }
    EXPECT_EQ(drawn.size(), 9u);
    EXPECT_NEAR(drawn["s6"], 100, 35) << "rarity plays no part";
}

TEST_F(StickerCollections, ASeenRevealClearsTheNewMarkAndTheCheatLeavesTwoToFind) {
    Controller& controller = Make();
    controller.AddStickerPack("video");
    std::string collectionId;
    // The draw comes before OpenPack, which gives the sticker picked here; its two ids are then
    // needed to mark the reveal as seen.
    const std::string stickerId = controller.GetNextSticker(collectionId)->stickerId;
    controller.OpenPack();
    ASSERT_TRUE(controller.GetCollectionsStatus().front().second.hasNewSticker);
    controller.NewStickerAnimationSeen(collectionId, stickerId);
    EXPECT_FALSE(controller.HasNewSticker());

    controller.DebugUnlockAllStickersExceptTwo();
    EXPECT_EQ(controller.MissingStickers(), 2);
    EXPECT_FALSE(controller.GetCollection("d")->entries[7].collected);
    EXPECT_FALSE(controller.HasNewSticker()) << "the cheat leaves the new marks alone";
    EXPECT_NE(Preferences::GetString(Controller::COLLECTIONS_KEY).find(R"("collectionId":"d")"),
              std::string::npos);
}

TEST_F(StickerCollections, LooksFallBackToTheFirstAndTheSwitchOffLeavesNoService) {
    Controller& controller = Make();
    EXPECT_EQ(controller.GetGraphic("c").title, "Gamma");
    EXPECT_EQ(controller.GetCollectionColor("b"), RED);
    EXPECT_EQ(controller.GetCollection("zz"), nullptr);
    EXPECT_EQ(Controller::Instance.Get(), &controller);

    // Started with the switch off, the service does not register itself even when the object is
    // made, so users have to test Instance before calling it.
    Reboot(false);
    Make();
    EXPECT_FALSE(Controller::Instance);
}

} // namespace
} // namespace game
