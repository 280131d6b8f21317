#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace game {

/// Every phrase in every language. LocalizationManager.h shows the form of the files.
class PhraseTable {
public:
    /// By language name.
    using Phrase = std::map<std::string, std::string, std::less<>>;
    using Phrases = std::map<std::string, Phrase, std::less<>>;

    /// Reads assets/text/. A broken file is logged and left out.
    static PhraseTable Load();
    /// Whether a text has ideographs, and so is its own Chinese.
    static bool IsChinese(std::string_view text);

    /// Throws engine::AssetError and then adds nothing. Of two phrases with one key the first stays.
    void Add(std::string_view file, std::string_view json);
    /// Falls back to English, then to the key itself.
    std::string Translate(std::string_view key, std::string_view language) const;
    const Phrases& All() const { return _phrases; }

private:
    Phrases _phrases;
};

} // namespace game
