/*
 * Walks the Tools tab of the cheat page, from the home and from inside a match, and checks that
 * its buttons act on the game and not just on their own labels. The page is long, so the tests
 * drag it up a fixed distance to bring lower rows within reach, and the number of drags depends on
 * the order of its rows.
 */
#include "play/PlayTest.h"

namespace {

class DeveloperToolsPageTest : public PlayTest {
protected:
    DeveloperToolsPageTest() { options.dev = true; }

    void OpenToolsPage() {
        Play("until Home\ntap settings\nwait 1\ntap cheats\nwait 0.5\ntap Tools\nwait 0.3");
    }
    /// Slowly, so that the page stops where the finger leaves it.
    void ScrollDown() {
        // The finger goes from 900 up to 200 in 14 moves of 50. The wait before the release lets
        // the page come to rest while still held.
        std::string script = "press 270 900\n";
        for (int y = 850; y >= 200; y -= 50) {
            script += fmt::format("move 270 {}\n", y);
        }
        Play(script + "wait 0.5\nrelease\nwait 0.3");
    }
};

TEST_F(DeveloperToolsPageTest, TheChosenMapIsTheNextMatchs) {
    OpenToolsPage();
    Play("tap Western");
    EXPECT_EQ(TextOf("nextMap"), "Next map: Western");
    // The match is begun by the play button, because the match command would name a map itself.
    Play("tap debugger/view/close\nhome\ntap play\nuntil Gameplay 60");
    EXPECT_EQ(Play("state")["map"], "Western");
}

TEST_F(DeveloperToolsPageTest, CommandsInAMatchCountGroupAndGrowByName) {
    Play("until Home\nhome\nmatch Timer Mall\ntap cheats/strip/debug\nwait 0.5\ntap Tools\nwait 0.3");
    Play("tap Measure the hole\nwait 0.2\ntap Refresh");
    EXPECT_NE(TextOf("cameraDistance"), "Hole to camera: not measured");
    Play("tap None");
    ScrollDown();
    EXPECT_TRUE(TextOf("counted")->starts_with("None "));
    Play("tap Group And Rename Falling Objects");
    EXPECT_TRUE(TextOf("edited")->starts_with("Grouped by size: "));
    ScrollDown();
    ScrollDown();
    EXPECT_EQ(TextOf("valueHoleLevel"), "Hole level: 1");
    Play("tap Hole level 10");
    EXPECT_EQ(TextOf("valueHoleLevel"), "Hole level: 10");
    Play("tap debugger/view/close\nwait 0.5");
    EXPECT_EQ(Play("state")["holes"][0]["level"], 10);
}

TEST_F(DeveloperToolsPageTest, ValuesByNameFollowTheWallet) {
    OpenToolsPage();
    for (int page = 0; page < 4; ++page) {
        ScrollDown();
    }
    const std::string before = *TextOf("valueCoins");
    Play("tap Coins + 1000");
    // substr(7) drops "Coins: ", which is seven characters, and leaves the number: "Coins: 250"
    // must become "Coins: 1250".
    EXPECT_EQ(TextOf("valueCoins"), fmt::format("Coins: {}", std::stoi(before.substr(7)) + 1000));
    EXPECT_EQ(TextOf("valueFreeGems"), "Store's free gems: 3");
}

} // namespace
