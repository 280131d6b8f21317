/*
 * Keeps the language as an index into LANGUAGES, loads the phrases at the first translation and
 * fills values into patterns. The state is static, so it is shared by the whole program.
 */
#include "foundation/localization/LocalizationManager.h"

#include "engine/core/Static.h"
#include "foundation/localization/PhraseTable.h"

namespace game {
namespace {

/// In the order of LANGUAGES.
constexpr std::array<std::string_view, 4> LOCALE_CODES{"en", "zh", "ja", "fr"};

engine::Static<std::size_t> languageIndex;
engine::Static<std::optional<PhraseTable>> phrases;

} // namespace

std::string LocalizationManager::GetLanguage() {
    return std::string(LANGUAGES[*languageIndex]);
}

bool LocalizationManager::SetLanguage(std::string_view name) {
    const auto found = std::ranges::find(LANGUAGES, name);
    if (found != LANGUAGES.end()) {
        *languageIndex = found - LANGUAGES.begin();
    }
    return found != LANGUAGES.end();
}

// "fr_FR.UTF-8" is cut at the underscore to "fr", index 3, which gives "France". A code that is
// not found takes index 0.
std::string LocalizationManager::LanguageOfLocale(std::string_view locale) {
    const auto found = std::ranges::find(LOCALE_CODES, locale.substr(0, locale.find_first_of("_-.@")));
    return std::string(LANGUAGES[found == LOCALE_CODES.end() ? 0 : found - LOCALE_CODES.begin()]);
}

std::string LocalizationManager::GetTranslation(std::string_view key) {
    if (!*phrases) {
        *phrases = PhraseTable::Load();
    }
    return (*phrases)->Translate(key, LANGUAGES[*languageIndex]);
}

// Slots have one digit, so {0} to {9}. A character below '0' wraps to a huge index and is copied
// as plain text. Inserted values are not scanned again, so braces inside a value stay.
std::string LocalizationManager::Fill(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    while (!pattern.empty()) {
        const bool braced = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
        const std::size_t index = braced ? pattern[1] - '0' : values.size();
        const bool isSlot = index < values.size();
        text += isSlot ? std::string_view(values.begin()[index]) : pattern.substr(0, 1);
        pattern.remove_prefix(isSlot ? 3 : 1);
    }
    return text;
}

} // namespace game
