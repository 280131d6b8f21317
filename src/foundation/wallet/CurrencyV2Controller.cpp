/*
 * Keeps the coin, gem and ticket balances in Preferences and announces each write. ACCOUNTS ties a
 * currency to its key, opening balance and signals; a currency missing from it reads as 0 and
 * ignores writes. Rewards, costs and direct sets all end in SetBalance, which limits the number,
 * stores it and then signals.
 */
#include "foundation/wallet/CurrencyV2Controller.h"

#include "engine/core/Saturate.h"
#include "engine/storage/Preferences.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/ports/FoundationEvents.h"

namespace game {
namespace {

using engine::Preferences;
using Wallet = CurrencyV2Controller;

struct Account {
    CurrencyType type;
    std::string_view key;
    // A function, because the gems' opening amount comes from the configuration and is looked up
    // at each read.
    int (*opening)();
    engine::Signal<int>* changed;
    // Null where no badge follows the balance, as with tickets.
    engine::Signal<>* badgeStale;
};

constexpr std::array<Account, 3> ACCOUNTS{{
    {CurrencyType::Coins, Wallet::COINS_KEY, [] { return 50; }, &Wallet::OnCoinsBalanceChanged,
     &FoundationEvents::CoinsBadgeStale},
    {CurrencyType::Gems, Wallet::GEMS_KEY, [] { return Configs().worldsShopConfig.StartingGems; },
     &Wallet::OnGemsBalanceChanged, &FoundationEvents::GemsBadgeStale},
    {CurrencyType::Tickets, Wallet::TICKETS_KEY, [] { return 0; }, &Wallet::OnTicketsBalanceChanged, nullptr},
}};

const Account* FindAccount(CurrencyType type) {
    const auto found = std::ranges::find(ACCOUNTS, type, &Account::type);
    return found == ACCOUNTS.end() ? nullptr : &*found;
}

} // namespace

engine::Signal<int>* CurrencyV2Controller::BalanceChanged(CurrencyType type) {
    const Account* account = FindAccount(type);
    return account ? account->changed : nullptr;
}

bool CurrencyV2Controller::FirstGemCollected() {
    return Preferences::GetBool(FIRST_GEM_COLLECTED_KEY);
}

void CurrencyV2Controller::SetFirstGemCollected(bool collected) {
    Preferences::SetBool(FIRST_GEM_COLLECTED_KEY, collected);
}

int CurrencyV2Controller::GetCurrencyAmount(CurrencyType type) {
    const Account* account = FindAccount(type);
    return account ? Preferences::GetInt(account->key, account->opening()) : 0;
}

void CurrencyV2Controller::AddReward(Currency_Data reward, std::string_view /*source*/,
                                     std::optional<RewardFlight> flight) {
    if (flight && FindAccount(reward.currencyType)) {
        // Must come before SetBalance: the panel has to know of the flight when the change reaches
        // it, or it would simply show the new number.
        OnFlightRequested.Fire(reward.currencyType, *flight);
    }
    // 64 bits keep the sum from overflowing: 2,147,483,600 + 100 is then stored as 2,147,483,647.
    SetBalance(reward.currencyType, std::int64_t{GetCurrencyAmount(reward.currencyType)} + reward.quantity);
    if (reward.currencyType == CurrencyType::Gems) {
        SetFirstGemCollected(true);
    }
}

void CurrencyV2Controller::RemoveCurrency(Currency_Data cost, std::string_view /*source*/) {
    // The result may be negative: charging 50 from 30 leaves -20.
    SetBalance(cost.currencyType, std::int64_t{GetCurrencyAmount(cost.currencyType)} - cost.quantity);
}

void CurrencyV2Controller::SetBalance(CurrencyType type, std::int64_t balance) {
    const Account* account = FindAccount(type);
    if (!account) {
        return;
    }
    const int stored = engine::SaturateToInt(balance);
    // Stored before the signal, since the panel reads the balance back instead of using the value
    // sent.
    Preferences::SetInt(account->key, stored);
    account->changed->Fire(stored);
    if (account->badgeStale && OptimizationHelper::IsMainMenuV2Enabled()) {
        account->badgeStale->Fire();
    }
}

} // namespace game
