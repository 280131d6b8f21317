/*
 * Records the names of the haptic effects played, to check the least distance between two
 * vibrations and the feature switch that turns them off.
 */
#include "foundation/sound/VibrationUtils.h"

#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "host/Haptics.h"
#include "support/EngineTest.h"

using namespace game;

using VibrationUtilsTest = EngineTest;

TEST_F(VibrationUtilsTest, KeepsItsDistanceAndObeysTheSwitchExceptWhenStrong) {
    Haptics haptics;
    std::string felt;
    haptics.Played.Connect(this, [&](const std::string& name) { felt += name + " "; });
    engine::World::Create("Loader").Add<ABTestLoader>().StopAllRoutines();
    FeatureManager::Config().AndroidHaptics.Override(true);

    RunSeconds(1);
    VibrationUtils::Vibrate(VibrationType::Light);
    RunSeconds(0.8);
    VibrationUtils::Vibrate(VibrationType::Medium);
    RunFrames();
    VibrationUtils::Vibrate(VibrationType::Strong);
    // Three calls are made but two effects are felt, so one came too soon after another.
    EXPECT_EQ(felt, "pop peek ");

    FeatureManager::Config().AndroidHaptics.Override(false);
    RunSeconds(1);
    VibrationUtils::Vibrate(VibrationType::Light);
    VibrationUtils::StrongVibrate();
    // With the switch off the light one adds nothing, while the strong one still gets through.
    EXPECT_EQ(felt, "pop peek default ");
}
