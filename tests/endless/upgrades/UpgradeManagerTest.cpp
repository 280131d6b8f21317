/*
 * Exercises upgrade prices, levels, effects, locks, labels and the offer against a small scene
 * with a level loop and a row of upgrade buttons. A test either calls the manager's Buy directly
 * with true, which takes no stars, or gives itself a balance and presses a button's Upgrade, which
 * pays and tracks an event. Every level, price and balance sits in the manager and the game
 * singletons, so a test may set these fields by hand before it acts. Reopen builds the scene a
 * second time, and what the tests read afterwards shows what was saved. The choice of an offer is
 * also tested alone, through a static function that works from a plain array of states.
 */
#include "endless/upgrades/UpgradeManager.h"

#include "endless/core/EndlessPrefs.h"
#include "endless/core/EndlessScene.h"
#include "endless/core/GameManager.h"
#include "endless/upgrades/UpgradeButtons.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/AnalyticsController.h"
#include "host/java/desktop/DesktopJavaSide.h"
#include "host/sdk/Toruvan.h"
#include "support/EngineTest.h"
#include "ui_toolkit/theme/Theme.h"

#include <limits>

namespace game::endless {
namespace {

using namespace engine;

constexpr std::int64_t INT64_MAX_VALUE = std::numeric_limits<std::int64_t>::max();

/// The level loop and the upgrade row, as the endless scene makes them, without the field or the screen.
class UpgradeManagerTest : public EngineTest {
protected:
    // The members below are constructed before this body runs, so the listener that Build connects
    // already has its vector to fill.
    UpgradeManagerTest() { Build(); }

    // The listener is connected before the level loop and the upgrades are added, so an "upgrade"
    // event sent while they start would be collected too. Two frames pass before a test gets to
    // act.
    void Build() {
        World::Create("analytics").Add<AnalyticsController>();
        Toruvan::EventTracked.Connect(this, [this](const AnalyticsEvent& event) {
            if (event.name == "upgrade") {
                upgrades.push_back(event);
            }
        });
        SceneObject& root = World::Create("root");
        EndlessPlaces places{root, root.CreateChild("World"), theme::AddCanvas(root, "endless").Object()};
        AddLevelLoop(places);
        AddUpgrades(places);
        RunFrames(2);
    }

    // Does not empty the collected events. Tests write to Preferences just before calling this to
    // choose what the next manager loads.
    void Reopen() {
        Restart();
        Build();
    }

    // These three look the object up on each call, because Reopen builds new ones. A reference
    // kept from before Reopen must not be used after it.
    static UpgradeManager& Manager() { return *UpgradeManager::Instance(); }
    static GameManager& Game() { return *GameManager::Instance(); }
    static UpgradeButtons& ButtonOf(UpgradeType type) { return *Manager().Button(type); }

    /// Sets the balance and lets every button see it.
    static void SetStars(std::int64_t stars) {
        // Replaces the balance and does not add to it: after SetStars(17) there are exactly 17
        // stars, whatever was left from an earlier purchase.
        Game().Points = stars;
        for (UpgradeType type : UPGRADE_TYPES) {
            ButtonOf(type).UpdatePrice();
        }
    }

    // Returns count + 1 prices, since the first is the price before any purchase. Four purchases
    // of Size give 15, 17, 19, 21, 24.
    std::vector<std::int64_t> PricesAfterFreePurchases(UpgradeType type, int count) {
        std::vector<std::int64_t> prices{Manager().PriceOf(type)};
        for (int i = 0; i < count; ++i) {
            Manager().Buy(type, true);
            prices.push_back(Manager().PriceOf(type));
        }
        return prices;
    }

