/*
 * Reads the word list from a JSON asset and keeps the words that can be spelt. Load parses the
 * file and passes its list to Usable, which tests each word with Fault and logs the reason for
 * leaving one out. A bad word costs just itself, while an unreadable file gives an empty list.
 */
#include "liveops/word_hunt/WordHuntWords.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonAsset.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

namespace game {

using namespace engine;

namespace {

/// Why the word cannot be spelt; none when it can.
std::optional<std::string_view> Fault(const std::string& word) {
    // An empty word passes this test and is caught by the length test below.
    if (!std::ranges::all_of(word, [](char letter) { return letter >= 'A' && letter <= 'Z'; })) {
        return "a word is written in capitals A to Z";
    }
    if (word.size() < WordHuntWords::SHORTEST || word.size() > WordHuntWords::LONGEST) {
        return "a word has 3 to 7 letters";
    }
    // A set drops repeats: HELLO has 5 letters but 4 different ones. Tiles are filled by
    // character, so a repeated letter would fill two at once.
    if (std::set<char>(word.begin(), word.end()).size() != word.size()) {
        return "a word has no letter twice";
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> WordHuntWords::Load() {
    try {
        const nlohmann::json file = ParseJsonAsset(FILE, Assets::Read(FILE));
        // A missing key or an entry that is not a string throws, and ends in the handler below
        // like a failed parse.
        return Usable(file.at("words").get<std::vector<std::string>>());
    } catch (const std::exception& error) {
        Log::Warning("The word hunt has no words: {}", error.what());
        return {};
    }
}

std::vector<std::string> WordHuntWords::Usable(const std::vector<std::string>& words) {
    std::vector<std::string> usable;
    for (const std::string& word : words) {
        if (const std::optional<std::string_view> fault = Fault(word)) {
            Log::Warning("The word hunt leaves out \"{}\": {}", word, *fault);
        } else {
            usable.push_back(word);
        }
    }
    return usable;
}

} // namespace game
