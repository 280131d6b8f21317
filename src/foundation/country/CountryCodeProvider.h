#pragma once

#include "engine/scene/SingletonMB.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

/// The members of a geolocation service's reply that matter here.
struct WebCountryData {
    std::string country;
    std::string countryCode;
};

/// Asks an IP-geolocation service which country the player is in.
class CountryCodeProvider final : public engine::SingletonMB<CountryCodeProvider> {
public:
    using Answer = std::function<void(const std::string& code, bool isFallback)>;

    static constexpr std::string_view DEFAULT_CODE = "US";

    /// `address` is the service's, such as "https://geo.example.com/json". With none, nothing is
    /// sent.
    explicit CountryCodeProvider(std::string address = {}) : _address(std::move(address)) {}

    /// Answers once, later, unless `owner` is gone by then; with the fallback, DEFAULT_CODE, whenever the
    /// country cannot be learnt, also when there is no provider.
    static void Get(engine::Owner owner, Answer answer);

private:
    std::string _address;
};

} // namespace game
