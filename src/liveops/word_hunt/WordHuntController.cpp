#include "liveops/word_hunt/WordHuntController.h"

#include "engine/core/Collections.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/motion/Promise.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "liveops/word_hunt/WordHuntPanelView.h"
#include "liveops/word_hunt/WordHuntWords.h"
#include "match/core/BaseGameManager.h"
#include "match/flow/hud/UISkinNotification.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

constexpr std::string_view REWARD_SOURCE = "WordHunt";
/// Seconds of the show, on the match's clock.
constexpr float BEFORE_COMPLETION = 0.3f;
constexpr float REMAINDER_DELAY = 2;
constexpr float AFTER_COMPLETION = 0.5f;
constexpr float BEFORE_HIDE = 1;
constexpr float AFTER_HIDE = 0.2f;
/// The longest step of the show, the completion of a word of seven letters, takes under 4 s.
constexpr float STEP_LIMIT = 6;

bool IsMatchPaused() {
    return BaseGameManager::Instance && BaseGameManager::Instance->GameIsPaused;
}

bool IsShowingSkinNotification() {
    return UISkinNotification::Instance && UISkinNotification::Instance->IsShowingNotification();
}

} // namespace

void WordHuntController::OnCreate() {
    _words = WordHuntWords::Load();
}

void WordHuntController::OnDestroySpecific() {
    // Leaving the match, or the game, during the show loses none of the word's coins.
    Pay(_owedCoins);
}

std::string WordHuntController::RemainingLetters(std::string_view word, std::string_view collected) {
    std::string remaining;
    for (const char letter : word) {
        if (!Contains(collected, letter) && !Contains(remaining, letter)) {
            remaining.push_back(letter);
        }
    }
    return remaining;
}

char WordHuntController::ChooseLetter(std::string_view remaining, int seed) {
    return remaining.empty() ? NO_LETTER : GetRandom(remaining, seed);
}

int WordHuntController::RoundReward(int draw, int rounding) {
    const int step = std::max(rounding, 1);
    return step * static_cast<int>(std::nearbyint(static_cast<float>(draw) / static_cast<float>(step)));
}

void WordHuntController::Initialize() {
    if (!std::exchange(_isInitialized, true)) {
        ChooseWordAndLetter();
    }
}

char WordHuntController::CurrentLetter() {
    Initialize();
    return _currentLetter;
}

const std::string& WordHuntController::CurrentWord() {
    Initialize();
    return _currentWord;
}

void WordHuntController::ChooseWordAndLetter() {
    _currentWord.clear();
    _currentLetter = NO_LETTER;
    // Each word is tried at most once, so that a list with nothing left to find cannot hold the game.
    for (std::size_t tried = 0; tried <= _words.size() && !_words.empty(); ++tried) {
        const std::string word = GetLooped(_words, _persistence.CurrentWordIndex());
        const std::string remaining = RemainingLetters(word, _persistence.CollectedLettersInCurrentWord());
        if (!remaining.empty()) {
            _currentWord = word;
            _currentLetter = ChooseLetter(remaining, _persistence.LastSeed());
            return;
        }
        _persistence.SetCurrentWordIndex(_persistence.CurrentWordIndex() + 1);
        _persistence.SetCollectedLettersInCurrentWord("");
    }
}

void WordHuntController::OnLetterCollected() {
    Initialize();
    if (_currentLetter == NO_LETTER) {
        return;
    }
    const std::string word = _currentWord;
    const char letter = _currentLetter;
    OptimizationCustomEventTrackerWrapper::TrackCustomEvent(
        "LetterCollected", {{"Word", word}, {"Letter", std::string(1, letter)}});
    const std::string collected = _persistence.CollectedLettersInCurrentWord();
    const bool completes = collected.size() + 1 >= word.size();
    // Booked with the word's completion, so that leaving at any moment of the show still pays it, once.
    std::optional<int> reward;
    if (completes) {
        reward = DrawReward(Configs().wordHuntConfig);
        _owedCoins += *reward;
    }
    StartRoutine(ShowLetterCollected(letter, collected, word, reward));
    _persistence.SetCollectedLettersInCurrentWord(collected + letter);
    _persistence.SetLetterSizeIndex(_persistence.LetterSizeIndex() + 1);
    _persistence.Save();
    if (completes) {
        OptimizationCustomEventTrackerWrapper::TrackCustomEvent("WordCompleted", {{"Word", word}});
        _persistence.SetCurrentWordIndex(_persistence.CurrentWordIndex() + 1);
        _persistence.SetLastSeed(_persistence.LastSeed() + 1);
        _persistence.SetCollectedLettersInCurrentWord("");
    }
    ChooseWordAndLetter();
    _persistence.Save();
}

