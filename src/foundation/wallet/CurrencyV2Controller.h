#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "foundation/wallet/Currency.h"

namespace game {

/// How a reward flies to its balance panel.
struct RewardFlight {
    /// On the screen, in pixels; zero stands for its middle.
    engine::Vec3 fromPosition{0};
    /// Negative leaves the panel's own count.
    int spriteAmount = -1;
    float spriteScaleFactor = 1;
};

/// The wallet. It caches nothing, and has no floor: callers check a balance before they charge it.
class CurrencyV2Controller {
public:
    static constexpr std::string_view COINS_KEY = "Kavrin.Optimization.CurrencyV2.coins";
    static constexpr std::string_view GEMS_KEY = "Kavrin.Optimization.CurrencyV2.gems";
    static constexpr std::string_view TICKETS_KEY = "Kavrin.Optimization.CurrencyV2.tickets";
    static constexpr std::string_view FIRST_GEM_COLLECTED_KEY =
        "Kavrin.Optimization.CurrencyV2.firstGemCollected";

    /// Each carries the new balance, and is raised by every write, changed or not.
    static inline engine::Signal<int> OnCoinsBalanceChanged;
    static inline engine::Signal<int> OnGemsBalanceChanged;
    static inline engine::Signal<int> OnTicketsBalanceChanged;
    /// Raised just before the balance change that is to be animated.
    static inline engine::Signal<CurrencyType, const RewardFlight&> OnFlightRequested;

    /// None for a currency without a balance.
    static engine::Signal<int>* BalanceChanged(CurrencyType type);

    static int Coins() { return GetCurrencyAmount(CurrencyType::Coins); }
    static int Gems() { return GetCurrencyAmount(CurrencyType::Gems); }
    static int Tickets() { return GetCurrencyAmount(CurrencyType::Tickets); }
    static void SetCoins(int balance) { SetBalance(CurrencyType::Coins, balance); }
    static void SetGems(int balance) { SetBalance(CurrencyType::Gems, balance); }
    static void SetTickets(int balance) { SetBalance(CurrencyType::Tickets, balance); }
    static bool FirstGemCollected();
    static void SetFirstGemCollected(bool collected);

    /// 0 for a currency without a balance, which the two below ignore. `source` documents the call.
    static int GetCurrencyAmount(CurrencyType type);
    static void AddReward(Currency_Data reward, std::string_view source,
                          std::optional<RewardFlight> flight = {});
    static void RemoveCurrency(Currency_Data cost, std::string_view source);

    /// The names that the developer tools reach (devtools/reflection).
    template <class Members>
    static void DescribeMembers(Members& members) {
        members.Property("Coins", &Coins, &SetCoins);
        members.Property("Gems", &Gems, &SetGems);
        members.Property("Tickets", &Tickets, &SetTickets);
        members.Property("FirstGemCollected", &FirstGemCollected, &SetFirstGemCollected);
        members.Method("GetCurrencyAmount", &GetCurrencyAmount);
    }

private:
    static void SetBalance(CurrencyType type, std::int64_t balance);
};

} // namespace game
