/*
 * Checks when the home's map list shows a variant in place of the ordinary map. HomeList builds a
 * home whose switch pairs "City" with "CityB", then reads the ids back from the map manager, since
 * that is where the finished list ends up.
 */
#include "home/HomeMaps.h"

#include "foundation/boot/ABTestLoader.h"
#include "foundation/modes/MapManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::World;

std::shared_ptr<MapParameters> Map(const char* id) {
    return std::make_shared<MapParameters>(MapParameters{.id = id, .gameScene = id});
}

class HomeMapsVariants : public EngineTest {
protected:
    HomeMapsVariants() { World::Create("maps").Add<MapManager>(MapParametersConfig(list, list)); }

    /// The ids of the home's maps, once a home's list is made.
    std::vector<std::string> HomeList() {
        engine::SceneObject& maps = World::Create("home");
        // The switch goes on before HomeMaps, so the pairs are there when the list is made.
        maps.Add<MapParametersSwitch>(std::vector<MapParametersSwitch::MapParametersPair>{{list[0], cityB}});
        maps.Add<HomeMaps>();
        std::vector<std::string> ids;
        for (const MapReference& map : MapManager::Instance->Maps()) {
            ids.push_back(map.mapParameters->id);
        }
        return ids;
    }

    // Members are set up in this order and before the constructor's body, so the maps and the
    // loader exist when MapManager is added.
    MapList list{Map("City"), Map("Farm")};
    std::shared_ptr<MapParameters> cityB = Map("CityB");
    ConfigItems& configs = World::Create("loader").Add<ABTestLoader>();
};

TEST_F(HomeMapsVariants, AVariantStandsInOnlyUnderTheFirstMissionsWithTheirFixOrTheShop) {
    struct Case {
        int version;
        bool fix;
        bool shop;
        const char* first;
    };
    // Under version 1 either the fix or the shop is enough for the variant; under version 2 both
    // together are not. The last case follows two that used "CityB", so a swap must not stick to
    // later homes.
    const Case cases[] = {
        {1, false, false, "City"},
        {1, true, false, "CityB"},
        {1, false, true, "CityB"},
        {2, true, true, "City"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << c.fix << c.shop);
        configs.rebornMissionsConfig.Version = c.version;
        configs.bugfixConfig.FixMissions = c.fix;
        configs.worldsShopConfig.IsEnabled = c.shop;
        EXPECT_EQ(HomeList(), (std::vector<std::string>{c.first, "Farm"}));
    }
}

} // namespace
} // namespace game
