#include "foundation/country/CountryCodeProvider.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

/// Not read as a record, which would warn of each of the reply's many other members.
WebCountryData ParseReply(const std::string& reply) {
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    const auto text = [&](const char* name) {
        const auto member = json.find(name);
        return member != json.end() && member->is_string() ? member->get<std::string>() : std::string();
    };
    return {text("country"), text("countryCode")};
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
        const std::string code = response.Succeeded() ? ParseReply(response.body).countryCode : "";
        answer(code.empty() ? std::string(DEFAULT_CODE) : code, code.empty());
    });
}

} // namespace game