Routine WordHuntController::ShowLetterCollected(char letter, std::string collectedLetters, std::string word,
                                                std::optional<int> reward) {
    const Ref<WordHuntPanelView> panel = WordHuntPanelView::Instance;
    if (panel) {
        panel->SetWord(word);
        panel->SetFilledLetters(collectedLetters);
    }
    // A pause taken first, the half-time break, goes before the show: the clock never waits for a show that
    // has not begun.
    co_await Until([] { return !IsMatchPaused(); });
    _isBusy = true;
    co_await Until([] { return !IsShowingSkinNotification(); });
    if (panel) {
        std::vector<Promise> arrival;
        arrival.push_back(panel->Show());
        arrival.push_back(panel->ShowLetterAtPlayer(letter));
        co_await AwaitShowStep(Promise::All(arrival), panel);
    }
    if (panel) {
        co_await AwaitShowStep(panel->ShowLetterCollected(letter), panel);
    }
    if (reward) {
        co_await ShowCompleted(CountOf(word), *reward);
    }
    co_await Seconds(BEFORE_HIDE);
    if (panel) {
        co_await AwaitShowStep(panel->Hide(false), panel);
    }
    co_await Seconds(AFTER_HIDE);
    _isBusy = false;
}

Routine WordHuntController::AwaitShowStep(Promise step, Ref<WordHuntPanelView> panel) {
    // A step whose strip or tile goes away mid-way never ends: the show goes on without it, so that the
    // match's clock is not held.
    const float giveUpAt = Time::Now() + STEP_LIMIT;
    co_await Until([&] { return step.IsResolved() || !panel || Time::Now() >= giveUpAt; });
    if (!step.IsResolved()) {
        Log::Warning("The word hunt's strip went away during its show; the show goes on without it");
    }
}

int WordHuntController::DrawReward(const WordHuntConfig& config) const {
    const int draw = Random::Range(config.rewardMin, std::max(config.rewardMax, config.rewardMin + 1));
    return std::max(RoundReward(draw, config.rewardRounding), 0);
}

Routine WordHuntController::ShowCompleted(int letterCount, int coins) {
    const int remainder = coins % std::max(letterCount, 1);
    co_await Seconds(BEFORE_COMPLETION);
    const auto paid = std::make_shared<int>(0);
    const Ref<WordHuntPanelView> panel = WordHuntPanelView::Instance;
    if (panel) {
        auto payShare = Guarded(this, [this, paid](int share, Vec3 from, int sprites) {
            *paid += share;
            Pay(share, from, sprites);
        });
        co_await AwaitShowStep(panel->PlayCompletionAnimation(coins, payShare), panel);
    }
    // The tiles that could not pay, for want of a strip, pay here.
    Pay(coins - remainder - *paid);
    After(REMAINDER_DELAY, [this, remainder] { Pay(remainder); });
    co_await Seconds(AFTER_COMPLETION);
}

void WordHuntController::Pay(int coins, std::optional<Vec3> from, int sprites) {
    coins = std::min(coins, _owedCoins);
    if (coins <= 0) {
        return;
    }
    _owedCoins -= coins;
    std::optional<RewardFlight> flight;
    if (from) {
        flight = RewardFlight{.fromPosition = *from, .spriteAmount = sprites, .spriteScaleFactor = 0.5f};
    }
    CurrencyV2Controller::AddReward({coins, CurrencyType::Coins}, REWARD_SOURCE, flight);
}

} // namespace game
