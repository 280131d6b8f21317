/*
 * Turns the phrase files into a map from key to texts by language and looks texts up in it. Load
 * reads file by file, Add parses one of them, and ReadPhrase checks each entry and adds the key as
 * a text of its own.
 */
#include "foundation/localization/PhraseTable.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonAsset.h"
#include "engine/text/Utf8.h"
#include "foundation/localization/LocalizationManager.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

PhraseTable::Phrase ReadPhrase(std::string_view file, const std::string& key, const nlohmann::json& texts) {
    PhraseTable::Phrase phrase;
    for (const auto& [language, text] : texts.items()) {
        if (!text.is_string() || std::ranges::count(LocalizationManager::LANGUAGES, language) == 0) {
            throw engine::AssetError(file, key, "expected a text for each language, by its name");
        }
        phrase[language] = text.get<std::string>();
    }
    // emplace leaves a text from the file alone, so the key only fills a gap: "第{0}名" becomes its
    // own Chinese, while "TXT_PLAY" keeps its English entry.
    phrase.emplace(PhraseTable::IsChinese(key) ? "Chinese" : "English", key);
    return phrase;
}

} // namespace

PhraseTable PhraseTable::Load() {
    PhraseTable table;
    for (const std::string& file : engine::Assets::List("text", ".json")) {
        // Caught for each file, so that one broken file does not cost the others.
        try {
            table.Add(file, engine::Assets::Read(file));
        } catch (const engine::AssetError& error) {
            engine::Log::Error("{}", error.what());
        }
    }
    return table;
}

// Kana lie outside this range, so a Japanese text counts as Chinese only if it contains kanji.
bool PhraseTable::IsChinese(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (const char32_t code = engine::utf8::Next(text, offset); code >= 0x4E00 && code <= 0x9FFF) {
            return true;
        }
    }
    return false;
}

void PhraseTable::Add(std::string_view file, std::string_view json) {
    const nlohmann::json entries = engine::ParseJsonAsset(file, json);
    // Collected apart from _phrases, so a throw halfway leaves the table as it was; merge then
    // skips keys already present.
    Phrases added;
    for (const auto& [key, texts] : entries.items()) {
        added.emplace(key, ReadPhrase(file, key, texts));
    }
    _phrases.merge(added);
}

std::string PhraseTable::Translate(std::string_view key, std::string_view language) const {
    if (const auto phrase = _phrases.find(key); phrase != _phrases.end()) {
        for (const std::string_view choice : {language, std::string_view("English")}) {
            if (const auto text = phrase->second.find(choice); text != phrase->second.end()) {
                return text->second;
            }
        }
    }
    return std::string(key);
}

} // namespace game
