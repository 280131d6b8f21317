/*
 * Checks how MapManager chooses the next map from the game count, XP, switches, purchases and the
 * selected id, and how the carousel moves between previews. The fixture registers an empty scene
 * for each map and for the current mode, then builds the manager on a list of four maps. One
 * manager goes through the whole table of cases, so every round sets all its inputs again.
 */
#include "foundation/modes/MapManager.h"

#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/scenes/SceneLoader.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::World;

class MapChoice : public EngineTest {
protected:
    MapChoice() {
        MapList list;
        for (const char* id : {"City", "Mars", "FarmV2", "Onboarding"}) {
            list.push_back(std::make_shared<MapParameters>(MapParameters{.id = id, .gameScene = id}));
            engine::SceneManager::Register({id, [](engine::Scene&) {}});
        }
        const auto& modes = World::Create("modes").Add<GameModeManager>();
        // The scene's name comes from the mode, so GameModeManager has to exist first.
        engine::SceneManager::Register({modes.CurrentMode().gameScene, [](engine::Scene&) {}});
        maps = World::Create("maps").Add<MapManager>(MapParametersConfig(list, list));
    }

    engine::Ref<MapManager> maps;
};

TEST_F(MapChoice, TheFirstRuleThatAppliesChoosesTheNextMap) {
    struct Case {
        int games, xp;
        bool onboarding, shop, specialMap;
        const char* selected;
        const char* expected;
    };
    // The third and fifth rows both select Mars with the shop and the special map on: at 5 games
    // it is taken, at 4 the choice falls back to City. An unknown id such as "Atlantis" also ends
    // at City.
    constexpr Case CASES[] = {
        {0, 0, true, true, false, "Mars", "Onboarding"}, {1, 4, true, true, false, "Mars", "City"},
        {5, 0, false, true, true, "Mars", "Mars"}, // A bought map does not wait for XP.
        {5, 9, false, true, false, "Atlantis", "City"},  {4, 5, false, true, true, "Mars", "City"},
        {9, 5, false, false, false, "Mars", "FarmV2"}, // The only one that is switched on or bought.
    };
    // Left on, City would be a second candidate for the random choice in the last row.
    World::Create("loader").Add<ABTestLoader>().mapsConfig.City = false;
    MapManager::SetMapAsPurchased("FarmV2");
    for (const Case& c : CASES) {
        AnalyticsStorageHelper::SetGameCount(c.games);
        PlayerData::Instance().xp = c.xp;
        FeatureManager::Config().OnboardingLevel.Override(c.onboarding);
        FeatureManager::Config().WorldsShop.Override(c.shop);
        FeatureManager::Config().SpecialMapV2.Override(c.specialMap);
        maps->Select(c.selected);
        maps->PrepareNextMap();
        EXPECT_EQ(maps->CurrentMap().id, c.expected) << "case " << &c - CASES;
        EXPECT_TRUE(SceneLoader::GetOperation(c.expected));
        // City is expected in three rows, so a preload left over from one could satisfy the check
        // in another.
        SceneLoader::DiscardPreloads();
    }
    // The purchase was made as "FarmV2" and counts for "Farm" too.
    EXPECT_TRUE(MapManager::HasMapBeenPurchased("Farm"));
}

TEST_F(MapChoice, WithNoMapAvailableTheRandomOneIsTheFirst) {
    EXPECT_EQ(maps->GetRandomMap()->id, "City");
}

TEST_F(MapChoice, TheCarouselWrapsAndAPreviewThatIsCalledBackStays) {
    // A copy, so the previews reach the manager only through SetMaps.
    auto list = maps->Maps();
    for (MapReference& map : list) {
        map.mapObject = World::Create("preview");
    }
    maps->SetMaps(list);
    maps->SetLastMap("City");

    maps->MovePreviousMap();
    EXPECT_EQ(maps->CurrentMap().id, "Onboarding");
    RunSeconds(0.5);
    // Calls City's preview back half a second after it was sent away. The end of the first move
    // must not hide it or leave it off centre.
    maps->MoveNextMap();
    RunSeconds(2);
    EXPECT_EQ(maps->CurrentMap().id, "City");
    EXPECT_TRUE(list.front().mapObject->IsActive());
    EXPECT_EQ(list.front().mapObject->LocalPosition().x, 0);
    EXPECT_FALSE(list.back().mapObject->IsActive());
}

} // namespace
} // namespace game
