/*
 * Plays whole matches to test the word hunt: the hole swallows a letter on the map, the saved
 * progress grows, and a word's last letter starts a show whose tiles pay coins. Configuration and
 * saved progress are written before a match starts, because both decide which letter lies there.
 * While time passes, the tests compare the wallet, the coins the controller still owes and whether
 * the show is busy. Some leave in the middle of the show, by `home` or by Quit, to prove that paid
 * and owed coins add up to one reward.
 */
#include "play/PlayTest.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "liveops/word_hunt/WordHuntController.h"
#include "liveops/word_hunt/WordHuntLetterView.h"
#include "liveops/word_hunt/WordHuntPanelView.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/ports/LiveOpsPorts.h"

#include <functional>

namespace {

using namespace engine;
using namespace game;

/// "BUS", the fourth word of the list: three letters, so three matches spell it.
constexpr int BUS = 3;
// Must agree with the range in the fixture's constructor, where 100 to 101 yields exactly 100: the
// tests treat the upper bound as exclusive.
constexpr int REWARD = 100;

// Shared steps for the tests. Their order matters: the configuration first, then the match, then
// SwallowLetter, which needs a letter on the map.
class WordHuntTest : public PlayTest {
protected:
    WordHuntTest() {
        Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 60},
                      "WordHuntConfig": {"isEnabled": true, "firstTimeAppearance": 1, "rewardMin": 100,
                                         "rewardMax": 101}})");
    }

    // Returns null when no letter lies on the map, so callers that chain Letter()->Letter() rely
    // on a match in which one has appeared.
    static WordHuntLetterView* Letter() {
        const std::vector<WordHuntLetterView*> letters = World::FindAll<WordHuntLetterView>();
        return letters.empty() ? nullptr : letters.front();
    }

    /// Makes the hole large enough, puts it on the letter and gives the letter the time to drop in.
    void SwallowLetter(Hole* by = nullptr) {
        WordHuntLetterView* letter = Letter();
        ASSERT_NE(letter, nullptr);
        // Tested before each use in the loop below, so the wait ends if the letter goes away
        // instead of reading a dead object.
        const Ref<WordHuntLetterView> watched = *letter;
        Hole& hole = by ? *by : *BaseGameManager::Instance->CurrentHole();
        hole.SetLevel(12);
        hole.Object().SetPosition(letter->Object().Position());
        for (int frame = 0; frame < 240 && watched && !watched->IsCollected(); ++frame) {
            Play("wait 0.016");
        }
        ASSERT_TRUE(watched && watched->IsCollected());
    }

    static int Coins() { return CurrencyV2Controller::Coins(); }

    /// The map's coins are left out, so that the wallet moves with the word's reward alone.
    void PayOnlyWords(int reward) {
        // The upper bound is one above the reward, so 150 sends the range 150 to 151 and gives
        // exactly 150. The doubled braces are fmt's escape for literal ones.
        Configure(fmt::format(R"({{"CurrencyV2Config": {{"activeCoinsPercentage": 0}},
                                  "WordHuntConfig": {{"rewardMin": {}, "rewardMax": {}, "rewardRounding": 1}}}})",
                              reward, reward + 1));
    }

    /// Into a match where the next letter is the last of `word`, the word at `index` of the list.
    void OneLetterShort(int index, std::string_view word, std::string_view mode = "Timer") {
        // The letters before the last are saved as collected before the match starts: "HOLE" at
        // index 0 saves "HOL" and leaves E to be found.
        Play(fmt::format("games 4\nset Kavrin_WordHunt_CurrentWordIndex {}\n"
                         "set Kavrin_WordHunt_CollectedLettersInCurrentWord \"{}\"\nmatch {} City",
                         index, word.substr(0, word.size() - 1), mode));
        ASSERT_EQ(Letter()->Letter(), word.back());
    }

    /// Swallows the word's last letter as the clock reaches `seconds`, then checks that `reached` stays false
    /// for as long as the show goes on.
    void ExpectTheClockToWaitForTheShowAt(int seconds, const std::function<bool()>& reached) {
        OneLetterShort(BUS, "BUS");
        // Polled in quarter seconds, so the letter goes in at the first reading that is not above
        // `seconds`. Callers configure a short match first, or this would play through most of the
        // default 60 s.
        while (Play("state")["clock"].get<int>() > seconds) {
            Play("wait 0.25");
        }
        SwallowLetter();
        int waited = 0;
        // `reached` is asked only while the show is busy. Callers wait for the event themselves
        // afterwards, which proves that it was delayed and not lost.
        for (; WordHuntPort::Get().IsBusy(); ++waited) {
            EXPECT_FALSE(reached()) << "after " << waited * 0.25 << " s of the show";
            Play("wait 0.25");
        }
        // More than 8 waits of 0.25 s are over 2 s of show; a clock with 2 s left at the swallow
        // would have run out by then.
        EXPECT_GT(waited, 8) << "the show went on past the clock's end";
    }
};

