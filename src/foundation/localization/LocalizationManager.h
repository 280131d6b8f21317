#pragma once

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

namespace game {

/// The current language and its phrases. The phrases are in assets/text/, one file an area, with all
/// languages side by side. A phrase is named by a key or, where the code has a fixed text, by that text:
///
///     "TXT_PLAY": {"English": "Play", "Chinese": "开始", "Japanese": "プレイ", "France": "Jouer"},
///     "第{0}名": {"English": "Rank {0}", "Japanese": "{0}位", "France": "Rang {0}"}
///
/// A fixed Chinese text needs no "Chinese" entry, and a fixed English one no "English".
class LocalizationManager {
public:
    static constexpr std::array<std::string_view, 4> LANGUAGES{"English", "Chinese", "Japanese", "France"};

    /// One of LANGUAGES; "English" until another is set.
    static std::string GetLanguage();
    /// False, and no change, for a name that is not in LANGUAGES. Texts already on screen stay as they are.
    static bool SetLanguage(std::string_view name);
    /// The language for a locale such as "fr_FR.UTF-8"; "English" for any that the game does not speak.
    static std::string LanguageOfLocale(std::string_view locale);

    /// Falls back to English, then to the key itself.
    static std::string GetTranslation(std::string_view key);
    /// Puts the values in place of {0}, {1} and so on. Any other brace stays, so no pattern can fail.
    static std::string Fill(std::string_view pattern, std::initializer_list<std::string> values);
};

/// What the player reads for a key or a fixed text: Tr("TXT_PLAY"), Tr("第{0}名", rank).
template <class... Values>
std::string Tr(std::string_view key, const Values&... values) {
    return LocalizationManager::Fill(LocalizationManager::GetTranslation(key), {fmt::to_string(values)...});
}

} // namespace game