    /// The statistics go out through it.
    DesktopJavaSide java{"common"};
    // Holds only the events named "upgrade", in the order they were tracked.
    std::vector<AnalyticsEvent> upgrades;
};

// Each price is worked out from the truncated one before it. Size grows by 1.15: 15 gives 17.25,
// so 17, then 19.55, so 19, then 21.85, so 21. Without truncating at each step the third purchase
// would lead to 22.8 and show 22. The magnet follows its own rule: (525 - 300) x 1.5 + 300 =
// 637.5, so 637.
TEST_F(UpgradeManagerTest, PricesGrowByTheirFactorTruncatedAndTheMagnetGrowsOnlyAboveItsUnlockPrice) {
    using Prices = std::vector<std::int64_t>;
    const struct {
        UpgradeType type;
        Prices prices;
    } cases[] = {
        {UpgradeType::Size, {15, 17, 19, 21, 24}},
        {UpgradeType::Value, {100, 200, 400, 800, 1600}},
        {UpgradeType::Spawn, {30, 42, 58, 81, 113}},
        // Unlock price, then start + unlock, then (price - unlock) x 1.5 + unlock.
        {UpgradeType::Magnet, {300, 400, 450, 525, 637}},
    };
    for (const auto& [type, prices] : cases) {
        SCOPED_TRACE(NameOf(type));
        EXPECT_EQ(PricesAfterFreePurchases(type, 4), prices);
    }
    EXPECT_EQ(Game().Points, 0) << "a free purchase takes nothing";
}

// Doubling INT64_MAX - 10 would overflow, so the price has to stop at the largest value and not
// wrap to a negative one.
TEST_F(UpgradeManagerTest, PricesBeyondThirtyTwoBitsSaturateAndAreKeptWhole) {
    Manager().SizeCurrentPrice = 3'000'000'000;
    Manager().ValueCurrentPrice = INT64_MAX_VALUE - 10;
    // Level 5 is well past the unlock, so the purchase multiplies the price and does not take the
    // fixed step from 300 to 400.
    Manager().MagnetLevel = 5;
    Manager().MagnetCurrentPrice = INT64_MAX_VALUE - 10;
    Game().Points = 4'000'000'000;
    for (UpgradeType type : {UpgradeType::Size, UpgradeType::Value, UpgradeType::Magnet}) {
        Manager().Buy(type, true);
    }
    // Between 2^31 and 2^32 neighbouring floats are 256 apart, so 3,450,000,000 cannot be held and
    // the result is the multiple of 256 just below it.
    EXPECT_EQ(Manager().SizeCurrentPrice, 3'449'999'872) << "3e9 x 1.15 in single precision";
    EXPECT_EQ(Manager().ValueCurrentPrice, INT64_MAX_VALUE);
    EXPECT_EQ(Manager().MagnetCurrentPrice, INT64_MAX_VALUE);
    // 4,000,000,000 is more than a signed 32-bit number holds, so this fails if the balance is
    // saved as one.
    EXPECT_EQ(LoadWhole(keys::POINTS), 4'000'000'000);

    Reopen();
    // The free purchases saved their levels too: Size went from 1 to 2, and the magnet from the 5
    // set above to 6.
    EXPECT_EQ(Manager().SizeLevel, 2);
    EXPECT_EQ(Manager().SizeCurrentPrice, 3'449'999'872);
    EXPECT_EQ(Manager().ValueCurrentPrice, INT64_MAX_VALUE);
    EXPECT_EQ(Manager().MagnetLevel, 6);
}

// A saved level and price count as a pair. A bad value falls back to the start of that upgrade and
// is not carried into the game.
TEST_F(UpgradeManagerTest, ANegativeSavedPriceOrLevelStartsThatUpgradeAgain) {
    Preferences::SetInt(keys::SIZE_PRICE, -50);
    Preferences::SetInt(keys::SIZE_LVL, 4);
    Preferences::SetInt(keys::VALUE_LVL, -2);
    Preferences::SetString(keys::SPEED_PRICE, "lots");
    Reopen();
    EXPECT_EQ(Manager().SizeCurrentPrice, 15);
    // The saved level 4 is fine by itself but is dropped along with the price of -50. Otherwise a
    // high level would be combined with the starting price of 15.
    EXPECT_EQ(Manager().SizeLevel, 1);
    EXPECT_EQ(Manager().ValueLevel, 1);
    EXPECT_EQ(Manager().SpeedCurrentPrice, 15) << "unreadable";
}

TEST_F(UpgradeManagerTest, APurchaseWithStarsPaysTracksTheOldPriceAndSavesLevelAndPrice) {
    // 150 covers the starting price of 100 and leaves 50, which is too little for the next price
    // of 200.
    SetStars(150);
    // Leaves only the events of the purchase below, so that exactly one can be expected.
    upgrades.clear();
    ButtonOf(UpgradeType::Value).Upgrade();
    EXPECT_EQ(Game().Points, 50);
    EXPECT_EQ(Preferences::GetInt(keys::VALUE_LVL), 2);
    EXPECT_EQ(LoadWhole(keys::VALUE_PRICE), 200);
    EXPECT_EQ(LoadWhole(keys::POINTS), 50);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0].properties.at("name"), EventValue("endless_object_value"));
    // The cost is the 100 that was paid. It has to be read before the purchase raises the price to
    // 200.
    EXPECT_EQ(upgrades[0].properties.at("upgrade_cost"), EventValue(std::int64_t{100}));

    ButtonOf(UpgradeType::Value).Upgrade();
    EXPECT_EQ(Game().Points, 50) << "200 is out of reach and nothing is offered: the press does nothing";
    EXPECT_EQ(Manager().ValueLevel, 2);
}

// The interval is 1 - 0.05 x the level before the purchase, kept between 0.2 and 1 second. Level 6
// gives 0.7 and level 16 gives 0.2. Level 30 would give -0.5 and is held at 0.2, and level -3
// would give 1.15 and is held at 1.
TEST_F(UpgradeManagerTest, TheSpawnIntervalFallsFromTheLevelBeforeThePurchaseBetweenItsBounds) {
    const struct {
        std::int32_t levelBefore;
        float interval;
    } cases[] = {{1, 0.95f}, {6, 0.7f}, {16, 0.2f}, {30, 0.2f}, {-3, 1.0f}};
    for (const auto& [levelBefore, interval] : cases) {
        SCOPED_TRACE(levelBefore);
        Manager().SpawnLevel = levelBefore;
        Manager().Buy(UpgradeType::Spawn, true);
        EXPECT_FLOAT_EQ(Manager().SpawnInterval(), interval);
        EXPECT_FLOAT_EQ(Preferences::GetFloat(keys::SPAWN_VALUE), interval);
    }
}

// Level 17 is the last for both, so one purchase from level 16 reaches it. The limit shows in
// three places: the button's flag, the price label, and a button that stays disabled however many
// stars there are.
TEST_F(UpgradeManagerTest, SpawnAndLuckStopForGoodAtTheirLastLevelAndLuckAtItsCap) {
    Manager().SpawnLevel = 16;
    Manager().Buy(UpgradeType::Spawn, true);
    Manager().LuckLevel = 16;
    Manager().Buy(UpgradeType::Luck, true);
    for (UpgradeType type : {UpgradeType::Spawn, UpgradeType::Luck}) {
        SCOPED_TRACE(NameOf(type));
        EXPECT_EQ(Manager().LevelOf(type), 17);
        EXPECT_TRUE(ButtonOf(type).reachLimit);
        EXPECT_EQ(Manager().LabelsOf(type).price, "Max level");
        SetStars(1'000'000);
        EXPECT_TRUE(ButtonOf(type).disabled) << "affordable, but at its limit";
    }
    // Buying from level 16 leaves an interval of 0.2 seconds, and 60 / 0.2 = 300 a minute.
    EXPECT_EQ(Manager().LabelsOf(UpgradeType::Spawn).effect, "300/min");

    // The chance is saved as a value of its own, so it can be placed just below the cap here. The
    // next step would reach 0.103.
    Preferences::SetFloat(keys::LUCK_VALUE, 0.098f);
    Reopen();
    EXPECT_TRUE(ButtonOf(UpgradeType::Spawn).reachLimit) << "still after reopening";
    Manager().Buy(UpgradeType::Luck, true);
    EXPECT_FLOAT_EQ(Manager().LuckChance(), 0.1f) << "0.098 + 0.005 stops at the cap";
    EXPECT_EQ(Manager().LabelsOf(UpgradeType::Luck).effect, "10.0%");
}

// The levels are assigned directly, without a purchase, so the texts have to be refreshed by hand
// before they are read.
TEST_F(UpgradeManagerTest, LabelsFollowTheLevels) {
    Manager().SizeLevel = 4;
    Manager().SpeedLevel = 3;
    Manager().OfflineLevel = 2;
    Manager().UpdateSizeText();
    Manager().UpdateSpeedText();
    Manager().UpdateOfflineText();
    // Size adds 10% for each level above the first, so level 4 reads 100 + 3 x 10. Speed adds 0.1
    // for each, so level 3 reads 1 + 2 x 0.1.
    EXPECT_EQ(Manager().LabelsOf(UpgradeType::Size).effect, "130%");
    EXPECT_EQ(Manager().LabelsOf(UpgradeType::Speed).effect, "x1.2");
    EXPECT_EQ(Manager().LabelsOf(UpgradeType::Offline).effect, "120<sprite name=Star>/h");
    EXPECT_EQ(Manager().LabelsOf(UpgradeType::Spawn).effect, "60/min");
    EXPECT_EQ(Manager().LabelsOf(UpgradeType::Luck).effect, "2.0%");
    EXPECT_EQ(Manager().LabelsOf(UpgradeType::Magnet).title, "Magnet") << "below its unlock level";
    EXPECT_EQ(Manager().LabelsOf(UpgradeType::Magnet).price, "-");
}

// The magnet's labels pass through three stages: locked, with "-" for a price; unlocked but not
// bought, with its unlock price; and bought, with its effect.
TEST_F(UpgradeManagerTest, MagnetOfflineAndLuckStayLockedUntilTheirLevels) {
    using enum UpgradeType;
    for (UpgradeType type : {Magnet, Offline, Luck}) {
        EXPECT_TRUE(ButtonOf(type).IsLocked()) << NameOf(type);
    }
    EXPECT_FALSE(ButtonOf(Size).IsLocked());

    // Assigning the level does not fire the signal. The level is set first so that whoever listens
    // to nextLevel reads the new one.
    Game().Level = 3;
    Game().nextLevel.Fire();
    EXPECT_FALSE(ButtonOf(Magnet).IsLocked());
    EXPECT_FALSE(ButtonOf(Offline).IsLocked());
    EXPECT_TRUE(ButtonOf(Luck).IsLocked()) << "from level 4";
    EXPECT_EQ(Manager().LabelsOf(Magnet).title, "Unlock magnet");
    EXPECT_EQ(Manager().LabelsOf(Magnet).price, "300<sprite name=Star>");

    // Exactly the price is enough: 300 stars buy the magnet at 300.
    SetStars(300);
    ButtonOf(Magnet).Upgrade();
    EXPECT_EQ(Manager().MagnetLevel, 1);
    EXPECT_EQ(Manager().LabelsOf(Magnet).title, "Magnet pull");
    EXPECT_EQ(Manager().LabelsOf(Magnet).effect, "x1");
}

TEST_F(UpgradeManagerTest, TheOfferGoesToTheCheapestCandidateInTheTablesOrderOnATie) {
    using enum UpgradeType;
    // Builds the table from the upgrades listed. Those left out are not disabled, and so are never
    // candidates for an offer, which goes to something the player cannot afford.
    const auto states = [](std::initializer_list<std::pair<UpgradeType, std::int64_t>> disabled) {
        std::array<OfferState, UPGRADE_COUNT> result{};
        for (const auto& [type, price] : disabled) {
            result[static_cast<int>(type)] = {.disabled = true, .price = price};
        }
        return result;
    };
    auto lastOffer = states({{Size, 10}, {Speed, 20}});
    // Entry 0 is Size. At 10 it is cheaper than Speed at 20, yet it has to be passed over because
    // it was offered last.
    lastOffer[0].lastOffer = true;
    auto atLimit = states({{Spawn, 10}, {Luck, 5}, {Offline, 50}});
    // At 10 and 5 these two are the cheapest in the table, so Offline at 50 wins only if the limit
    // rules them out.
    atLimit[static_cast<int>(Spawn)].reachLimit = true;
    atLimit[static_cast<int>(Luck)].reachLimit = true;
    const struct {
        const char* what;
        std::array<OfferState, UPGRADE_COUNT> states;
        // Size drops out once the scale reaches 3; at 2.9 it can still be offered.
        float holeScale;
        // At 0 the magnet is not bought yet and is skipped, although its 10 beats Offline's 50.
        std::int32_t magnetLevel;
        std::optional<UpgradeType> offer;
    } cases[] = {
        {"nothing is out of reach", states({}), 1, 1, std::nullopt},
        {"the cheapest", states({{Value, 80}, {Speed, 20}, {Luck, 100}}), 1, 1, Speed},
        {"a tie goes to the earlier", states({{Luck, 20}, {Offline, 20}, {Speed, 20}}), 1, 1, Speed},
        {"not the latest offer again", lastOffer, 1, 1, Speed},
        {"no Size once the hole is large", states({{Size, 10}, {Value, 50}}), 3, 1, Value},
        {"Size while it is smaller", states({{Size, 10}, {Value, 50}}), 2.9f, 1, Size},
        {"no magnet before it is bought", states({{Magnet, 10}, {Offline, 50}}), 1, 0, Offline},
        {"a bought magnet", states({{Magnet, 10}, {Offline, 50}}), 1, 2, Magnet},
        {"neither Spawn nor Luck at their limit", atLimit, 1, 1, Offline},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(UpgradeManager::ChooseOffer(test.states, test.holeScale, test.magnetLevel, 3), test.offer)
            << test.what;
    }
}

TEST_F(UpgradeManagerTest, AnOfferComesTwoSecondsAfterAPurchaseFromLevelFourAndLeavesWithDisable) {
    // Waiting 2.5 seconds goes past the two-second delay, so a missing offer is due to the level
    // and not to the time.
    Game().Level = 3;
    SetStars(15);
    ButtonOf(UpgradeType::Size).Upgrade();
    RunSeconds(2.5);
    EXPECT_FALSE(Manager().hasOffer) << "not below level 4";

    // Size already costs 17 after the first purchase, and this one raises Speed to 17 as well.
    // That makes the tie that Size wins.
    Game().Level = 4;
    SetStars(15);
    ButtonOf(UpgradeType::Speed).Upgrade();
    // The two waits check 1.9 and 2.1 seconds, on either side of the delay.
    RunSeconds(1.9);
    EXPECT_FALSE(Manager().hasOffer);
    RunSeconds(0.2);
    ASSERT_TRUE(Manager().hasOffer);
    EXPECT_TRUE(ButtonOf(UpgradeType::Size).rvOffer) << "17 against Speed's 17: Size comes first";

    // Gone with its button, so that the next purchase may offer again.
    ButtonOf(UpgradeType::Size).Disable(false);
    EXPECT_FALSE(Manager().hasOffer);
    // Size is still the cheaper of the two at 17, but it was the latest offer. Speed comes next,
    // ahead of Spawn at 30.
    SetStars(17);
    ButtonOf(UpgradeType::Speed).Upgrade();
    RunSeconds(2.1);
    EXPECT_TRUE(Manager().hasOffer);
    EXPECT_TRUE(ButtonOf(UpgradeType::Speed).rvOffer) << "Size was the latest";
}

TEST_F(UpgradeManagerTest, AnOfferedUpgradeThatBecomesAffordableIsWithdrawn) {
    Game().Level = 5;
    // Sets up a running offer by hand. The button's state and the manager's flag have to agree, as
    // they do when the manager makes an offer itself.
    ButtonOf(UpgradeType::Size).Enable(true);
    Manager().hasOffer = true;
    // 15 is exactly Size's starting price, so the refresh of the buttons ends the offer and leaves
    // an ordinary button that can be pressed.
    SetStars(15);
    EXPECT_FALSE(ButtonOf(UpgradeType::Size).rvOffer);
    EXPECT_FALSE(Manager().hasOffer);
    EXPECT_FALSE(ButtonOf(UpgradeType::Size).disabled);
}

} // namespace
} // namespace game::endless