TEST_F(WordHuntTest, AWordIsSpeltOverMatchesAndPaidOnceEvenWhenTheGameIsLeftDuringTheShow) {
    Play(fmt::format("games 4\nset Kavrin_WordHunt_CurrentWordIndex {}", BUS));
    std::string found;
    for (int match = 0; match < 2; ++match) {
        Play("match Timer City");
        found += Letter()->Letter();
        SwallowLetter();
        Play("wait 0.5");
        EXPECT_TRUE(IsShown("wordHunt/panel")) << "the strip slides in";
        Play("wait 4");
        EXPECT_FALSE(WordHuntController::Instance()->IsBusy());
        EXPECT_FALSE(IsShown("wordHunt/panel")) << "and out again";
        EXPECT_EQ(Pref("Kavrin_WordHunt_CollectedLettersInCurrentWord"), found);
        Play("home");
    }
    Play("match SpeedRun City");
    found += Letter()->Letter();
    std::ranges::sort(found);
    EXPECT_EQ(found, "BSU") << "every letter once";
    SwallowLetter();
    EXPECT_EQ(Pref("Kavrin_WordHunt_CurrentWordIndex"), BUS + 1) << "saved at once";
    EXPECT_EQ(Pref("Kavrin_WordHunt_CollectedLettersInCurrentWord"), "");
    // Late enough for a tile to have paid and early enough for coins to be still owed, which the
    // two bounds on `owed` confirm.
    Play("wait 3.35");
    // The hole goes on eating coins on the map, so the word's share is what is owed when the match is left.
    const int owed = WordHuntController::Instance()->OwedCoins();
    EXPECT_GT(owed, 0) << "left in the middle of the show";
    EXPECT_LT(owed, REWARD) << "some tiles have paid already";
    // Read with no play since `owed`, so wallet and debt belong to the same moment.
    const int beforeLeaving = Coins();
    Quit();
    Play("until Home");
    EXPECT_EQ(Coins(), beforeLeaving + owed) << "paid as the game ended, and once";
    EXPECT_EQ(Pref("Kavrin_WordHunt_CurrentWordIndex"), BUS + 1) << "the progress survives a restart";
    EXPECT_EQ(Pref("Kavrin_WordHunt_LastSeed"), 1);
}

TEST_F(WordHuntTest, AWholeShowPaysTheWholeRewardThroughTheCounter) {
    PayOnlyWords(REWARD);
    Play(fmt::format("games 4\nset Kavrin_WordHunt_CurrentWordIndex {}\nset "
                     "Kavrin_WordHunt_CollectedLettersInCurrentWord \"BU\"",
                     BUS));
    Play("match Timer City");
    EXPECT_EQ(Letter()->Letter(), 'S');
    const int coins = Coins();
    SwallowLetter();
    Play("wait 1");
    EXPECT_TRUE(WordHuntPort::Get().IsBusy());
    Play("wait 8");
    EXPECT_EQ(Coins(), coins + REWARD);
    EXPECT_EQ(WordHuntController::Instance()->OwedCoins(), 0);
    EXPECT_FALSE(WordHuntPort::Get().IsBusy());
}

// Leaves by `home` while the game keeps running. The debt must arrive with that step, and the
// later Quit must find nothing left to pay.
TEST_F(WordHuntTest, LeavingTheMatchDuringTheShowPaysWhatIsOwedOnce) {
    PayOnlyWords(REWARD);
    Play(fmt::format("games 4\nset Kavrin_WordHunt_CurrentWordIndex {}\n"
                     "set Kavrin_WordHunt_CollectedLettersInCurrentWord \"BU\"\nmatch BattleRoyale City",
                     BUS));
    const int coins = Coins();
    SwallowLetter();
    Play("wait 3.35");
    const int owed = WordHuntController::Instance()->OwedCoins();
    ASSERT_GT(owed, 0);
    const int beforeLeaving = Coins();
    EXPECT_EQ(beforeLeaving + owed, coins + REWARD) << "some tiles have paid already";
    Play("home");
    EXPECT_EQ(Coins(), coins + REWARD);
    const int atHome = Coins();
    Quit();
    Play("until Home");
    EXPECT_EQ(Coins(), atHome) << "nothing is paid twice";
}

