/*
 * Buys and claims in the store as a player would and checks the wallet, the labels, the saved
 * values and the recorded videos after each step. OpenStore brings a game to the open store, with
 * preferences set beforehand if a test needs them, and the tests then move on by taps, waits and
 * jumps of the clock. Later tests reach the store from other screens and check that closing it
 * leads back there. The last one compares two matches that differ in the double bonus. The
 * expected sums start from a fresh profile's 50 coins and 50 gems.
 */
#include "play/PlayTest.h"

#include "foundation/persistence/SavedDateTime.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "progression/store/StoreHomeButtonController.h"
#include "progression/store/StorePopupController.h"

#include <fmt/format.h>

namespace {

using namespace engine;
using namespace game;

class StoreTest : public PlayTest {
protected:
    static StorePopupController& Store() { return *StorePopupController::Instance; }
    Json State() { return Play("state")["state"]; }

    /// From a fresh profile, by the home's button.
    void OpenStore(std::string_view prefs = "") {
        // The preferences are a line of the driver's script and come before the home is reached,
        // so the game starts with them in place. The waits leave time for the home and the store
        // to settle before the next tap.
        Play(fmt::format("{}\nuntil Home\nwait 2.5\ntap storeButton/store\nwait 0.8", prefs));
        ASSERT_TRUE(Store().IsShown());
    }

