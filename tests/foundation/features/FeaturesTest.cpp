/*
 * Checks how feature switches and gates follow the loader's items, the stored game count and the
 * player's cohort. AddLoader puts the default items in the world and returns them for editing, and
 * what a test writes there shows at once in FeatureManager::Config(). The gates are probed by
 * raising the game count until they open. The last test builds toggles in a scene and lets
 * ABFeatureManager apply them after the SDK has started.
 */
#include "foundation/features/FeatureManager.h"

#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/ABFeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/ports/SeasonalEventPort.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "support/SdkTest.h"

namespace game {
namespace {

using namespace OptimizationHelper;
using engine::World;

class FeaturesTest : public SdkTest {
protected:
    static ConfigItems& AddLoader() { return World::Create("loader").Add<ABTestLoader>(); }

    // Follows the order of Switches() and puts a space after each name, so the expected text fixes
    // the order as well as the set.
    static std::string SwitchesOn() {
        std::string names;
        for (const auto& [name, feature] : FeatureManager::Config().Switches()) {
            names += feature->IsEnabled() ? fmt::format("{} ", name) : "";
        }
        return names;
    }

    /// The game count at which it opens; -1 when it does not.
    static int OpensAt(const std::function<bool()>& gate) {
        // Tries 0 to 19, so a gate that opens at 20 or later also gives -1. The stored count stays
        // at the last value tried, and the next call starts again from 0.
        for (int games = 0; games < 20; ++games) {
            AnalyticsStorageHelper::SetGameCount(games);
            if (gate()) {
                return games;
            }
        }
        return -1;
    }
};

TEST_F(FeaturesTest, SwitchesAreOffWithoutALoaderAndFollowItsItemsWithOne) {
    EXPECT_EQ(SwitchesOn(), "");
    // Configs() can be read without a loader and has the belly on, although the Belly switch above
    // is off.
    EXPECT_TRUE(Configs().generalConfig.IsBellyEnabled);

    ConfigItems& items = AddLoader();
    EXPECT_EQ(SwitchesOn(),
              "DailyRewards SoundFX GlobalLeaderboard EndOfLevelStats Missions2 Belly SpecialOfferV2 "
              "Chestroom CharactersUnlocking StickerCollections UpgradablePowerups WorldsShop "
              "RVForSpecialMode Store MainMenuV2 BannerInMainMenu HoleBellyNewRequirements StarRoad "
              "RemoveHalftimeButton EndlessMode CityMap ");
    items.mapsConfig.Mars = true;
    for (const auto& [id, active] :
         {std::pair{"City", true}, {"Mars", true}, {"Mall", false}, {"Jurassic", false}}) {
        EXPECT_EQ(FeatureManager::Config().IsMapActive(id), active) << id;
    }
}

TEST_F(FeaturesTest, GatesOpenAtTheirGameCounts) {
    ConfigItems& items = AddLoader();
    // Missions2 still opens at 4 games with this item off.
    items.generalConfig.IsMissions2Enabled = false;
    // AdaptiveBotSize alone is set, so its gate opens at 3 while the one for the bot count gives
    // -1.
    items.adaptiveDifficultyConfig = {.AdaptiveBotSize = true, .FirstTimeAppearance = 3};
    items.rebornMissionsConfig = {.Version = 2, .FirstTimeAppearance = 7};
    items.rebornAIConfig.Version = 1;

    EXPECT_EQ(OpensAt(IsStarRoadEnabled), 2);
    EXPECT_EQ(OpensAt(IsWorldShopEnabled), 5);
    EXPECT_EQ(OpensAt(IsAdaptiveBotSizeEnabled), 3);
    EXPECT_EQ(OpensAt(IsAdaptiveBotCountEnabled), -1);
    EXPECT_EQ(OpensAt([] { return FeatureManager::Config().CurrencyV2.IsEnabled(); }), 6);
    EXPECT_EQ(OpensAt([] { return FeatureManager::Config().Missions2.IsEnabled(); }), 4);
    EXPECT_EQ(OpensAt([&] { return items.rebornMissionsConfig.IsEnable(); }), 7);
    EXPECT_EQ(OpensAt([&] { return items.rebornAIConfig.IsEnable(); }), -1);
}

TEST_F(FeaturesTest, TheSeasonalMapClosesTheLeaderboardOnlyWhileTheEventIsOn) {
    struct Playing : SeasonalEventPort {
        bool IsPlayingSeasonalEventMap() const override { return true; }
    };
    ConfigItems& items = AddLoader();
    // The port reports a seasonal map from here on, yet the leaderboard closes only once the
    // event's own item is on as well.
    SeasonalEventPort::Connect<Playing>();
    EXPECT_TRUE(IsGlobalLeaderboardEnabled());
    items.seasonalEventChristmasConfig.isEnabled = true;
    EXPECT_FALSE(IsGlobalLeaderboardEnabled());
}

TEST_F(FeaturesTest, RoundOffSendsHalvesToTheEvenMultiple) {
    // 25 / 10 is 2.5 and goes to 2, giving 20, while 35 / 10 is 3.5 and goes to 4, giving 40. A
    // step of 0 gives 0.
    const std::array<int, 3> cases[] = {{12, 5, 10},  {13, 5, 15},    {25, 10, 20},
                                        {35, 10, 40}, {-25, 10, -20}, {7, 0, 0}};
    for (const auto& [value, step, rounded] : cases) {
        EXPECT_EQ(RoundOff(value, step), rounded) << value;
    }
}

// Adds its object's name to a shared string when it is applied, so the string records which
// toggles ran and in what order. It holds a reference, so the string must be there whenever
// OnApplyTesting runs.
class NotedToggle : public AbstractFeature {
public:
    NotedToggle(std::string& notes, State initialState, const char* group)
        : AbstractFeature(initialState, group), _notes(notes) {}

private:
    void OnApplyTesting() override { _notes += Object().Name(); }

    std::string& _notes;
};

TEST_F(FeaturesTest, SceneTogglesApplyValidatedFirstAndThenThoseOfThePlayersCohort) {
    using enum AbstractFeature::State;
    // At 100 percent the player lands in "mine" whatever the draw.
    LaunchSdk(R"({"cohorts": [{"name": "mine", "percent": 100}]})");
    RunFrames();
    std::string applied;
    engine::SceneObject& root = World::Create("toggles").Add<ABFeatureManager>().Object();
    // The tested toggle is added first but applied second. The foreign one is skipped for its
    // group, the validated one runs in spite of its group, and the inactive one does not run.
    root.AddChild<NotedToggle>("tested ", applied, Testing, "mine");
    root.AddChild<NotedToggle>("foreign ", applied, Testing, "other");
    root.AddChild<NotedToggle>("validated ", applied, Validated, "other");
    root.AddChild<NotedToggle>("inactive ", applied, Validated, "mine").Object().SetActive(false);
    RunFrames(2);
    EXPECT_EQ(applied, "validated tested ");
}

} // namespace
} // namespace game
