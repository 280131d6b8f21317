#include "foundation/country/CountryCodeProvider.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace game {
namespace {

/// Enough of a reply to recognise it in the log.
constexpr std::size_t LOGGED_CHARACTERS = 80;

bool IsCountryCode(std::string_view code) {
    return code.size() == 2 &&
           std::ranges::all_of(code, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

/// Not read as a record, which would warn of each of the reply's many other members. None, and a line in the
/// log, unless the reply is an object.
std::optional<WebCountryData> ParseReply(const std::string& reply) {
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Warning("The country service's answer is not a JSON object: \"{}\"",
                             reply.substr(0, LOGGED_CHARACTERS));
        return std::nullopt;
    }
    const auto text = [&](const char* name) {
        const auto member = json.find(name);
        return member != json.end() && member->is_string() ? member->get<std::string>() : std::string();
    };
    return WebCountryData{text("country"), text("countryCode")};
}

/// The reply's code if it is two capital letters; otherwise a line in the log and none.
std::optional<std::string> CodeIn(const std::string& reply) {
    const auto data = ParseReply(reply);
    if (data && !IsCountryCode(data->countryCode)) {
        engine::Log::Warning("The country service's code \"{}\" is not two letters from A to Z; {} it is",
                             data->countryCode.substr(0, LOGGED_CHARACTERS),
                             CountryCodeProvider::DEFAULT_CODE);
        return std::nullopt;
    }
    return data ? std::optional(data->countryCode) : std::nullopt;
}

} // namespace

void CountryCodeProvider::Get(engine::Owner owner, Answer answer) {
    const CountryCodeProvider* provider = Instance();
    if (!provider || provider->_address.empty()) {
        engine::CallAfter(
            owner, 0, [answer] { answer(std::string(DEFAULT_CODE), true); }, engine::TimeBase::Unscaled);
        return;
    }
    const std::string url = provider->_address;
    engine::HttpGet(owner, url, [url, answer](const engine::HttpResponse& response) {
        if (!response.Succeeded()) {
            engine::Log::Error("Request error [{}, {}]", url, response.error);
        }
        const auto code = response.Succeeded() ? CodeIn(response.body) : std::nullopt;
        answer(code.value_or(std::string(DEFAULT_CODE)), !code);
    });
}

} // namespace game