    /// The balances on the store's own pills, which must agree with the wallet once nothing is in the air.
    void ExpectBalancesShown(int coins, int gems) {
        // Paid currency flies to its pill first; read too early, the label could lag behind the
        // wallet.
        Play("wait 1");
        EXPECT_EQ(CurrencyV2Controller::Coins(), coins);
        EXPECT_EQ(CurrencyV2Controller::Gems(), gems);
        EXPECT_EQ(TextOf("balances/coins/balance/value"), fmt::format("<sprite=0>{}", coins));
        EXPECT_EQ(TextOf("balances/gems/balance/value"), fmt::format("<sprite=1>{}", gems));
    }
};

TEST_F(StoreTest, FreeGemsPayOnceAndComeBackAfterTheirCooldown) {
    OpenStore();
    EXPECT_TRUE(StoreHomeButtonController::Instance->IsBadgeShown())
        << "free gems are ready on a fresh profile";
    // Two quick taps must pay 3 gems once: 50 + 3 = 53.
    DoubleTap("freeGems/claim");
    Play("wait 1.5");
    ExpectBalancesShown(50, 53);
    EXPECT_TRUE(IsShown("freeGems/tile/cover/timer"));
    const std::string saved = Pref(std::string(StorePopupController::LAST_GEMS_KEY));
    // The time is stored as a number in a string, and its negative sign shows which form it was
    // written in.
    EXPECT_LT(std::stoll(saved), 0) << "a local time in its packed form: " << saved;
    // Allows 3 seconds, because the claim lies a few waits in the past.
    EXPECT_LT(std::abs((DateTime::Now() - SavedDateTime::Parse(saved)).TotalSeconds()), 3);

    Play("tap freeGems/claim\nwait 0.5");
    EXPECT_EQ(CurrencyV2Controller::Gems(), 53) << "still resting";

    // The cooldown is three hours, 10800 seconds. With the waits so far this jump ends a few
    // seconds short of it, and the next 10 seconds carry the clock past it.
    Play("clock 10790\nwait 0.5");
    EXPECT_TRUE(IsShown("freeGems/tile/cover/timer"));
    Play("clock 10\nwait 1.2\ntap freeGems/claim\nwait 1.5");
    EXPECT_EQ(CurrencyV2Controller::Gems(), 56);
}

TEST_F(StoreTest, AnUnreadableSavedTimeReadsAsLongAgo) {
    // The text cannot be read as a time; the gems must then be on offer and not locked for good.
    OpenStore("set Kavrin.Optimization.Store.lastGems \"yesterday\"");
    EXPECT_TRUE(StorePopupController::IsFreeGemsAvailable());
    Play("tap freeGems/claim\nwait 1.5");
    EXPECT_EQ(CurrencyV2Controller::Gems(), 53);
    // Takes the errors raised by the unreadable value out of the record.
    TakeEvents("error");
}

TEST_F(StoreTest, FreeGemsRemindOnceADayWhenTheyAreBack) {
    Configure(R"({"LocalNotificationConfig": {"IsEnabled": true}})");
    OpenStore();
    // The jump is one second longer than the cooldown, so the second claim falls on the same day
    // and pays as well.
    Play("tap freeGems/claim\nwait 1.5\nclock 10801\nwait 1.5\ntap freeGems/claim\nwait 1.5");
    EXPECT_EQ(CurrencyV2Controller::Gems(), 56) << "both claims paid";
    std::vector<Json> reminders = TakeEvents("notification");
    // Keeps only the reminders with id 100; one without an id reads as 0 and is dropped with the
    // rest.
    std::erase_if(reminders, [](const Json& reminder) { return reminder.value("id", 0) != 100; });
    ASSERT_EQ(reminders.size(), 1u) << "the second claim of the day reminds no more";
    // The driver starts at 12:00 local time, which is UTC; the gems are back three hours after the claim.
    EXPECT_TRUE(reminders[0]["time"].get<std::string>().starts_with("2026-03-01T15:00")) << reminders[0];
}

TEST_F(StoreTest, FreeCoinsFollowTheCheapestUpgradeAndAFailedVideoPaysNothing) {
    // A channel that plays real videos, which can fail.
    options.channel = "store";
    OpenStore();
    EXPECT_EQ(TextOf("freeCoins/tile/amount"), "X25");
    Play("ads fail\ntap freeCoins/claim\nwait 4.5");
    EXPECT_EQ(CurrencyV2Controller::Coins(), 50);
    // No time was saved, so the failed video starts no cooldown and the next claim can follow
    // directly.
    EXPECT_EQ(Pref(std::string(StorePopupController::LAST_COINS_KEY)), nullptr);
    Play("ads reward\ntap freeCoins/claim\nwait 4.5");
    ExpectBalancesShown(75, 50);
    Play("tap freeCoins/claim\nwait 0.5");
    // The two are the failed video and the one that paid.
    EXPECT_EQ(TakeEvents("video", "coin_mfzs").size(), 2u) << "resting: no third video";
    EXPECT_EQ(CurrencyV2Controller::Coins(), 75);
}

TEST_F(StoreTest, AGemPackCountsItsVideosOnceEachAndPaysAtTheLast) {
    options.channel = "store";
    OpenStore();
    // The label counts the videos watched out of the two that the pack costs.
    EXPECT_EQ(TextOf("gemsSmall/claim"), "Get (0/2)");
    EXPECT_EQ(TextOf("gemsMedium/tile/amount"), "X50") << "the amount is the one that pays";
    Play("ads fail\ntap gemsSmall/claim\nwait 4.5");
    // A failed video does not move the count.
    EXPECT_EQ(TextOf("gemsSmall/claim"), "Get (0/2)");
    // A second press while the first video is out must not count twice.
    Play("ads reward\nads slow 2");
    DoubleTap("gemsSmall/claim");
    Play("wait 6.5");
    EXPECT_EQ(TextOf("gemsSmall/claim"), "Get (1/2)");
    // The count is saved after each video, under a key that speaks of a price, and goes back to 0
    // when the pack pays.
    EXPECT_EQ(Pref("gemsSmallPrice"), 1);
    Play("tap gemsSmall/claim\nwait 6.5");
    EXPECT_EQ(TextOf("gemsSmall/claim"), "Get (0/2)");
    // The small pack adds 15 gems to the 50, and the free gems are left unclaimed.
    ExpectBalancesShown(50, 65);
    EXPECT_EQ(Pref("gemsSmallPrice"), 0);
}

TEST_F(StoreTest, GemsBecomeCoinsOnlyWhenThereAreEnough) {
    // The small pack costs 10 gems, so 9 is the nearest balance that must be refused.
    OpenStore("set Kavrin.Optimization.CurrencyV2.gems 9");
    Play("tap coinsSmall/buy\nwait 1.5");
    ExpectBalancesShown(50, 9);
    Play("set Kavrin.Optimization.CurrencyV2.gems 30");
    DoubleTap("coinsSmall/buy");
    Play("wait 1.5");
    // Only one of the two taps buys: 30 - 10 = 20 gems and 50 + 50 = 100 coins.
    ExpectBalancesShown(100, 20);
    Play("tap coinsMedium/buy\nwait 1.5");
    ExpectBalancesShown(100, 20); // 25 gems needed
}

TEST_F(StoreTest, TheDoubleBonusIsEarnedByThreeVideosAndKeptForGood) {
    OpenStore();
    for (const char* label : {"Get (1/3)", "Get (2/3)"}) {
        // On this channel a video has paid within 0.3 seconds, unlike on the store channel, where
        // the tests wait for seconds.
        Play("tap doubleCurrencies/claim\nwait 0.3");
        EXPECT_EQ(TextOf("doubleCurrencies/claim"), label);
    }
    // Two of three videos must not give the bonus yet.
    EXPECT_FALSE(ServiceLocator::DoubleCurrenciesPurchased());
    Play("tap doubleCurrencies/claim\nwait 0.6");
    EXPECT_TRUE(ServiceLocator::DoubleCurrenciesPurchased());
    EXPECT_FALSE(IsShown("doubleCurrencies/claim"));
    EXPECT_TRUE(IsShown("doubleCurrencies/owned/check"));
    EXPECT_EQ(TakeEvents("video", "buff_mfzs").size(), 3u);
    // Saved as the text True and not as a JSON boolean.
    EXPECT_EQ(Pref("IsVip"), "True");

    Quit();
    OpenStore();
    EXPECT_TRUE(ServiceLocator::DoubleCurrenciesPurchased());
    EXPECT_TRUE(IsShown("doubleCurrencies/owned/check"));
    EXPECT_FALSE(IsShown("doubleCurrencies/claim"));
}

TEST_F(StoreTest, BalancesTakenInTheStoreAreThereAfterARestart) {
    OpenStore();
    Play("tap freeGems/claim\nwait 1.5\ntap coinsSmall/buy\nwait 1.5\ntap close\nwait 0.6");
    EXPECT_EQ(State(), "Home");
    Quit();
    OpenStore();
    // 50 + 3 free gems - 10 for the coins leaves 43, and 50 + 50 coins makes 100.
    ExpectBalancesShown(100, 43);
    // The cooldown outlasts the restart too, or each new start would give the gems again.
    EXPECT_FALSE(StorePopupController::IsFreeGemsAvailable());
    EXPECT_FALSE(StoreHomeButtonController::Instance->IsBadgeShown());
}

TEST_F(StoreTest, FromTheWorldsShopTheStoreGoesBackToTheShop) {
    ConfigureFrom("everything.json");
    // With no gems at all, the purchase of a world below has to lead to the store.
    Play("games 6\nset Kavrin.Optimization.CurrencyV2.gems 0\nuntil Home\nwait 2.5\nhome");
    TakeEvents("analytics", "shop_open"); // the tickets tutorial's way out leads to the store
    Play("tap footer/Worlds\nwait 1");
    ASSERT_EQ(State(), "WorldsShop");
    Play("tap Pirates/buy\nwait 1");
    ASSERT_TRUE(Store().IsShown()) << "too few gems for a map: the store instead";
    Play("tap freeGems/claim\nwait 1.5\ntap close\nwait 1");
    // The store goes back to the screen it was opened from, not to the home, although gems were
    // claimed in between.
    EXPECT_EQ(State(), "WorldsShop");
    EXPECT_FALSE(Store().IsShown());
    EXPECT_EQ(TakeEvents("analytics", "shop_open").size(), 3u) << "the shop, the store, the shop again";
}

TEST_F(StoreTest, APagesBalanceLeadsToTheStoreAndBackToThePage) {
    ConfigureFrom("everything.json");
    // The store is opened here from the page's coin balance and not by a purchase that failed.
    Play("games 6\nuntil Home\nwait 2.5\nhome\ntap footer/Powerups\nwait 1\ntap coins/store\nwait 1");
    ASSERT_TRUE(Store().IsShown());
    Play("tap close\nwait 1");
    EXPECT_EQ(State(), "UpgradablePowerupsPopup");
    EXPECT_TRUE(IsShown("powerupsPage/sheet/header/left/coins/value"));
}

TEST_F(StoreTest, OverTheBoosterPopupTheStoreOpensAndLeavesThePopupUpToDate) {
    ConfigureFrom("everything.json");
    // With 0 coins the booster cannot be paid, which opens the store; the 50 gems are there to buy
    // coins with.
    Play("games 3\nset Kavrin.Optimization.CurrencyV2.coins 0\nset Kavrin.Optimization.CurrencyV2.gems 50\n"
         "until Home\nwait 2.5\ntap play\nuntil StartPopup 30\nwait 0.5");
    Play("tap boosters/row/Speed/buy\nwait 1");
    ASSERT_TRUE(Store().IsShown());
    Play("tap coinsBig/buy\nwait 1.5\ntap close\nwait 1");
    EXPECT_FALSE(Store().IsShown());
    EXPECT_EQ(State(), "StartPopup") << "the popup underneath has its state back";
    EXPECT_EQ(CurrencyV2Controller::Coins(), 400);
    // The popup lay under the store while the coins came in, so its label must be brought up to
    // date for this to read 400.
    EXPECT_EQ(TextOf("card/shop/coins/value"), "400");
    Play("tap boosters/row/Speed/buy\nwait 0.5");
    EXPECT_LT(CurrencyV2Controller::Coins(), 400) << "the booster is bought with the coins from the store";
}

} // namespace

