#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Promise.h"
#include "engine/scene/SingletonMB.h"
#include "liveops/word_hunt/WordHuntPersistenceController.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class WordHuntPanelView;
struct WordHuntConfig;

/// The word hunt of one match scene: the word being spelt and its next letter, what happens when the player
/// swallows that letter (the strip slides in, the letter flies into its tile, and the last letter of a word
/// pays a random reward in coins), and the coins that the show still owes.
class WordHuntController final : public engine::SingletonMB<WordHuntController> {
public:
    /// No letter: there is no word to spell.
    static constexpr char NO_LETTER = 0;

    /// While the strip's show of a letter runs; the match's clock waits for it.
    bool IsBusy() const { return _isBusy; }
    /// The next letter to find, or NO_LETTER.
    char CurrentLetter();
    const std::string& CurrentWord();
    void Initialize();
    /// The player's hole has swallowed the current letter: saved at once, with the reward owed when it ends
    /// a word, and shown while the match goes on.
    void OnLetterCollected();
    /// Coins won that the show has not paid yet.
    int OwedCoins() const { return _owedCoins; }

    /// The distinct letters of the word, in order, that are not among those collected.
    static std::string RemainingLetters(std::string_view word, std::string_view collected);
    /// The same seed and letters give the same one.
    static char ChooseLetter(std::string_view remaining, int seed);
    /// The draw to the nearest multiple of `rounding` (halves to even); a rounding below 1 reads as 1.
    static int RoundReward(int draw, int rounding);

private:
    void OnCreate() override;
    void OnDestroySpecific() override;

    void ChooseWordAndLetter();
    /// `reward` is that of the word this letter completes, already owed.
    engine::Routine ShowLetterCollected(char letter, std::string collectedLetters, std::string word,
                                        std::optional<int> reward);
    engine::Routine AwaitShowStep(engine::Promise step, engine::Ref<WordHuntPanelView> panel);
    engine::Routine ShowCompleted(int letterCount, int coins);
    int DrawReward(const WordHuntConfig& config) const;
    /// Pays that much of what is owed, flying from that point of the screen when it is given.
    void Pay(int coins, std::optional<engine::Vec3> from = {}, int sprites = -1);

    std::vector<std::string> _words;
    WordHuntPersistenceController _persistence;
    std::string _currentWord;
    char _currentLetter = NO_LETTER;
    bool _isInitialized = false;
    bool _isBusy = false;
    int _owedCoins = 0;
};

} // namespace game
