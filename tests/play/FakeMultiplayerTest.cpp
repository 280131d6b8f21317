/*
 * Checks the flags and nicknames that make computer rivals pass for players, and the lobby that
 * seems to gather them. The first test follows the player's own flag through three runs, with a
 * local server answering the country lookup in the second. The other samples the lobby's counter
 * until the match timer appears, then inspects the holes.
 */
#include "engine/core/Collections.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/flow/multiplayer/ImprovedFakeMultiplayerController.h"
#include "play/PlayTest.h"
#include "support/LoopbackServer.h"

using namespace game;
using engine::Sprite;

namespace {

class FakeMultiplayerTest : public PlayTest {
protected:
    static ImprovedFakeMultiplayerController& Controller() {
        return *ImprovedFakeMultiplayerController::Instance();
    }
};

TEST_F(FakeMultiplayerTest, OnlyARealAnswerOfTheLookupIsKept) {
    Play("until Home");
    EXPECT_EQ(Controller().PlayerFlag(), Sprite::FromEmoji("🇺🇸"));
    // The flag shown is a fallback; storing it would make it look like an answer.
    EXPECT_TRUE(Pref("PlayerCountryCode").is_null());
    Quit();

    const LoopbackServer service(200, R"({"countryCode": "FR"})");
    options.geolocationAddress = service.Url();
    // The answer arrives over a real socket, so real time has to pass too: up to 1000 sleeps of 5
    // ms.
    for (int wait = 0; wait < 1000 && Pref("PlayerCountryCode").is_null(); ++wait) {
        Play("wait 0.02");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Quit();

    // Without an address, the French flag can only come from the stored code.
    options.geolocationAddress.clear();
    Play("until Home");
    EXPECT_EQ(Controller().PlayerFlag(), Sprite::FromEmoji("🇫🇷"));
}

TEST_F(FakeMultiplayerTest, TheLobbyFillsAndTheRivalsHaveFlagsAndNicknames) {
    Configure(R"({"ImprovedSenseOfMultiplayerConfig": {"isEnabled": true}})");
    Play("home\nwait 2.5\ntap play");
    std::vector<std::string> counts;
    for (int step = 0; step < 200 && !IsShown("timer/pill"); ++step) {
        Play("wait 0.05");
        if (const auto count = TextOf("matchmaking/footer/bar/label");
            count && !engine::Contains(counts, *count)) {
            counts.push_back(*count);
        }
    }
    EXPECT_EQ(counts,
              (std::vector<std::string>{"1 / 7", "2 / 7", "3 / 7", "4 / 7", "5 / 7", "6 / 7", "7 / 7"}));

    Play("wait 0.5");
    EXPECT_EQ(TextOf("rankingImproved/rows/row0/content/position"), "1");
    EXPECT_FALSE(IsShown("ranking/row0/content"));
    for (const auto& hole : BaseGameManager::Instance->CurrentHoles()) {
        EXPECT_TRUE(hole->Flag());
        // A bot's name must come from the list, and the player's must not.
        EXPECT_EQ(engine::Contains(Controller().Nicknames().Strings(), hole->Pseudo()), hole->IsBot());
    }
}

} // namespace
