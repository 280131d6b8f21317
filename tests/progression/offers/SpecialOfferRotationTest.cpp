/*
 * Checks which skin, map and amounts an offer holds for a given counter. Of() takes the lists from
 * either version's settings, and Generate() picks an entry from each list, passing over what the
 * player owns. Ownership comes from PlayerData and MapManager, so tests change it there and then
 * generate again.
 */
#include "progression/offers/SpecialOfferRotation.h"

#include "engine/scene/World.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/modes/MapManager.h"
#include "foundation/profile/PlayerData.h"
#include "match/core/skins/SkinManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::World;

/// The skins and maps that the default rotations name, none of them owned.
class SpecialOfferRotationTest : public EngineTest {
protected:
    SpecialOfferRotationTest() {
        std::vector<SkinParameters> skins;
        for (int index : {0, 14, 20, 21, 25, 26, 27, 28, 31, 32, 34}) {
            skins.push_back({.skinIndex = index, .isDefaultSkin = index == 0});
        }
        World::Create("skins").Add<SkinManager>(std::move(skins));
        MapList maps;
        for (const char* id : {"City", "Mars", "Office", "Winter", "Farm"}) {
            maps.push_back(std::make_shared<MapParameters>(MapParameters{.id = id, .gameScene = id}));
        }
        World::Create("maps").Add<MapManager>(MapParametersConfig(maps, maps));
    }

    ABTestLoader& loader = World::Create("loader").Add<ABTestLoader>();
};

TEST_F(SpecialOfferRotationTest, EachCounterStartsEveryListAtItsOwnPosition) {
    struct Case {
        int counter;
        int skin;
        const char* map;
    };
    // The second version's lists; the third's are the same, with coins and gems of one entry each.
    for (const Case& c : {Case{0, 32, "Mars"}, {3, 34, "Farm"}, {5, 25, "Office"}, {13, 34, "Office"}}) {
        SCOPED_TRACE(c.counter);
        const auto v2 = SpecialOfferRotation::Of(loader.specialOfferV2Config).Generate(c.counter);
        const auto v3 = SpecialOfferRotation::Of(loader.specialOfferV3Config).Generate(c.counter);
        ASSERT_TRUE(v2 && v3);
        EXPECT_EQ(v2->skinId, c.skin);
        EXPECT_EQ(v2->map, c.map);
        EXPECT_EQ(v2->xp, 100);
        EXPECT_EQ(v2->coins, 0);
        EXPECT_EQ(v3->skinId, c.skin);
        EXPECT_EQ(v3->map, c.map);
        EXPECT_EQ(std::tuple(v3->xp, v3->coins, v3->gems), std::tuple(100, 1000, 100));
    }
}

TEST_F(SpecialOfferRotationTest, OwnedSkinsAndBoughtMapsArePassedOver) {
    PlayerData::Instance().SetSkinUnlocked(34);
    PlayerData::Instance().SetSkinUnlocked(14);
    MapManager::SetMapAsPurchased("Farm");
    // Counter 3 would give 34 and Farm. With 34 and 14 owned the search goes on to 25, the skin
    // that counter 5 starts from.
    const auto offer = SpecialOfferRotation::Of(loader.specialOfferV2Config).Generate(3);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->skinId, 25);
    EXPECT_EQ(offer->map, "Mars") << "round to the start of the list";

    for (const char* map : {"Mars", "Office", "Winter"}) {
        MapManager::SetMapAsPurchased(map);
    }
    // A missing map does not cancel the offer: with every listed map bought it is still made, with
    // an empty map name.
    EXPECT_EQ(SpecialOfferRotation::Of(loader.specialOfferV2Config).Generate(3)->map, "");
}

TEST_F(SpecialOfferRotationTest, NothingIsOfferedWithoutACharacterToShowOrXpToGive) {
    SpecialOfferV3Config& config = loader.specialOfferV3Config;
    // One skin is owned and the other unknown to SkinManager, so neither can be shown. An empty
    // list, tested next, ends the same way.
    config.SkinIds = {21, 99};
    PlayerData::Instance().SetSkinUnlocked(21);
    EXPECT_FALSE(SpecialOfferRotation::Of(config).Generate(0)) << "99 is no skin of the game";
    config.SkinIds = {};
    EXPECT_FALSE(SpecialOfferRotation::Of(config).Generate(4));
    config.SkinIds = {26};
    // XP is required, unlike coins, gems and maps: without those the offer below still stands,
    // with 0 or an empty name in their place.
    config.XPs = {};
    EXPECT_FALSE(SpecialOfferRotation::Of(config).Generate(0));
    config.XPs = {50};
    config.Coins = {};
    config.Gems = {};
    config.MapIds = {};
    // A negative counter must still land inside the list; with a single entry it gives that entry.
    const auto offer = SpecialOfferRotation::Of(config).Generate(-1);
    ASSERT_TRUE(offer);
    EXPECT_EQ(std::tuple(offer->skinId, offer->xp, offer->coins, offer->gems, offer->map),
              std::tuple(26, 50, 0, 0, std::string()));
}

} // namespace
} // namespace game
