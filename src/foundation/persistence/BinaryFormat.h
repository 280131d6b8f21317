#pragma once

#include "foundation/persistence/TriggerData.h"

#include <stdexcept>
#include <string_view>
#include <variant>

namespace game {

/// Everything that the game stores in this form.
using BinaryValue = std::variant<int, bool, float, double, std::string, TriggerData>;

class BinaryFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value as an MS-NRBF stream, which names the value's type beside it.
std::string SerializeBinary(const BinaryValue& value);
/// Throws BinaryFormatError for anything but one whole BinaryValue.
BinaryValue DeserializeBinary(std::string_view bytes);

} // namespace game
