#include "liveops/word_hunt/WordHuntWords.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonAsset.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {

using namespace engine;

namespace {

bool IsSpellable(const std::string& word) {
    return !word.empty() &&
           std::ranges::all_of(word, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

} // namespace

std::vector<std::string> WordHuntWords::Load() {
    try {
        const nlohmann::json file = ParseJsonAsset(FILE, Assets::Read(FILE));
        return Usable(file.at("words").get<std::vector<std::string>>());
    } catch (const std::exception& error) {
        Log::Warning("The word hunt has no words: {}", error.what());
        return {};
    }
}

std::vector<std::string> WordHuntWords::Usable(const std::vector<std::string>& words) {
    std::vector<std::string> usable;
    for (const std::string& word : words) {
        if (IsSpellable(word)) {
            usable.push_back(word);
        } else {
            Log::Warning("The word hunt leaves out \"{}\": a word is written in capitals A to Z", word);
        }
    }
    return usable;
}

} // namespace game
