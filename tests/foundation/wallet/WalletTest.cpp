/*
 * Checks the balances of coins and gems, the signals sent as they change, and that they outlast a
 * restart.
 */
#include "foundation/wallet/CurrencyV2Controller.h"

#include "support/EngineTest.h"

namespace game {
namespace {

using Wallet = CurrencyV2Controller;
using WalletTest = EngineTest;

TEST_F(WalletTest, AnnouncesEveryWriteAndHasNoFloor) {
    std::vector<int> coins;
    Wallet::OnCoinsBalanceChanged.Connect(this, [&](int balance) { coins.push_back(balance); });
    Wallet::AddReward({0, CurrencyType::Coins}, "test");
    Wallet::AddReward({10, CurrencyType::XP}, "test");
    Wallet::RemoveCurrency({60, CurrencyType::Coins}, "test");
    // The purse starts with 50. Adding 0 coins is still announced, the XP is not, and taking 60
    // leads below zero.
    EXPECT_EQ(coins, (std::vector{50, -10}));

    Restart();
    EXPECT_EQ(Wallet::Coins(), -10);
    EXPECT_EQ(Wallet::Gems(), 50);
}

TEST_F(WalletTest, AFlightIsAnnouncedBeforeTheBalanceMovesAndAFullPurseDoesNotWrap) {
    constexpr int MOST = std::numeric_limits<int>::max();
    Wallet::SetGems(MOST - 1);
    EXPECT_FALSE(Wallet::FirstGemCollected());
    // Starts at 0, so the check below also fails if no flight is announced at all.
    int gemsAtTakeOff = 0;
    Wallet::OnFlightRequested.Connect(
        this, [&](CurrencyType, const RewardFlight&) { gemsAtTakeOff = Wallet::Gems(); });

    Wallet::AddReward({5, "Gems"}, "test", RewardFlight{});
    EXPECT_EQ(gemsAtTakeOff, MOST - 1);
    // Five more would overflow the integer, so the balance stops at the maximum.
    EXPECT_EQ(Wallet::Gems(), MOST);
    EXPECT_TRUE(Wallet::FirstGemCollected());
}

} // namespace
} // namespace game
