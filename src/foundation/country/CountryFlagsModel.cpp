/*
 * Loads the country table from its JSON asset, derives each flag from the country's code, and
 * looks flags up by code or at random. The random pick ends in the lookup by code, so both share
 * one fallback, DefaultFlag.
 */
#include "foundation/country/CountryFlagsModel.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/storage/JsonAsset.h"
#include "engine/storage/Record.h"
#include "engine/text/Utf8.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr std::string_view FILE_NAME = "countries.json";

struct CountryRow {
    std::string Name;
    std::string Code;
    bool Randomizable = false;
};

struct CountryFile {
    std::vector<CountryRow> Countries;
};

/// A flag is written as its country's code in regional indicator letters.
engine::Sprite FlagOf(std::string_view code) {
    constexpr char32_t INDICATOR_A = 0x1F1E6;
    std::string emoji;
    // Upper case is needed because the offset is taken from 'A': "us" gives offsets 20 and 18,
    // hence U+1F1FA and U+1F1F8, which together show as one flag.
    for (const char letter : engine::ToUpper(code)) {
        engine::utf8::Append(emoji, INDICATOR_A + (letter - 'A'));
    }
    return engine::Sprite::FromEmoji(emoji);
}

} // namespace

CountryFlagsModel CountryFlagsModel::Load() {
    CountryFile file;
    engine::ReadJson(engine::ParseJsonAsset(FILE_NAME, engine::Assets::Read(FILE_NAME)), engine::ViewOf(file),
                     FILE_NAME);
    // Sets DefaultFlag, the model's first member; reordering the members would break this
    // initialiser.
    CountryFlagsModel model{engine::Sprite::FromEmoji("🏳️")};
    for (const CountryRow& row : file.Countries) {
        model.Countries.push_back({row.Name, row.Code, FlagOf(row.Code), row.Randomizable});
    }
    return model;
}

engine::Sprite CountryFlagsModel::GetCountryFlag(std::string_view code) const {
    // If two rows share a code, the first one wins.
    const auto found =
        std::ranges::find(Countries, engine::ToUpper(code),
                          [](const CountrySettings& country) { return engine::ToUpper(country.Code); });
    if (!code.empty() && found != Countries.end() && found->Flag) {
        return found->Flag;
    }
    engine::Log::Warning("Failed to find a country flag with code: {}", code);
    return DefaultFlag;
}

engine::Sprite CountryFlagsModel::GetRandomCountryFlag() const {
    // These views point into the strings of Countries, so they must not outlive this call.
    std::vector<std::string_view> codes;
    for (const CountrySettings& country : Countries) {
        if (country.Randomizable) {
            codes.push_back(country.Code);
        }
    }
    if (codes.empty()) {
        engine::Log::Warning("CountriesFlagsStorage is empty or there are no randomizable countries!");
        return DefaultFlag;
    }
    return GetCountryFlag(codes[engine::Random::Range(0, static_cast<int>(codes.size()))]);
}

} // namespace game
