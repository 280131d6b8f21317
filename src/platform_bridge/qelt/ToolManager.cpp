/*
 * Lists the device operations and does the text conversions in C++, without Java: JSON, Base64 and
 * the form with bars and backslashes. The conversions are static, so TjManager can use them before
 * a ToolManager exists.
 */
#include "platform_bridge/qelt/ToolManager.h"

#include "engine/core/Parse.h"

#include <nlohmann/json.hpp>

namespace game::Qelt {

namespace {

using enum JavaResult;

constexpr Operation OPERATIONS[] = {
    {"ShockPhone"},
    {"ShockPhoneTime"},
    {"ApplicationExit"},
    {"SetKeyEnable"},
    {"ShowToast"},
    {"Request", Void, NOT_ON_ANDROID},
    {"Md5", String, NOT_ON_ANDROID},
    {"HexUnicodeToStr", String, NOT_ON_ANDROID},
    {"GenSign", String, NOT_ON_ANDROID},
};

} // namespace

ToolBase::ToolBase() : ServiceBase(OPERATIONS) {}

std::string ToolManager::DictionaryToJson(const JavaMap& dict) {
    // The ordered type keeps the dictionary's order, where the plain one would sort the keys. A
    // repeated key keeps its first place and takes its last value.
    auto json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : dict) {
        json[key] = value;
    }
    // The output is one line with non-ASCII text left unescaped. Invalid UTF-8 becomes a
    // replacement character; the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool ToolManager::IsJson(std::string_view jsonString) {
    return nlohmann::ordered_json::accept(jsonString);
}

std::string ToolManager::Base64Encode(std::string_view plainText) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (std::size_t start = 0; start < plainText.size(); start += 3) {
        const std::string_view group = plainText.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < group.size(); ++i) {
            // Without the unsigned cast, a byte of 128 or more could be negative and its sign bits
            // would overwrite the rest of the group.
            bits |= static_cast<std::uint8_t>(group[i]) << (16 - 8 * i);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // A group of n bytes gives n + 1 digits and is padded to four: "M" becomes "TQ==".
            encoded += i <= group.size() ? DIGITS[(bits >> (18 - 6 * i)) & 63] : '=';
        }
    }
    return encoded;
}

std::string ToolManager::DicToString(const JavaMap& dic) {
    std::string text;
    for (const auto& [key, value] : dic) {
        text += key + '|' + value + '\\';
    }
    return text;
}

JavaMap ToolManager::StringToDic(std::string_view str) {
    JavaMap dic;
    for (const auto& piece : engine::Split(str, '\\')) {
        const auto parts = engine::Split(piece, '|');
        // An entry has exactly one bar: "a|1" is kept, while "a" and "a|1|2" are skipped.
        if (parts.size() != 2) {
            continue;
        }
        // JavaMap is a sequence of pairs and would accept a second equal key, so the check is made
        // by hand.
        if (std::ranges::count(dic, parts[0], &JavaMap::value_type::first) > 0) {
            throw std::invalid_argument(fmt::format("The key '{}' occurs twice", parts[0]));
        }
        dic.emplace_back(parts[0], parts[1]);
    }
    return dic;
}

} // namespace game::Qelt
