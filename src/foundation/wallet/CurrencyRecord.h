#pragma once

#include "engine/storage/Record.h"
#include "foundation/wallet/Currency.h"

namespace game {

/// Lets an amount be a member of a record.
inline engine::ValueView ViewOf(Currency_Data& data) {
    return std::vector<engine::Field>{{"currencyType", engine::ViewOf(data.currencyType)},
                                      {"quantity", &data.quantity}};
}

} // namespace game
