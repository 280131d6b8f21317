/*
 * Joins one language's phrases into a single UTF-8 text, then walks it a character at a time,
 * keeping each on its first appearance.
 */
#include "devtools/tools/OrientalFontGetter.h"

#include "engine/core/Log.h"
#include "foundation/localization/PhraseTable.h"

#include <set>

namespace game {

namespace {

/// The length of the UTF-8 sequence that starts with `lead`; a stray byte counts as one.
std::size_t SequenceLength(unsigned char lead) {
    // Tested from the longest down, as each bound also admits the longer leads: 0xE4 gives 3.
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

} // namespace

std::string OrientalFontGetter::GetLetters(const PhraseTable& lean) const {
    std::string joined;
    for (const auto& [key, translations] : lean.All()) {
        if (const auto text = translations.find(lang); text != translations.end()) {
            joined += text->second;
        }
    }
    std::string letters;
    // These views point into joined, which must stay unchanged during the walk.
    std::set<std::string_view> seen;
    for (std::size_t at = 0; at < joined.size();) {
        const std::string_view letter =
            std::string_view(joined).substr(at, SequenceLength(static_cast<unsigned char>(joined[at])));
        if (seen.insert(letter).second) {
            letters += letter;
        }
        // Near the end substr may return less than asked, so the step uses the real length.
        at += letter.size();
    }
    engine::Log::Info("{} characters: {}", lang, letters);
    return letters;
}

} // namespace game
