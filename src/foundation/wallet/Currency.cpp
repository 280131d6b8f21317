/*
 * Converts currencies to and from their names and gives the number of their inline icon, which
 * Currency_Data uses to print an amount.
 */
#include "foundation/wallet/Currency.h"

#include "engine/core/EnumNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace game {
namespace {

// The names pair with the enum by position, so both must keep the same order.
constexpr engine::EnumNames<CurrencyType> NAMES("Coins Gems XP CROWNS Candycanes Stars Tickets");
// A position here is the sprite number: Tickets gives 2, although its enum value is 6. XP is
// absent and gives -1.
constexpr std::array SPRITE_ORDER{CurrencyType::Coins, CurrencyType::Gems, CurrencyType::Tickets};

} // namespace

std::string_view ToString(CurrencyType type) {
    return NAMES.NameOf(type);
}

std::optional<CurrencyType> ParseCurrencyType(std::string_view name) {
    return NAMES.Parse(name);
}

int CurrencyTypeExtensions::GetSpiteIconKey(CurrencyType type) {
    const auto found = std::ranges::find(SPRITE_ORDER, type);
    return found == SPRITE_ORDER.end() ? -1 : static_cast<int>(found - SPRITE_ORDER.begin());
}

Currency_Data::Currency_Data(int amount, std::string_view type) : quantity(amount) {
    const auto parsed = ParseCurrencyType(type);
    if (!parsed) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a currency", type));
    }
    currencyType = *parsed;
}

std::string Currency_Data::ToString() const {
    return fmt::format("{}<sprite={}>", quantity, CurrencyTypeExtensions::GetSpiteIconKey(currencyType));
}

} // namespace game