TEST_F(WordHuntTest, LeavingTheGameJustAfterTheLastLetterPaysTheWordOnce) {
    PayOnlyWords(150);
    OneLetterShort(BUS, "BUS");
    const int coins = Coins();
    SwallowLetter();
    Play("wait 0.2");
    EXPECT_EQ(WordHuntController::Instance()->OwedCoins(), 150) << "booked as the word is completed";
    EXPECT_EQ(Coins(), coins) << "and not paid yet";
    Quit();
    Play("until Home");
    EXPECT_EQ(Coins(), coins + 150);
    Play("match Timer City\nwait 5\nhome");
    EXPECT_EQ(Coins(), coins + 150) << "nor paid again";
}

TEST_F(WordHuntTest, QuittingWhileTheShowWaitsForAPausePaysTheWordOnce) {
    PayOnlyWords(150);
    OneLetterShort(BUS, "BUS");
    const int coins = Coins();
    // The letter can still be swallowed during the pause, but the show holds back. IsBusy is then
    // false although 150 is owed, so it is no sign that everything has been paid.
    BaseGameManager::Instance->GameIsPaused = true;
    SwallowLetter();
    Play("wait 0.5");
    EXPECT_FALSE(WordHuntPort::Get().IsBusy()) << "the show has not begun";
    EXPECT_EQ(WordHuntController::Instance()->OwedCoins(), 150);
    Quit();
    Play("until Home");
    EXPECT_EQ(Coins(), coins + 150);
}

TEST_F(WordHuntTest, EachTilePaysItsShareAndTheRemainderFollowsTwoSecondsLater) {
    PayOnlyWords(150);
    OneLetterShort(0, "HOLE");
    int coins = Coins();
    SwallowLetter();
    std::vector<int> payments;
    std::vector<float> times;
    for (int frame = 0; frame < 60 * 9; ++frame) {
        Play("wait 0.016");
        if (Coins() != coins) {
            payments.push_back(Coins() - coins);
            times.push_back(Time::Now());
            coins = Coins();
        }
    }
    // 150 / 4 is 37 in whole numbers; the four tiles pay 148 and the missing 2 come as a fifth
    // payment.
    EXPECT_EQ(payments, (std::vector{37, 37, 37, 37, 2})) << "150 over 4 tiles";
    ASSERT_EQ(times.size(), 5u);
    EXPECT_GE(times[4] - times[3], 2) << "the remainder once the tiles are done";
    EXPECT_EQ(WordHuntController::Instance()->OwedCoins(), 0);
}

TEST_F(WordHuntTest, AShowThatLosesItsStripOrATileStillEndsAndPays) {
    PayOnlyWords(150);
    // OneLetterShort rewrites the saved progress in each round, so the second plays the same word
    // although the first has completed it.
    for (const bool wholeStrip : {false, true}) {
        SCOPED_TRACE(wholeStrip ? "the strip" : "a tile");
        OneLetterShort(BUS, "BUS");
        const int coins = Coins();
        SwallowLetter();
        Play("wait 1.6");
        ASSERT_TRUE(WordHuntPort::Get().IsBusy());
        WordHuntPanelView& panel = *WordHuntPanelView::Instance;
        (wholeStrip ? panel.Object() : panel.Tiles().front()->Object()).Destroy();
        for (int waited = 0; WordHuntPort::Get().IsBusy() && waited < 40; ++waited) {
            Play("wait 0.25");
        }
        EXPECT_FALSE(WordHuntPort::Get().IsBusy()) << "the clock is not held";
        // A remainder comes two seconds after the tiles, so the wallet is read only after a longer
        // wait.
        Play("wait 2.5");
        EXPECT_EQ(Coins(), coins + 150);
        Play("home");
    }
}

TEST_F(WordHuntTest, AfterTheLastWordTheListStartsAgain) {
    OneLetterShort(25, "COINS");
    SwallowLetter();
    // The saved index runs on past the last word, 25, instead of going back to 0; it is the lookup
    // that turns 26 into the word at index 0.
    EXPECT_EQ(Pref("Kavrin_WordHunt_CurrentWordIndex"), 26);
    EXPECT_EQ(WordHuntController::Instance()->CurrentWord(), "HOLE");
    Play("home\nmatch Timer City");
    EXPECT_NE(std::string_view("HOLE").find(Letter()->Letter()), std::string_view::npos);
}

