#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Only coins, gems and tickets have a balance in the wallet; other features keep the rest.
enum class CurrencyType { Coins, Gems, XP, CROWNS, Candycanes, Stars, Tickets };

std::string_view ToString(CurrencyType type);
/// By the member's exact name: "Gems", not "gems".
std::optional<CurrencyType> ParseCurrencyType(std::string_view name);

namespace CurrencyTypeExtensions {

/// The index of the currency's inline text sprite, or -1.
int GetSpiteIconKey(CurrencyType type);

} // namespace CurrencyTypeExtensions

struct Currency_Data {
    constexpr Currency_Data() = default;
    constexpr Currency_Data(int amount, CurrencyType type) : currencyType(type), quantity(amount) {}
    constexpr Currency_Data(int amount, int type) : Currency_Data(amount, static_cast<CurrencyType>(type)) {}
    /// Throws std::invalid_argument for a name that ParseCurrencyType rejects.
    Currency_Data(int amount, std::string_view type);

    /// Rich text: the quantity, then the currency's icon.
    std::string ToString() const;
    bool operator==(const Currency_Data&) const = default;

    CurrencyType currencyType = CurrencyType::Coins;
    int quantity = 0;
};

} // namespace game
