/*
 * Drives the debug panel with pointer input and simulated seconds, and checks that its switches
 * reach FeatureManager::Config(). Boot adds a loader to the world and then the panel, which starts
 * hidden.
 */
#include "foundation/features/debug/FeaturesDebugPanelView.h"

#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Input;

class FeaturesDebugPanelViewTest : public EngineTest {
protected:
    static FeaturesDebugPanelView& Boot() {
        engine::World::Create("loader").Add<ABTestLoader>().StopAllRoutines();
        return engine::World::Create("features").Add<FeaturesDebugPanelView>();
    }
};

TEST_F(FeaturesDebugPanelViewTest, OnlyAnUnbrokenHoldInTheCornerOpensIt) {
    constexpr engine::Vec2 corner{500, 900};
    Boot();
    Input::Get().PressPointer(corner);
    // The first 1.9 seconds are too short and the release discards them. The second press starts
    // outside the corner, and its first second does not count either; the panel opens between 1.9
    // and 2.1 seconds of holding in the corner itself.
    RunSeconds(1.9);
    Input::Get().ReleasePointer();
    Input::Get().PressPointer({500, 700});
    RunSeconds(1);
    Input::Get().MovePointer(corner);
    RunSeconds(1.9);
    EXPECT_FALSE(IsShown("close"));
    RunSeconds(0.2);
    EXPECT_TRUE(IsShown("close"));
    Input::Get().ReleasePointer();
    RunSeconds(3);
    Tap("close");
    EXPECT_FALSE(IsShown("close"));
}

TEST_F(FeaturesDebugPanelViewTest, ItPinsEverySwitchAndAFlipOutlivesTheRun) {
    engine::Preferences::SetInt("UnlockAllSkins_Enabled", 1);
    Boot().ShowPanel();
    // Changed after the panel was shown, the loader's item no longer moves the Store switch.
    ABTestLoader::Instance()->storeConfig.IsEnabled = false;
    EXPECT_TRUE(FeatureManager::Config().Store);
    EXPECT_TRUE(FeatureManager::Config().UnlockAllSkins);
    Tap("SoundFX");
    EXPECT_FALSE(FeatureManager::Config().SoundFX);

    Restart();
    // The panel is not shown this time, so the flip comes from storage.
    Boot();
    EXPECT_FALSE(FeatureManager::Config().SoundFX);
    EXPECT_TRUE(FeatureManager::Config().DailyRewards);
}

TEST(FeatureDebugViewTest, NamesAreSpacedBeforeEachRunOfCapitals) {
    EXPECT_EQ(FeatureDebugView::AddSpaces("MainMenuV2"), "Main Menu V2");
    // A space goes before a capital that follows something else: R, V and F are one run, so
    // "RVFor" stays whole.
    EXPECT_EQ(FeatureDebugView::AddSpaces("RVForSpecialMode"), "RVFor Special Mode");
}

} // namespace
} // namespace game
