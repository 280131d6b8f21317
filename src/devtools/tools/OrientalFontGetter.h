#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

class PhraseTable;

/// Lists the characters that a font must hold for one language: every character of its phrases, once.
class OrientalFontGetter : public engine::Component {
public:
    /// A language name of the phrase files, "Chinese".
    std::string lang = "Chinese";

    /// In the order first met, phrases in the order of their keys. Also logs "Chinese characters: ...".
    std::string GetLetters(const PhraseTable& lean) const;
};

} // namespace game
