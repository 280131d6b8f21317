#include "play/PlayTest.h"

#include "engine/scene/World.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "liveops/word_hunt/WordHuntController.h"
#include "liveops/word_hunt/WordHuntLetterView.h"
#include "liveops/word_hunt/WordHuntPanelView.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/ports/LiveOpsPorts.h"

namespace {

using namespace engine;
using namespace game;

/// "BUS", the fourth word of the list: three letters, so three matches spell it.
constexpr int BUS = 3;
constexpr int REWARD = 100;

class WordHuntTest : public PlayTest {
protected:
    WordHuntTest() {
        Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 60},
                      "WordHuntConfig": {"isEnabled": true, "firstTimeAppearance": 1, "rewardMin": 100,
                                         "rewardMax": 101}})");
    }

    static WordHuntLetterView* Letter() {
        const std::vector<WordHuntLetterView*> letters = World::FindAll<WordHuntLetterView>();
        return letters.empty() ? nullptr : letters.front();
    }

    /// Makes the hole large enough, puts it on the letter and gives the letter the time to drop in.
    void SwallowLetter(Hole* by = nullptr) {
        WordHuntLetterView* letter = Letter();
        ASSERT_NE(letter, nullptr);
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
    Play("wait 3.35");
    // The hole goes on eating coins on the map, so the word's share is what is owed when the match is left.
    const int owed = WordHuntController::Instance()->OwedCoins();
    EXPECT_GT(owed, 0) << "left in the middle of the show";
    EXPECT_LT(owed, REWARD) << "some tiles have paid already";
    const int beforeLeaving = Coins();
    Quit();
    Play("until Home");
    EXPECT_EQ(Coins(), beforeLeaving + owed) << "paid as the game ended, and once";
    EXPECT_EQ(Pref("Kavrin_WordHunt_CurrentWordIndex"), BUS + 1) << "the progress survives a restart";
    EXPECT_EQ(Pref("Kavrin_WordHunt_LastSeed"), 1);
}

TEST_F(WordHuntTest, AWholeShowPaysTheWholeRewardThroughTheCounter) {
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
    EXPECT_GE(Coins(), coins + REWARD) << "with the coins eaten meanwhile";
    EXPECT_EQ(WordHuntController::Instance()->OwedCoins(), 0);
    EXPECT_FALSE(WordHuntPort::Get().IsBusy());
}

TEST_F(WordHuntTest, LeavingTheMatchDuringTheShowPaysWhatIsOwedOnce) {
    Play(fmt::format("games 4\nset Kavrin_WordHunt_CurrentWordIndex {}\n"
                     "set Kavrin_WordHunt_CollectedLettersInCurrentWord \"BU\"\nmatch BattleRoyale City",
                     BUS));
    SwallowLetter();
    Play("wait 3.35");
    const int owed = WordHuntController::Instance()->OwedCoins();
    ASSERT_GT(owed, 0);
    const int beforeLeaving = Coins();
    Play("home");
    // The end of the match pays its own rewards besides.
    EXPECT_GE(Coins(), beforeLeaving + owed);
    const int atHome = Coins();
    Quit();
    Play("until Home");
    EXPECT_EQ(Coins(), atHome) << "nothing is paid twice";
}

TEST_F(WordHuntTest, ALetterThatARivalSwallowsComesBackToItsPlaceAndCountsForNothing) {
    Play("games 4\nmatch Timer City");
    const char letter = Letter()->Letter();
    const Vec3 place = Letter()->Object().Position();
    Hole& rival = *BaseGameManager::Instance->CurrentHoles().back();
    SwallowLetter(&rival);
    rival.SetLevel(1);
    rival.Object().SetPosition(place + Vec3(40, 0, 0));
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

TEST_F(WordHuntTest, NoLetterWithAnIntervalOfZeroOrBeforeTheFirstGame) {
    Configure(R"({"WordHuntConfig": {"spawnLettersInLevelInterval": 0}})");
    Play("games 4\nmatch Timer City");
    EXPECT_EQ(Letter(), nullptr);
    Play("home");
    Configure(R"({"WordHuntConfig": {"spawnLettersInLevelInterval": 1, "firstTimeAppearance": 50}})");
    Quit();
    Play("match Timer City");
    EXPECT_EQ(Letter(), nullptr);
}

} // namespace
