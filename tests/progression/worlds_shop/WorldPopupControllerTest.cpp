/*
 * Checks what the worlds shop says about its maps: which are unlocked, which one the balance pays
 * for, and when the shop should open. The answers join three sources: the sorted list with its
 * prices in the configuration, the purchases recorded in MapManager, and the balance in
 * CurrencyV2Controller. Tests that open the shop create a GameStateController before it.
 */
#include "progression/worlds_shop/WorldPopupController.h"

#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::World;
using Shop = WorldPopupController;

class WorldQueries : public EngineTest {
protected:
    // The config member is built before this body runs, so the loader exists before the maps.
    // MapManager gets only four of the ten maps in the shop's list.
    WorldQueries() {
        MapList list;
        for (const char* id : {"City", "Jurassic", "Pirates", "Mars"}) {
            list.push_back(std::make_shared<MapParameters>(MapParameters{.id = id, .gameScene = id}));
        }
        World::Create("maps").Add<MapManager>(MapParametersConfig(list, list));
    }

    WorldsShopConfig& config = World::Create("loader").Add<ABTestLoader>().worldsShopConfig;
};

TEST_F(WorldQueries, TheFirstPurchasableMapIsTheFirstLockedOneThatTheBalancePaysFor) {
    struct Case {
        int gems;
        std::vector<const char*> bought;
        // An index in the shop's list, where City is 0. It is -1 when no locked map is affordable,
        // as with 49 gems, and also when none is locked, as with 9999.
        int expected;
    };
    // Each case keeps what the ones before it bought.
    const Case cases[] = {
        {50, {}, 1},           // the starting gems buy Jurassic
        {49, {}, -1},          // one short
        {50, {"Jurassic"}, 2}, // a bought map is passed over
        {500, {"Jurassic", "Pirates", "Scifi", "Mall", "Western", "Office"}, 7},
        {9999, {"Jurassic", "Pirates", "Scifi", "Mall", "Western", "Office", "Mars", "Farm", "Winter"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        CurrencyV2Controller::SetGems(c.gems);
        for (const char* id : c.bought) {
            MapManager::SetMapAsPurchased(id);
        }
        EXPECT_EQ(Shop::IndexOfFirstPurchasableMap(), c.expected);
    }
}

TEST_F(WorldQueries, AFreeMapIsUnlockedAndAnUnlistedOneCostsAHundredGems) {
    EXPECT_TRUE(Shop::IsMapUnlocked("City"));
    EXPECT_FALSE(Shop::IsMapUnlocked("Jurassic"));
    // Atlantis is neither listed nor bought, so it counts as locked; a purchase recorded under its
    // id is enough to unlock it.
    EXPECT_FALSE(Shop::IsMapUnlocked("Atlantis"));
    MapManager::SetMapAsPurchased("Atlantis");
    EXPECT_TRUE(Shop::IsMapUnlocked("Atlantis"));
    EXPECT_EQ(Shop::GetFirstLockedWorld(), "Jurassic");
    MapManager::SetMapAsPurchased("Jurassic");
    EXPECT_EQ(Shop::GetFirstLockedWorld(), "Pirates");
}

TEST_F(WorldQueries, TheCurrencyOfTheConfigurationPaysAndNoLockedMapLeavesNone) {
    // The two lists are parallel: Mars, at index 1, costs 70, so 69 coins fall one short and 70
    // are enough.
    config.SortedWorldsList = {"City", "Mars"};
    config.SortedWorldsCost = {0, 70};
    config.Currency = "Coins";
    CurrencyV2Controller::SetCoins(69);
    EXPECT_EQ(Shop::IndexOfFirstPurchasableMap(), -1);
    CurrencyV2Controller::SetCoins(70);
    EXPECT_EQ(Shop::IndexOfFirstPurchasableMap(), 1);
    MapManager::SetMapAsPurchased("Mars");
    EXPECT_EQ(Shop::GetFirstLockedWorld(), std::nullopt);
}

TEST_F(WorldQueries, RandomWorldsComeOnlyFromTheirSetAndReachAllOfIt) {
    MapManager::SetMapAsPurchased("Pirates");
    std::set<std::string> unlocked;
    std::set<std::string> any;
    // If all ten worlds are equally likely, 200 draws miss one of them with a chance of about 10 ×
    // 0.9^200, or 7 in a billion.
    for (int i = 0; i < 200; ++i) {
        unlocked.insert(Shop::GetRandomUnlockedWorld());
        any.insert(Shop::GetRandomWorld());
    }
    EXPECT_EQ(unlocked, (std::set<std::string>{"City", "Pirates"}));
    EXPECT_EQ(any.size(), 10u);
}

TEST_F(WorldQueries, TheShopNeedsShowingOnceARunAfterTheFirstGemWhenAMapIsAffordable) {
    FeatureManager::Config().MainMenuV2.Override(false);
    World::Create("states").Add<GameStateController>();
    auto& shop = World::Create("shop").Add<WorldPopupController>();
    // The starting 50 gems would buy Jurassic, yet the shop waits for a collected gem; the reward
    // below brings the balance to 51.
    EXPECT_FALSE(shop.NeedToBeShown()) << "no gem collected yet";
    CurrencyV2Controller::AddReward({1, CurrencyType::Gems}, "test");
    EXPECT_TRUE(shop.NeedToBeShown());
    CurrencyV2Controller::SetGems(49);
    EXPECT_FALSE(shop.NeedToBeShown()) << "nothing affordable";
    CurrencyV2Controller::SetGems(50);
    // The balance is back at 50, enough for Jurassic, so the opening alone makes the next answer
    // false.
    shop.Show(0);
    EXPECT_FALSE(shop.NeedToBeShown()) << "opened already";
    EXPECT_EQ(shop.Data().size(), 10u);
    EXPECT_EQ(GameStateController::Instance()->CurrentState(), GameState::WorldsShop);
}

TEST_F(WorldQueries, TheSelectedMapCountsAsTheShopsOwnEvenBeforeItIsBought) {
    World::Create("states").Add<GameStateController>();
    auto& shop = World::Create("shop").Add<WorldPopupController>();
    // Mars is selected without a purchase, so the count below is 2: City, which is free, and Mars.
    MapManager::Instance->SetCurrentMap(std::make_shared<MapParameters>(MapParameters{.id = "Mars"}));
    shop.Show(0);
    RunSeconds(0.5);
    using enum WorldCellData::WorldStatus;
    const std::vector<std::pair<int, WorldCellData::WorldStatus>> expected{
        {0, Unlocked}, {1, Locked}, {7, Selected}};
    for (const auto& [index, status] : expected) {
        EXPECT_EQ(shop.Data()[index].status, status) << shop.Data()[index].id;
    }
    EXPECT_EQ(TextOf("progression/count"), "2/10");
}

} // namespace
} // namespace game