namespace {

/// One match on a profile of its own, for comparing two that differ only in the bonus.
class OneMatch : public PlayTest {
public:
    // TestBody is pure virtual in gtest and normally written by TEST_F. Defining it lets a test
    // create this class itself, but gtest then calls neither SetUp nor TearDown on it.
    void TestBody() override {}

    int CoinsEarned(bool doubled) {
        // The bonus is set before the match starts, and the autopilot steers, so both runs get the
        // same script.
        Play(fmt::format("games 5\nset Kavrin.Optimization.Store.doubleCurrencies {}\nmatch Timer City\n"
                         "autoplay on\nwait 40",
                         doubled ? 1 : 0));
        // Takes off the 50 coins of a fresh profile, which the bonus does not double.
        return CurrencyV2Controller::Coins() - 50;
    }
};

TEST(StoreBonusTest, TheDoubleBonusDoublesTheCoinsOfTheSameMatch) {
    // Same seed, same steering: the same things are swallowed, so only the bonus differs.
    const int plain = OneMatch().CoinsEarned(false);
    // Each OneMatch is a temporary that ends with its statement, so the first game is gone before
    // this one begins.
    const int doubled = OneMatch().CoinsEarned(true);
    // Without this check two matches that earned nothing would pass the comparison below, as 0 = 2
    // * 0.
    EXPECT_GT(plain, 0);
    EXPECT_EQ(doubled, 2 * plain);
}

} // namespace
