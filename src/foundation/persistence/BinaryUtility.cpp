/*
 * Maps each key to a file in the data folder and moves values between the two through the binary
 * format. The functions that take a key pass it through CheckKey before PathOf builds a path from
 * it, and a new one must do the same. Read and Write report a failure by their result.
 */
#include "foundation/persistence/BinaryUtility.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace game::BinaryUtility {
namespace {

namespace fs = std::filesystem;
using engine::Log;

constexpr std::string_view EXTENSION = ".kavrinsave";

fs::path PathOf(std::string_view key) {
    return engine::Application::DataFolder() / fmt::format("{}{}", key, EXTENSION);
}

} // namespace

bool CheckKey(std::string_view key) {
    const bool plain =
        !key.empty() && key.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
    if (!plain) {
        Log::Error("'{}' cannot be the key of a saved value", key);
    }
    return plain;
}

bool Exists(std::string_view key) {
    std::error_code ignored;
    return CheckKey(key) && fs::exists(PathOf(key), ignored);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    std::error_code ignored;
    // If the folder cannot be opened, the iterator equals the end and the list is empty.
    for (const fs::directory_entry& entry :
         fs::directory_iterator(engine::Application::DataFolder(), ignored)) {
        if (entry.path().extension() == EXTENSION && entry.is_regular_file(ignored)) {
            // "coins.kavrinsave" gives the key "coins"; only the last extension is cut, so a key
            // may contain dots.
            keys.push_back(entry.path().stem());
        }
    }
    std::ranges::sort(keys);
    return keys;
}

std::optional<BinaryValue> Read(std::string_view key) {
    if (!Exists(key)) {
        Log::Error("You're trying to load data from a not exiting file");
        return std::nullopt;
    }
    try {
        return DeserializeBinary(engine::ReadFile(PathOf(key)).value_or(""));
    } catch (const BinaryFormatError& error) {
        Log::Error("Failed to deserialize. Reason : {} in {}", error.what(), PathOf(key).string());
        return std::nullopt;
    }
}

bool Write(std::string_view key, const BinaryValue& value) {
    if (!CheckKey(key)) {
        return false;
    }
    const std::error_code error = engine::ReplaceFile(PathOf(key), SerializeBinary(value));
    if (error) {
        Log::Error("Failed to serialize. Reason : {} for {}", error.message(), PathOf(key).string());
    }
    return !error;
}

void Delete(std::string_view key) {
    if (std::error_code ignored; CheckKey(key)) {
        fs::remove(PathOf(key), ignored);
    }
}

} // namespace game::BinaryUtility
