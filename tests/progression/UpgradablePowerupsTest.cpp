/*
 * Tests the levels, prices and effects of power-ups, which follow from a saved level and the
 * configured tables. The tests change one or the other and then ask the controller's static
 * functions, which must reflect the change without a reload.
 */
#include "progression/powerups/UpgradablePowerupsController.h"

#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Preferences;
using enum PowerUpType;
using Controller = UpgradablePowerupsController;

class Upgrades : public EngineTest {
protected:
    static void Save(const std::string& type, int level) {
        Preferences::SetInt("Kavrin.Optimization.UP.LevelOf" + type, level);
    }

    UpgradablePowerupsConfig& config =
        engine::World::Create("loader").Add<ABTestLoader>().upgradablePowerupsConfig;
};

TEST_F(Upgrades, ClimbTheirTablesAndStopAtTheTop) {
    EXPECT_EQ(Controller::GetMissingUpgrades(), 21);
    UpgradablePowerup& bigger = *Controller::GetPowerUp(Bigger);
    // Three upgrades reach the top, and -1 stands for no further price. Upgrade is still called a
    // fourth time and must leave the saved level at 3.
    for (const int cost : {1000, 5000, 25000, -1}) {
        EXPECT_EQ(bigger.GetNextUpgradeCost(), cost);
        bigger.Upgrade();
    }
    EXPECT_EQ(bigger.GetCurrentStat(), 4);
    EXPECT_EQ(Preferences::GetInt("Kavrin.Optimization.UP.LevelOfBigger"), 3);
    EXPECT_EQ(Controller::GetMissingUpgrades(), 18);
}

TEST_F(Upgrades, TheCheapestLeavesOutMoreTimeAndTheAffordableTheInactive) {
    Save("Magnet", 99);
    Save("Shrink", 6);
    Save("Speed", 3);
    Save("Bigger", -4);
    // At level 3 the next price is read from index 4. Speed's 900 is the lowest price, but Speed
    // is inactive, so 999 coins are not enough: Bigger decides with 1000, its level of -4 counting
    // as 0.
    config.SpeedUpgradeCost[4] = 900;
    config.EnabledPowerups = {1, 1, 1, 0, 0};
    EXPECT_EQ(Controller::GetMinimumRequiredCoins(), 900);
    CurrencyV2Controller::SetCoins(999);
    EXPECT_FALSE(Controller::CanUpgrade());
    CurrencyV2Controller::SetCoins(1000);
    EXPECT_TRUE(Controller::CanUpgrade());
    EXPECT_EQ(Controller::GetPowerUp(Magnet)->GetCurrentStat(), 18);
}

TEST_F(Upgrades, TheFirstFlagIsTheMagnetsRecordButBiggersChance) {
    config.EnabledPowerups = {1, 0, 0, 0, 0};
    EXPECT_TRUE(Controller::GetPowerUp(Magnet)->IsActive());
    EXPECT_FALSE(Controller::GetPowerUp(Bigger)->IsActive());
    // The random choice reads the flags in another order than the records: the same first flag
    // lets Bigger be drawn although its record is inactive.
    EXPECT_EQ(Controller::GetRandomPoweurUp(), Bigger);
    config.EnabledPowerups[0] = 0;
    EXPECT_EQ(Controller::GetRandomPoweurUp(), None);
}

TEST_F(Upgrades, TablesThatAreTooShortGiveTheDefaults) {
    config.EnabledPowerups = {0, 1};
    config.MagnetUpgradeCost = {0};
    config.SpeedStats = {};
    // Long enough at level 0, which needs a single stat, so the 9 is kept, while the empty table
    // for Speed gives way to its default of 5.
    config.ShrinkStats = {9};
    EXPECT_EQ(Controller::EnabledPowerups(), (std::vector{Bigger, Shrink, Magnet, Speed}));
    EXPECT_EQ(Controller::GetPowerUp(Magnet)->GetNextUpgradeCost(), 50);
    EXPECT_EQ(Controller::GetPowerUp(Speed)->GetCurrentStat(), 5);
    EXPECT_EQ(Controller::GetPowerUp(Shrink)->GetCurrentStat(), 9);
}

} // namespace
} // namespace game