TEST_F(WordHuntTest, TheExtraTimeOfferWaitsForTheShowOfAWord) {
    Configure(
        R"({"GameDurationConfig": {"GameDurationInSeconds": 12}, "HalfTimeConfig": {"UseHalfTime": false}})");
    ExpectTheClockToWaitForTheShowAt(2, [this] { return IsShown("takeExtraTime"); });
    WaitFor("takeExtraTime", 3);
}

TEST_F(WordHuntTest, TheMatchEndsOnlyAfterTheShowOfAWord) {
    Configure(
        R"({"GameDurationConfig": {"GameDurationInSeconds": 12}, "HalfTimeConfig": {"UseHalfTime": false},
                  "ExtraTimeConfig": {"ExtraTimeEnabled": false}})");
    ExpectTheClockToWaitForTheShowAt(2, [this] { return Play("state")["state"] == "EndGame"; });
    Play("until EndGame 3");
}

TEST_F(WordHuntTest, ALetterThatARivalSwallowsComesBackToItsPlaceAndCountsForNothing) {
    Play("games 4\nmatch Timer City");
    const char letter = Letter()->Letter();
    const Vec3 place = Letter()->Object().Position();
    Hole& rival = *BaseGameManager::Instance->CurrentHoles().back();
    SwallowLetter(&rival);
    // Shrunk and moved 40 units away, or the rival would sit on the spot where the letter returns
    // and could swallow it again.
    rival.SetLevel(1);
    rival.Object().SetPosition(place + Vec3(40, 0, 0));
    // Null and not an empty string: nothing has been saved under this key at all.
    EXPECT_EQ(Pref("Kavrin_WordHunt_CollectedLettersInCurrentWord"), nullptr);
    Play("wait 2.1");
    ASSERT_NE(Letter(), nullptr) << "back within two seconds";
    EXPECT_EQ(Letter()->Letter(), letter);
    EXPECT_LT(glm::distance(Letter()->Object().Position(), place), 0.01f);
    EXPECT_FALSE(WordHuntPort::Get().IsBusy());
}

TEST_F(WordHuntTest, TheHalfTimeBreakWaitsForTheShowOfAWord) {
    Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 24}})");
    Play(fmt::format("games 4\nset Kavrin_WordHunt_CurrentWordIndex {}\n"
                     "set Kavrin_WordHunt_CollectedLettersInCurrentWord \"BU\"\nmatch Timer City",
                     BUS));
    // Half of 24 s is 12, so the letter goes in at about 13, just before the break. Nine or more
    // waits of 0.25 s then carry the show past that point.
    while (Play("state")["clock"].get<int>() > 13) {
        Play("wait 0.25");
    }
    SwallowLetter();
    int waited = 0;
    for (; WordHuntPort::Get().IsBusy(); ++waited) {
        EXPECT_FALSE(IsShown("getBigger")) << "the break comes after the show";
        Play("wait 0.25");
    }
    EXPECT_GT(waited, 8) << "the show went on past the break's time";
    WaitFor("getBigger");
    EXPECT_EQ(Pref("Kavrin_WordHunt_CurrentWordIndex"), BUS + 1);
}

TEST_F(WordHuntTest, NoLetterWithAnIntervalOfZeroBeforeTheFirstGameOrOnAMapWithoutPlaces) {
    Configure(R"({"WordHuntConfig": {"spawnLettersInLevelInterval": 0}})");
    Play("games 4\nmatch Timer City");
    EXPECT_EQ(Letter(), nullptr);
    Play("home");
    Configure(R"({"WordHuntConfig": {"spawnLettersInLevelInterval": 1, "firstTimeAppearance": 50}})");
    Quit();
    Play("match Timer City");
    EXPECT_EQ(Letter(), nullptr);
    Play("home");
    Configure(R"({"WordHuntConfig": {"firstTimeAppearance": 0}})");
    Quit();
    Play("games 0\nmatch Timer Onboarding");
    // The controller has chosen a letter here, which shows that the map keeps it away and not the
    // configuration.
    EXPECT_NE(WordHuntController::Instance()->CurrentLetter(), WordHuntController::NO_LETTER);
    EXPECT_EQ(Letter(), nullptr) << "the first map has no place for one";
}

} // namespace
