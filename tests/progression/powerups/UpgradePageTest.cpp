/*
 * Tests the upgrade page and the two offers beside it: the coins given for a video and the
 * power-up offered at the start. Views are built on the canvas and pressed by name, then checked
 * through their cells, the button's alpha, the coins and the saved levels.
 * UpgradablePowerupsController holds the upgrades that views and buttons share. They are made once
 * a run, so tests that need other settings begin a new run through FreshConfig.
 */
#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "progression/powerups/CoinsDailyButton.h"
#include "progression/powerups/StartPowerupButton.h"
#include "progression/powerups/UpgradablePowerupView.h"
#include "progression/powerups/UpgradablePowerupsBar.h"
#include "progression/powerups/UpgradablePowerupsController.h"
#include "progression/powerups/UpgradablePowerupsPopupController.h"
#include "support/CanvasTest.h"

namespace game {
namespace {

using engine::Preferences;
using enum PowerUpType;
using Status = UpgradablePowerupBarCell::Status;

class UpgradePage : public CanvasTest {
protected:
    UpgradablePowerupView& AddView(PowerUpType type) {
        auto& view = canvas->Object().AddChild<UpgradablePowerupView>("view").Wide(508);
        RunFrames();
        // The callback is how the view asks for a shake when a press cannot be paid. It is only
        // counted here, and it captures the fixture, which must outlive the view's presses.
        view.RefreshView(
            *UpgradablePowerupsController::GetPowerUp(type), [this] { ++shakes; }, 0);
        return view;
    }

    /// Each cell's status and the text it shows.
    static std::vector<std::pair<Status, std::string>> CellsOf(const UpgradablePowerupView& view, int count) {
        std::vector<std::pair<Status, std::string>> cells;
        for (int i = 0; i < count; ++i) {
            cells.emplace_back(view.Bar().Cell(i).GetStatus(), view.Bar().Cell(i).ShownText());
        }
        return cells;
    }

    /// The upgrades are made once a run, from the configuration of that moment.
    UpgradablePowerupsConfig& FreshConfig() {
        // The result belongs to a new loader and not to the `loader` member. Change it before
        // anything asks for the upgrades, or they are made from the old values.
        Restart();
        return engine::World::Create("loader").Add<ABTestLoader>().upgradablePowerupsConfig;
    }

