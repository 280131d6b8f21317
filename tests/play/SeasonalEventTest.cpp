#include "play/PlayTest.h"

#include "foundation/profile/PlayerData.h"
#include "foundation/wallet/CurrencyV2Controller.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::string_view PANEL = "seasonalEvent/canvas/content/cardPlace/card";
constexpr std::string_view BUTTON = "seasonalEventButton";
constexpr std::string_view PENDING = "Kavrin_SeasonalEventChristmas_PendingCollectibles";
constexpr std::string_view APPLIED = "Kavrin_SeasonalEventChristmas_CollectibleCount";
constexpr int WEEK_SECONDS = 168 * 3600;

/// The Christmas event switched on, with short matches.
class SeasonalEventTest : public PlayTest {
protected:
    SeasonalEventTest() {
        // The belly would fly the camera in at the homes between these matches.
        Configure(R"({"GeneralConfig": {"IsBellyEnabled": false}})");
        Configure(R"({"SeasonalEventChristmasConfig": {"isEnabled": true},
                      "GameDurationConfig": {"GameDurationInSeconds": 3},
                      "RvForSpecialModeConfig": {"IsEnabled": false}})");
    }

    std::string State() { return Play("state")["state"]; }
    /// From the end of a match, past the end screens, to the home or the event's panel, whichever comes.
    void BackToHome() {
        for (int glance = 0; glance < 80 && State() != "Home" && State() != "SeasonalEvent"; ++glance) {
            for (std::string_view way : {"continue", "decline", "claim"}) {
                if (Try(fmt::format("tap {}", way))["ok"]) {
                    break;
                }
            }
            Play("wait 0.5");
        }
    }
    int Saved(std::string_view key) {
        const Json value = Pref(std::string(key));
        return value.is_null() ? 0 : value.get<int>();
    }
};

TEST_F(SeasonalEventTest, FromTheSeventhGameItsPanelLeadsToTheChristmasMapAndEachMilestonePaysOnce) {
    Play("games 6\nuntil Home\nwait 1");
    EXPECT_FALSE(IsShown(PANEL)) << "too early";
    Play("match Timer City\nfinish");
    BackToHome();
    ASSERT_EQ(State(), "SeasonalEvent") << "the seventh game's home introduces the event";
    ASSERT_TRUE(IsShown(PANEL));
    EXPECT_EQ(TextOf("cardPlace/card/foot/time/timer"), "7d 0h");
    // Closed, it lets the home's other pages have their turn.
    Play("tap close\nwait 1\nhome");
    ASSERT_TRUE(IsShown(BUTTON));
    EXPECT_EQ(TextOf(fmt::format("{}/face/amount/count", BUTTON)), "10");

    Play(fmt::format("tap {}\nwait 1\ntap playEvent\nuntil Gameplay", BUTTON));
    EXPECT_EQ(Play("state")["map"], "Christmas");
    // What the canes taken in this match come to.
    Play(fmt::format("set {} 250\nfinish", PENDING));
    const int coins = CurrencyV2Controller::Coins();
    const int gems = CurrencyV2Controller::Gems();
    BackToHome();
    ASSERT_EQ(State(), "SeasonalEvent") << "back from the event's map, the panel applies the canes";
    Try("tap close");
    EXPECT_EQ(State(), "SeasonalEvent") << "no way out while the canes fly";

    // Closed while they fly, the game has applied and paid nothing yet.
    Play("wait 3");
    Quit();
    Play("until Home\nhome\nwait 1");
    EXPECT_EQ(Saved(PENDING), 250);
    EXPECT_EQ(Saved(APPLIED), 0);
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins);
    // The button's panel flies them again; closed during the celebrations, everything has been paid.
    Play(fmt::format("tap {}\nwait 16", BUTTON));
    EXPECT_EQ(Saved(PENDING), 0);
    EXPECT_EQ(Saved(APPLIED), 250);
    Quit();
    Play(fmt::format("until Home\nhome\nwait 1\ntap {}\nwait 30", BUTTON));
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins + 25 + 50) << "each milestone once";
    EXPECT_EQ(CurrencyV2Controller::Gems(), gems + 10);
    Play("tap close\nwait 1\nhome");
    EXPECT_FALSE(IsShown(PANEL));
    EXPECT_EQ(TextOf(fmt::format("{}/face/amount/count", BUTTON)), "400");

    // The reindeer, won at 50, is worn from the star road's tab.
    Play("tap footer/Holes\nwait 0.5\ntap tabStarRoad\nwait 0.5");
    // It comes after the road's own characters, at the foot of the list.
    for (int drag = 0; drag < 12 && !Try("tap rudolph/select")["ok"]; ++drag) {
        Play("press 270 640\nmove 270 420\nmove 270 200\nrelease\nwait 0.6");
    }
    Play("wait 0.5");
    EXPECT_EQ(PlayerData::Instance().character, "rudolph");
}

TEST_F(SeasonalEventTest, AWeekAfterItFirstShowedTheEventIsOverAndNeverComesBack) {
    Play("games 7\nuntil SeasonalEvent\nwait 1\ntap close\nwait 1\nhome");
    ASSERT_TRUE(IsShown(BUTTON));
    Play(fmt::format("set {} 30\nset {} 12", APPLIED, PENDING));
    Play(fmt::format("clock {}\nmatch Timer City\nfinish", WEEK_SECONDS));
    BackToHome();
    ASSERT_EQ(State(), "SeasonalEvent") << "the closing panel, once";
    EXPECT_EQ(TextOf("finished"), "The Christmas event is complete!");
    EXPECT_FALSE(IsShown("playEvent"));
    Play("wait 5");
    EXPECT_EQ(Saved(PENDING), 12) << "pending canes lapse";
    Play("tap close\nwait 1");
    EXPECT_FALSE(IsShown(BUTTON));

    Play("match Timer City\nfinish");
    BackToHome();
    EXPECT_EQ(State(), "Home");
    EXPECT_FALSE(IsShown(PANEL));
    EXPECT_FALSE(IsShown(BUTTON));
    Quit();
    Play("until Home\nwait 2");
    EXPECT_FALSE(IsShown(PANEL)) << "not after a restart either";
    EXPECT_FALSE(IsShown(BUTTON));
}

/// The classic home, where ranks give the characters and no star road keeps them.
class ClassicSeasonalEventTest : public SeasonalEventTest {
protected:
    ClassicSeasonalEventTest() {
        ConfigureFrom("classic.json");
        Configure(R"({"SeasonalEventChristmasConfig": {"isEnabled": true}})");
    }
};

TEST_F(ClassicSeasonalEventTest, TheClassicHomeOpensThePanelAndWearsTheCharacterWonAtOnce) {
    Play(fmt::format("games 7\nset {} 60\nuntil SeasonalEvent", PENDING));
    ASSERT_TRUE(IsShown(PANEL));
    Play("wait 20");
    EXPECT_EQ(Saved(APPLIED), 60);
    EXPECT_EQ(PlayerData::Instance().skin, 57) << "the reindeer, won at 50, is worn";
    EXPECT_FALSE(Pref("Kavrin_SeasonalEventChristmas_skin_unlocked_57").is_null());
    EXPECT_EQ(Pref("Kavrin_SeasonalEventChristmas_skin_at_rank57"), 0);
    Play("tap close\nwait 1\nhome");
    EXPECT_TRUE(IsShown(BUTTON));
}

} // namespace
} // namespace game
