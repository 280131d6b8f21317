#pragma once

#include "foundation/persistence/AbstractPersistenceController.h"

namespace game {

/// The word hunt's progress, read from and written to the preferences at once: which word, its letters found
/// so far, and the seeds that fix where and how large its letters come.
class WordHuntPersistenceController final : public AbstractPersistenceController {
public:
    std::string_view KeyPrefix() const override { return "WordHunt"; }

    /// Counts up without end; the list of words wraps round.
    int CurrentWordIndex() const { return GetInt("CurrentWordIndex"); }
    void SetCurrentWordIndex(int index) { SetInt("CurrentWordIndex", index); }
    /// In the order found.
    std::string CollectedLettersInCurrentWord() const { return GetString("CollectedLettersInCurrentWord"); }
    void SetCollectedLettersInCurrentWord(std::string_view letters) {
        SetString("CollectedLettersInCurrentWord", letters);
    }
    /// One more with each word spelt out.
    int LastSeed() const { return GetInt("LastSeed"); }
    void SetLastSeed(int seed) { SetInt("LastSeed", seed); }
    /// The step of the letters' sizes, one more with each letter found.
    int LetterSizeIndex() const { return GetInt("LetterSizeIndex"); }
    void SetLetterSizeIndex(int index) { SetInt("LetterSizeIndex", index); }
    int LetterSizeOrderSeed() const { return GetInt("LetterSizeOrderSeed"); }
    void SetLetterSizeOrderSeed(int seed) { SetInt("LetterSizeOrderSeed", seed); }
};

} // namespace game