    ABTestLoader& loader = engine::World::Create("loader").Add<ABTestLoader>();
    int shakes = 0;
};

TEST_F(UpgradePage, AnUpgradeIsPaidForFillsItsCellAndOffersTheNext) {
    // The first upgrade costs 50, which leaves 10 of the 60 coins, too few for the 150 of the
    // second.
    CurrencyV2Controller::SetCoins(60);
    UpgradablePowerupView& magnet = AddView(Magnet);
    // Only the next cell shows a text; cells already filled and cells further on stay blank.
    EXPECT_EQ(CellsOf(magnet, 2),
              (std::vector<std::pair<Status, std::string>>{{Status::NEXT, "8s"}, {Status::OFF, ""}}));
    EXPECT_EQ(magnet.UpgradeButtonAlpha(), 1);

    Tap("Magnet/upgrade");
    RunSeconds(0.5);
    EXPECT_EQ(CurrencyV2Controller::Coins(), 10);
    EXPECT_EQ(Preferences::GetInt("Kavrin.Optimization.UP.LevelOfMagnet"), 1);
    EXPECT_EQ(CellsOf(magnet, 2),
              (std::vector<std::pair<Status, std::string>>{{Status::UPGRADED, ""}, {Status::NEXT, "10s"}}));
    EXPECT_EQ(magnet.UpgradeButtonAlpha(), UpgradablePowerupView::UNAFFORDABLE_ALPHA) << "150 for the next";
    EXPECT_EQ(shakes, 0);
}

TEST_F(UpgradePage, APressThatCannotPayChargesNothingAndCallsForTheShake) {
    // One coin short of the price. The button is dimmed but still takes the press, which is what
    // leads to the shake.
    CurrencyV2Controller::SetCoins(49);
    UpgradablePowerupView& speed = AddView(Speed);
    EXPECT_EQ(speed.UpgradeButtonAlpha(), UpgradablePowerupView::UNAFFORDABLE_ALPHA);
    Tap("Speed/upgrade");
    EXPECT_EQ(CurrencyV2Controller::Coins(), 49);
    EXPECT_EQ(Preferences::GetInt("Kavrin.Optimization.UP.LevelOfSpeed"), 0);
    EXPECT_EQ(shakes, 1);
}

TEST_F(UpgradePage, BiggerReadsAsAShareAndEndsOnTheMaxMark) {
    UpgradablePowerupView& bigger = AddView(Bigger);
    EXPECT_EQ(CellsOf(bigger, 3), (std::vector<std::pair<Status, std::string>>{
                                      {Status::NEXT, "+200%"}, {Status::OFF, ""}, {Status::OFF, ""}}));
    EXPECT_FALSE(bigger.Bar().Cell(3).Object().IsActiveSelf()) << "Bigger has three levels above the first";
    EXPECT_FALSE(bigger.IsAtMax());

    for (int level = 0; level < 3; ++level) {
        // This upgrades the shared record without going through the button, so the view has to be
        // refreshed by hand afterwards.
        UpgradablePowerupsController::GetPowerUp(Bigger)->Upgrade();
    }
    bigger.RefreshBar(false);
    bigger.RefreshUpgradeButton();
    EXPECT_EQ(CellsOf(bigger, 3),
              (std::vector<std::pair<Status, std::string>>{
                  {Status::UPGRADED, ""}, {Status::UPGRADED, ""}, {Status::UPGRADED, ""}}));
    EXPECT_TRUE(bigger.IsAtMax());
    EXPECT_FALSE(IsShown("Bigger/upgrade"));
    EXPECT_TRUE(IsShown("Bigger/max"));
}

TEST_F(UpgradePage, ListsExactlyTheActiveRecordsInItsOwnOrder) {
    // The flags stand for Magnet, Shrink, Bigger, Speed and MoreTime in that order, but the page
    // shows Speed before Bigger. So {1, 1, 1, 0, 0} turns on Bigger and not Speed. Flags after the
    // fifth are ignored.
    const std::vector<std::pair<std::vector<int>, std::vector<PowerUpType>>> cases{
        {{1, 1, 1, 1, 0}, {Magnet, Shrink, Speed, Bigger}},
        {{1, 1, 1, 0, 0}, {Magnet, Shrink, Bigger}},
        {{0, 1, 1, 1, 1}, {Shrink, Speed, Bigger, MoreTime}},
        {{0, 0, 0, 0, 1, 1, 1}, {MoreTime}},
        // Too few flags take the default ones.
        {{1}, {Magnet, Shrink, Speed, Bigger}},
        {{0, 0, 0, 0, 0}, {}},
    };
    for (const auto& [flags, shown] : cases) {
        FreshConfig().EnabledPowerups = flags;
        EXPECT_EQ(UpgradablePowerupsPopupController::ShownOrder(), shown) << flags.size();
    }
}

TEST_F(UpgradePage, TheVideoButtonGivesAPartOfTheCheapestUpgrade) {
    // The part shrinks as the price grows: half of 50, a third of 150 and 300, a quarter of 1000,
    // a tenth of 1200. A tenth of 25000 would be 2500, but 1000 is given.
    const std::vector<std::pair<int, int>> cases{{50, 25},    {150, 50},   {300, 100},
                                                 {1000, 250}, {1200, 120}, {25000, 1000}};
    for (const auto& [cheapest, coins] : cases) {
        UpgradablePowerupsConfig& config = FreshConfig();
        // Index 1 is the price of the first upgrade. The other three are priced far higher, so
        // that Magnet's is the cheapest in each case.
        config.MagnetUpgradeCost[1] = cheapest;
        config.ShrinkUpgradeCost[1] = config.SpeedUpgradeCost[1] = config.BiggerUpgradeCost[1] = 99999;
        EXPECT_EQ(CoinsDailyButton::GetCoins(), coins) << cheapest;
    }
    for (const char* type : {"Magnet", "Shrink", "Speed", "Bigger"}) {
        // Bigger has only three levels, so a saved 9 lies beyond its end and still reads as fully
        // upgraded. The levels are written before the new run that reads them.
        Preferences::SetInt(fmt::format("Kavrin.Optimization.UP.LevelOf{}", type), 9);
    }
    FreshConfig();
    EXPECT_EQ(CoinsDailyButton::GetCoins(), 0)
        << "nothing is left to upgrade but MoreTime, which does not count";
}

TEST_F(UpgradePage, TheStartOfferAvoidsTheLastOneWhileThereIsAChoice) {
    struct Case {
        std::vector<int> powerups;
        int last;
        std::set<PowerUpType> possible;
    };
    // Here 2 is Shrink, 3 is Magnet and 4 is Speed. The last one used is avoided when another is
    // listed, but a list of one repeats it. Listing 3 twice keeps Magnet possible even straight
    // after itself.
    const std::vector<Case> cases{
        {{3, 4}, 3, {Speed}},
        {{3, 4}, 4, {Magnet}},
        {{3}, 3, {Magnet}},
        {{3, 3, 4}, 3, {Magnet, Speed}},
        // A value that names no power-up is left out.
        {{9, 2}, -1, {Shrink}},
    };
    for (const Case& test : cases) {
        loader.startPowerupConfig.Powerups = test.powerups;
        std::set<PowerUpType> drawn;
        for (int draw = 0; draw < 40; ++draw) {
            // Each draw overwrites this key with its own result, so it is set back every time;
            // otherwise later draws would avoid the previous draw and not the case's value.
            Preferences::SetInt(StartPowerupButton::LAST_USED_KEY, test.last);
            const PowerUpType offered = StartPowerupButton::GetRandomPoweurUp();
            EXPECT_EQ(Preferences::GetInt(StartPowerupButton::LAST_USED_KEY), static_cast<int>(offered));
            drawn.insert(offered);
        }
        EXPECT_EQ(drawn, test.possible) << test.powerups.size();
    }
}

} // namespace
} // namespace game
