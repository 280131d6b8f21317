#include "play/PlayTest.h"

#include "foundation/wallet/CurrencyV2Controller.h"
#include "progression/star_road/CrownsController.h"

namespace game {
namespace {

constexpr std::string_view ROAD_CROWNS = "starRoadButton/starRoad/face/progress/crowns";

/// A newcomer's first matches on the second home, played by taps alone with the class defaults, but for
/// shorter matches.
class SecondHomeTest : public PlayTest {
protected:
    SecondHomeTest() {
        Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 15}})");
        // The belly would fly the camera in at the homes between these matches.
        Configure(R"({"GeneralConfig": {"IsBellyEnabled": false}})");
    }

    /// Plays a match from Play and comes back; returns the state that the home settles in, after closing the
    /// star road if it opened by itself.
    std::string PlayOneMatch() {
        Play("wait 2.1\ntap play\nfinish");
        return ComeHome();
    }

    /// Taps the free way past the end of a match until the home or a page it opened by itself is in front;
    /// the star road and the special offer are closed, and any other page is left to the test.
    std::string ComeHome() {
        for (int step = 0; step < 40; ++step) {
            const std::string state = Play("wait 1\nstate")["state"];
            if (state == "StarRoad") {
                // A new rank's celebration covers the road until it is dismissed.
                if (!Try("tap close")["ok"].get<bool>()) {
                    Try("tap continue");
                }
            } else if (state == "SpecialOfferV2") {
                // The timed offer that opens after the first match only shows.
                Try("tap close");
            } else if (state == "Home" || state == "WorldsShop") {
                return state;
            } else if (!Try("tap continue")["ok"].get<bool>()) {
                Try("tap decline");
            }
        }
        ADD_FAILURE() << "the home never came back";
        return {};
    }

    bool IsLocked(std::string_view tab) { return IsShown(fmt::format("footer/{}/iconRoot/lock", tab)); }
};

TEST_F(SecondHomeTest, TheFooterOpensItsTabsAsTheMatchesComeAndEachPagePays) {
    Play("until Home\nwait 0.5");
    EXPECT_FALSE(IsShown("footer/Play")) << "no tab has come yet";
    EXPECT_EQ(PlayOneMatch(), "Home");
    EXPECT_FALSE(IsShown("footer/Play"));

    // The second match brings the star road, and with it the Holes tab and the road's button.
    EXPECT_EQ(PlayOneMatch(), "Home");
    ASSERT_TRUE(IsShown("footer/Play"));
    EXPECT_FALSE(IsLocked("Holes"));
    for (const char* tab : {"Stickers", "Worlds", "Powerups"}) {
        EXPECT_TRUE(IsLocked(tab)) << tab;
    }
    const int crowns = Pref(std::string(CrownsController::CROWN_KEY)).get<int>();
    EXPECT_GT(crowns, 0);
    EXPECT_EQ(TextOf(ROAD_CROWNS), fmt::format("<sprite name=Crown>{}", crowns));

    // By the fifth, the worlds shop opens by itself once, and the starting gems buy the first map on offer.
    EXPECT_EQ(PlayOneMatch(), "Home");
    EXPECT_EQ(PlayOneMatch(), "Home");
    EXPECT_EQ(PlayOneMatch(), "WorldsShop");
    const int gems = CurrencyV2Controller::Gems();
    Play("tap Jurassic/buy\nwait 1");
    EXPECT_EQ(CurrencyV2Controller::Gems(), gems - 50);
    Play("tap close");
    EXPECT_EQ(ComeHome(), "Home");
    Play("wait 2.1\ntap play\nuntil Gameplay");
    EXPECT_EQ(Play("state")["map"], "Jurassic");
    Play("finish");

    // The sixth opens the power-ups: an upgrade is bought with the coins won so far.
    EXPECT_EQ(ComeHome(), "Home") << "the shop opens by itself only once a run";
    ASSERT_FALSE(IsLocked("Powerups"));
    Play("tap footer/Powerups\nwait 0.5");
    EXPECT_EQ(Play("state")["state"], "UpgradablePowerupsPopup");
    const int coins = CurrencyV2Controller::Coins();
    ASSERT_GE(coins, 50);
    Play("tap Magnet/upgrade\nwait 0.5");
    EXPECT_EQ(Pref("Kavrin.Optimization.UP.LevelOfMagnet"), 1);
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins - 50);
    Play("tap close\nwait 0.5");
    EXPECT_EQ(Play("state")["state"], "Home");
}

} // namespace
} // namespace game
