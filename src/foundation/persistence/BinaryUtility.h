#pragma once

#include "foundation/persistence/BinaryFormat.h"

#include <vector>

/// The files behind BinaryPrefs: one a key, in the data folder. Failures are logged.
namespace game::BinaryUtility {

/// False, with an error, for a key that would name a file somewhere else.
bool CheckKey(std::string_view key);
bool Exists(std::string_view key);
/// The keys that have a file, sorted.
std::vector<std::string> Keys();
std::optional<BinaryValue> Read(std::string_view key);
/// A crash leaves the old value or the new.
bool Write(std::string_view key, const BinaryValue& value);
void Delete(std::string_view key);

} // namespace game::BinaryUtility
