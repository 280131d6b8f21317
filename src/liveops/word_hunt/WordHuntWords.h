#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace game {

/// The words that the hunt spells, one after another and round again, in capital Latin letters so that they
/// read the same in every language.
struct WordHuntWords {
    static constexpr const char* FILE = "word_hunt/words.json";
    /// Letters of a word, so that it fits the strip and takes a few matches.
    static constexpr std::size_t SHORTEST = 3;
    static constexpr std::size_t LONGEST = 7;

    /// From the game's data. A file that is missing or broken is reported once and gives no words, so that no
    /// letter is placed; a word that has anything but capitals A to Z, fewer than 3 or more than 7 letters,
    /// or a letter twice, is reported and left out.
    static std::vector<std::string> Load();
    /// Those of `words` that can be spelt, in order.
    static std::vector<std::string> Usable(const std::vector<std::string>& words);
};

} // namespace game
