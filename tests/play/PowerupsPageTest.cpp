/*
 * Opens the page of power-up upgrades from the home and checks its purchases, its video button,
 * its slide, its list and the tab that leads to it, then the start power-up and the fast loading
 * screen. Most page tests begin with OpenPage, which sets the match count and the coins before the
 * home appears and then taps the tab. From there they tap widgets, let time pass and compare the
 * screen with the saved values and the controllers' state. Waits are part of the checks: short
 * ones look into an animation or the home's guard, longer ones look after it.
 */
#include "play/PlayTest.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/ScrollView.h"
#include "foundation/modes/MapManager.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "home/HomeManager.h"
#include "home/footer/FooterController.h"
#include "home/play/HomePlay.h"
#include "home/ports/FastLoadingPort.h"
#include "host/sdk/Toruvan.h"
#include "liveops/common/FastLoadingScreenController.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "progression/ports/HoleBellyScreenPort.h"
#include "progression/powerups/CoinsDailyButton.h"
#include "progression/powerups/InGamePickablePowerup.h"
#include "progression/powerups/StartPowerupButton.h"
#include "progression/powerups/UpgradablePowerupView.h"
#include "progression/powerups/UpgradablePowerupsHoleBellyButton.h"
#include "progression/powerups/UpgradablePowerupsPopupController.h"

#include <fmt/format.h>

namespace {

using namespace engine;
using namespace game;

class PowerupsPageTest : public PlayTest {
protected:
    /// The page's offset from its place, while it shows; it slides 1500 units, mostly off the screen.
    static std::optional<float> SheetX() {
        const SceneObject& page = Page().Object();
        const SceneObject* sheet = page.FindChild("sheet");
        // A hidden page gives no value, which is not the same as an offset of 0.
        // EXPECT_FALSE(SheetX()) therefore means the page is gone, and value() throws if it is
        // gone when it should show.
        return page.IsActive() ? std::optional(sheet->Get<ui::Rect>()->AnchoredPosition().x) : std::nullopt;
    }
    static UpgradablePowerupsPopupController& Page() { return *UpgradablePowerupsPopupController::Instance; }
    static FooterButton& Tab() { return FooterController::Instance->Button(FooterButtonType::Powerups); }
    static Hole& Player() { return *BaseGameManager::Instance->CurrentHole(); }

    /// From the sixth match on, past the home's guard.
    void OpenPage(int coins) {
        // The match count and the coins are set before the home comes up, so the tab is already
        // unlocked and the page opens with that balance.
        Play(
            fmt::format("games 6\nset Kavrin.Optimization.CurrencyV2.coins {}\nuntil Home\nwait 2.1", coins));
        Play("tap footer/Powerups\nwait 1");
        ASSERT_EQ(Play("state")["state"], "UpgradablePowerupsPopup");
    }

    /// Seconds for which the player's magnet runs after its pickup is swallowed.
    float MagnetSeconds() {
        std::vector<InGamePickablePowerup*> pickups = World::FindAll<InGamePickablePowerup>();
        EXPECT_EQ(pickups.size(), 1u);
        InGamePickablePowerup& pickup = *pickups.front();
        // Whatever kind the pickup came as, it is turned into a magnet before the hole reaches it,
        // so the result does not depend on which one the match offered.
        pickup.DebugChangePowerup(3);
        Player().Object().SetPosition(pickup.Object().Position());
        const SceneObject& magnet = *Player().references.powerUps->FindChild("Magnet");
        // Stops at the frame in which the magnet starts, or after just under a second; if it never
        // starts, the method returns 0.
        for (int frame = 0; frame < 60 && !magnet.IsActive(); ++frame) {
            Play("wait 0.016");
        }
        float seconds = 0;
        // Counted in quarters of a second, so the result can be up to 0.25 too long; callers need
        // a margin for that. The limit of 30 ends the loop for a magnet that never stops.
        for (; magnet.IsActive() && seconds < 30; seconds += 0.25f) {
            Play("wait 0.25");
        }
        return seconds;
    }
};

TEST_F(PowerupsPageTest, AnUpgradeBoughtOnTheTabActsInTheNextMatch) {
    OpenPage(60);
    Play("tap Magnet/upgrade\nwait 0.5");
    // The upgrade costs 50 of the 60 coins. The 10 left are too few for another, which is why the
    // tab's badge goes out.
    EXPECT_EQ(CurrencyV2Controller::Coins(), 10);
    EXPECT_EQ(Pref("Kavrin.Optimization.UP.LevelOfMagnet"), 1);
    EXPECT_FALSE(Tab().IsNotificationShown()) << "10 coins buy nothing";
    Play("tap close\nwait 0.5");
    EXPECT_EQ(Play("state")["state"], "Home");
    EXPECT_FALSE(SheetX());

    Play("match Timer City");
    EXPECT_NEAR(MagnetSeconds(), 8, 0.5) << "the first level's 8 s, where a fresh magnet runs 6";
}

TEST_F(PowerupsPageTest, WithoutTheCoinsEveryUpgradeIsFadedAndAPressOnlyShakesTheVideoButton) {
    // One coin short of the price of 50.
    OpenPage(49);
    const auto rows = Page().Rows();
    ASSERT_EQ(rows.size(), 4u);
    for (const UpgradablePowerupView* row : rows) {
        EXPECT_EQ(row->UpgradeButtonAlpha(), UpgradablePowerupView::UNAFFORDABLE_ALPHA)
            << row->Object().Name();
    }
    // Looks the widget up on every call, because a report keeps the size it had when it was made.
    const auto videoWidth = [] { return ui::FindWidget("video/coins").value().rect.z; };
    const float width = videoWidth();
    // Caught in the middle of the shake; a second later the width has to be back exactly.
    Play("tap Magnet/upgrade\nwait 0.25");
    EXPECT_GT(videoWidth(), 1.1f * width) << "it swells as it shakes";
    Play("wait 1");
    EXPECT_FLOAT_EQ(videoWidth(), width);
    EXPECT_EQ(CurrencyV2Controller::Coins(), 49);
    // Null means that no level was ever saved, which is stricter than a level of 0.
    EXPECT_EQ(Pref("Kavrin.Optimization.UP.LevelOfMagnet"), nullptr);
}

TEST_F(PowerupsPageTest, TheVideoButtonPaysThreeTimesAndThenRestsForTwelveHours) {
    OpenPage(0);
    Play("tap video/coins\nwait 0.1");
    // The wallet is paid at once, while the label in the header follows only when the flying coins
    // land.
    EXPECT_EQ(CurrencyV2Controller::Coins(), 25);
    EXPECT_EQ(TextOf("header/left/coins/value"), "0") << "the balance waits for the coins to arrive";
    Play("wait 1.5");
    EXPECT_EQ(TextOf("header/left/coins/value"), "25");
    // Starts at 1 because one video has already been paid: 3 × 25 = 75.
    for (int video = 1; video < 3; ++video) {
        Play("tap video/coins\nwait 0.3");
    }
    EXPECT_EQ(CurrencyV2Controller::Coins(), 75);
    EXPECT_EQ(TakeEvents("video", "coin_mfzs").size(), 3u);
    EXPECT_TRUE(Page().VideoButton().IsCoolingDown());
    EXPECT_TRUE(IsShown("video/timer"));
    // Play would throw if this tap were refused, so the resting button still takes taps and simply
    // pays nothing.
    Play("tap video/coins\nwait 0.3");
    EXPECT_EQ(CurrencyV2Controller::Coins(), 75);

    // Twelve hours are 43200 seconds; one more puts the clock just past the end of the rest.
    Play("clock 43201\nwait 1.5");
    EXPECT_FALSE(Page().VideoButton().IsCoolingDown());
    EXPECT_FALSE(IsShown("video/timer"));
    Play("tap video/coins\nwait 0.3");
    EXPECT_EQ(CurrencyV2Controller::Coins(), 100);
}

TEST_F(PowerupsPageTest, TheVideoButtonPaysNothingForAFailedVideoAndOnceForADoubleTap) {
    // A channel that plays real videos, which can fail or come back late.
    options.channel = "store";
    OpenPage(0);
    // That channel covers the page with an ad for its first seconds.
    WaitFor("video/coins");
    Play("ads fail\ntap video/coins\nwait 4.5");
    EXPECT_EQ(CurrencyV2Controller::Coins(), 0);
    EXPECT_EQ(Pref(std::string(CoinsDailyButton::USES_KEY)), nullptr) << "a failed video is no use";

    // A video that comes back late leaves time for the second tap to land while the first is
    // pending. If both taps paid, the balance after the first video would be 50 and not 25.
    Play("ads reward\nads slow 2");
    for (int video = 1; video <= 3; ++video) {
        DoubleTap("video/coins");
        Play("wait 6.5");
        EXPECT_EQ(CurrencyV2Controller::Coins(), 25 * video) << "video " << video;
    }
    // Stored as 0, unlike the null above: the third use sets the count back and starts the rest.
    EXPECT_EQ(Pref(std::string(CoinsDailyButton::USES_KEY)), 0);
    const std::string saved = Pref(std::string(CoinsDailyButton::LAST_REWARD_KEY));
    EXPECT_LT(std::stoll(saved), 0) << "a local time in its packed form: " << saved;

    // The saves stay in the test's folder, so the next start has to read the rest from them.
    Quit();
    OpenPage(75);
    EXPECT_TRUE(Page().VideoButton().IsCoolingDown()) << "the rest outlives a restart";
}

TEST_F(PowerupsPageTest, ThePageSlidesInFromItsTabAndOutTheSameWayByTheTabOrTheCloseButton) {
    OpenPage(60);
    EXPECT_FLOAT_EQ(SheetX().value(), 0);
    // Each round leaves by one way and comes back through the tab, so the next round again starts
    // with the page open.
    for (const char* leave : {"footer/Play", "close"}) {
        Play(fmt::format("tap {}\nwait 0.05", leave));
        // After 0.05 seconds the sheet is still on its way. A positive offset means it is to the
        // right of its place, so the sign checks the direction.
        EXPECT_GT(SheetX().value(), 100) << leave << ": the Powerups tab lies right of Play";
        Play("wait 0.5");
        EXPECT_FALSE(SheetX()) << leave;
        EXPECT_EQ(Play("state")["state"], "Home");

        Play("tap footer/Powerups\nwait 0.05");
        const float entering = SheetX().value();
        EXPECT_GT(entering, 100) << "in from the right";
        Play("wait 0.5");
        EXPECT_FLOAT_EQ(SheetX().value(), 0);
    }
}

TEST_F(PowerupsPageTest, LeftForAScreenThatNeverComesThePageGivesTheHomeBack) {
    OpenPage(60);
    // Calls the page's callback directly, without a tap. No other screen takes over afterwards, so
    // the page has to hide itself and the state has to return to Home.
    Page().CALLBACK_BUTTON_Close(-1);
    Play("wait 0.5");
    EXPECT_FALSE(SheetX());
    EXPECT_EQ(Play("state")["state"], "Home");
}

TEST_F(PowerupsPageTest, ReopenedWhileItSlidesOutThePageStays) {
    OpenPage(60);
    // The second tap comes 0.2 seconds into the slide out. The wait after it is long enough for
    // that slide to have ended, so a leftover hiding step would show up as a missing page.
    Play("tap footer/Play\nwait 0.2\ntap footer/Powerups\nwait 0.6");
    EXPECT_FLOAT_EQ(SheetX().value(), 0);
    EXPECT_EQ(Play("state")["state"], "UpgradablePowerupsPopup");
}

TEST_F(PowerupsPageTest, TheListMovesDownToTheSpeedRowWhenTheCoinsPayForIt) {
    // Five rows are more than the page holds.
    Configure(R"({"UpgradablePowerupsConfig": {"EnabledPowerups": [1, 1, 1, 1, 1]}})");
    const auto position = [] {
        // 1 is the top of the list and 0 its bottom, so the 0.25 expected below is three quarters
        // of the way down.
        return Page().Object().GetInChildren<ui::ScrollView>(Search::All)->NormalizedPosition(ui::VERTICAL);
    };
    OpenPage(49);
    EXPECT_FLOAT_EQ(position(), 1) << "nothing paid for: the list stays at the top";
    // The coins change while the page is closed, and the list takes its new place when it opens
    // again.
    Play("tap close\nwait 0.5\nset Kavrin.Optimization.CurrencyV2.coins 50\ntap footer/Powerups\nwait 1");
    EXPECT_NEAR(position(), 0.25f, 0.01f);
}

TEST_F(PowerupsPageTest, WhileThePageIsUpThePromotionSquareIsKeptHidden) {
    OpenPage(60);
    Toruvan::ShowCrossPromo();
    Play("wait 1.1");
    EXPECT_FALSE(Toruvan::IsCrossPromoRequested());
    Play("tap close\nwait 0.5");
    // The same request and the same wait as above, so the page is the only thing that differs.
    // This also shows that the request works at all.
    Toruvan::ShowCrossPromo();
    Play("wait 1.1");
    EXPECT_TRUE(Toruvan::IsCrossPromoRequested()) << "only while the page is up";
}

TEST_F(PowerupsPageTest, TheTabIsLockedBeforeTheSixthMatchAndItsBadgeFollowsTheCoins) {
    Play("games 5\nuntil Home\nwait 2.1");
    EXPECT_TRUE(Tab().IsLocked());
    // The tap on a locked tab is accepted by the driver and has no effect, so the check is that no
    // page shows.
    Play("tap footer/Powerups\nwait 0.5");
    EXPECT_FALSE(SheetX());
    Quit();

    // A new start on the same saves, with the sixth match reached and one coin too few for an
    // upgrade.
    Play("games 6\nset Kavrin.Optimization.CurrencyV2.coins 49\nuntil Home");
    EXPECT_FALSE(Tab().IsLocked());
    EXPECT_FALSE(Tab().IsNotificationShown());
    // Moves the balance across the price of 50 in both directions. No time is played between the
    // change and the check, so the badge has to react at once.
    CurrencyV2Controller::SetCoins(50);
    EXPECT_TRUE(Tab().IsNotificationShown());
    CurrencyV2Controller::SetCoins(10);
    EXPECT_FALSE(Tab().IsNotificationShown());
}

TEST_F(PowerupsPageTest, TheClassicHomeOpensThePageFromItsSideButton) {
    // Laid over the configuration before the first command, so the game already starts with the
    // classic home.
    ConfigureFrom("classic.json");
    Play("games 6\nuntil Home\nwait 2.1\ntap powerupsButton/upgrades\nwait 0.6");
    EXPECT_EQ(Play("state")["state"], "UpgradablePowerupsPopup");
    Play("tap close\nwait 0.5");
    EXPECT_EQ(Play("state")["state"], "Home");
    EXPECT_FALSE(SheetX());
}

TEST_F(PowerupsPageTest, TheBellysButtonLeavesTheBellyAndThenPressesTheTab) {
    // Takes the place of the belly screen and only counts how often it is asked to go back.
    struct Belly : HoleBellyScreenPort {
        void PressBackButton() override { ++presses; }
        int presses = 0;
    };
    Play("games 6\nuntil Home\nwait 2.1");
    const Belly& belly = HoleBellyScreenPort::Connect<Belly>();
    // The button is put on the home by hand, under a name of its own, so that the test can tap it
    // without the real belly screen.
    HomeManager::Instance->references.play->Object().AddChild<UpgradablePowerupsHoleBellyButton>("belly").At(
        ui::TOP, {0, 160});
    Play("wait 0.1\ntap belly/upgrades\nwait 0.5");
    // The button works in two stages. After half a second the belly has been left but the page is
    // not open yet; the tab is pressed within the next second.
    EXPECT_EQ(belly.presses, 1);
    EXPECT_EQ(Play("state")["state"], "Home");
    Play("wait 1");
    EXPECT_EQ(Play("state")["state"], "UpgradablePowerupsPopup");
    EXPECT_EQ(FooterController::Instance->CurrentButtonSelect, FooterButtonType::Powerups);
}

TEST_F(PowerupsPageTest, AStartPowerupPaidForDuringTheGuardStartsTheMatchOnceItEnds) {
    Configure(R"({"StartPowerupConfig": {"IsEnabled": true, "Powerups": [3]}})");
    // Other tests wait 2.1 seconds to get past the home's guard, so after 0.6 the tap falls while
    // it is still up.
    Play("until Home\nwait 0.6");
    Play("tap startPowerup\nwait 0.2");
    EXPECT_EQ(TakeEvents("video", "start_powerupMagnet").size(), 1u);
    // Nothing is tapped again: the paid start has to be remembered and carried out when the guard
    // ends.
    Play("until Gameplay\nwait 1.4");
    EXPECT_TRUE(Player().references.powerUps->FindChild("Magnet")->IsActive());
}

TEST_F(PowerupsPageTest, TheStartPowerupBubbleIsOffUnlessConfigured) {
    Play("until Home\nwait 1");
    EXPECT_FALSE(IsShown("startPowerup"));
}

TEST_F(PowerupsPageTest, TheFastLoadingScreenCoversAStartAndGoesWithARefusedOne) {
    // No wait after the home appears, so its guard is still up and refuses the first start.
    Play("games 6\nuntil Home");
    MapManager& maps = *MapManager::Instance;
    const std::string before = maps.CurrentMap().id;
    const auto choose = [&maps] { maps.PrepareNextMap("Pirates"); };
    const auto start = [] { HomeManager::Instance->Play(); };
    // The screen shows at once, before any time is played, and the map is chosen although the
    // start will fail.
    FastLoadingPort::Get().StartMatch(choose, start);
    EXPECT_TRUE(IsShown("fastLoading/loadingScreen/backdrop"));
    Play("wait 0.1");
    EXPECT_FALSE(IsShown("fastLoading/loadingScreen/backdrop")) << "the home's guard refused it";
    // A refused start has to undo the choice as well, or the next match would be played on
    // Pirates.
    EXPECT_EQ(maps.CurrentMap().id, before);
    EXPECT_FALSE(maps.ToReset);

    // Together with the 0.1 above this makes the 2.1 seconds that get past the guard, so the same
    // call now succeeds.
    Play("wait 2");
    FastLoadingPort::Get().StartMatch(choose, start);
    EXPECT_TRUE(IsShown("fastLoading/loadingScreen/backdrop")) << "until the match's scene replaces the home";
    // Play returns the answer of its last line, here the state, so the map is read once the match
    // runs.
    EXPECT_EQ(Play("until Gameplay\nstate")["map"], "Pirates");
}

TEST_F(PowerupsPageTest, WithTheLobbyOnTheFastLoadingScreenIsTheLobbysAndShowsTheMapChosenForIt) {
    Configure(R"({"ImprovedSenseOfMultiplayerConfig": {"isEnabled": true}})");
    Play("games 6\nuntil Home\nwait 2.1");
    MapManager& maps = *MapManager::Instance;
    // The map is chosen through the callback and not beforehand, so the lobby's picture can match
    // it only if the choice is made before the picture is filled in.
    FastLoadingPort::Get().StartMatch([&maps] { maps.PrepareNextMap("Pirates"); },
                                      [] { HomeManager::Instance->Play(); });
    EXPECT_FALSE(IsShown("fastLoading/loadingScreen/backdrop"));
    EXPECT_TRUE(IsShown("fastLoading/lobbyLoadingScreen/backdrop"));
    const std::optional<ui::WidgetReport> picture =
        ui::FindWidget("lobbyLoadingScreen/column/map/window/picture");
    // Checked with an ASSERT because the next line dereferences the report.
    ASSERT_TRUE(picture);
    // Compares with the loading sprite of Pirates itself, so a picture left from the map before
    // would fail.
    EXPECT_EQ(picture->object->Get<ui::Image>()->GetSprite(), maps.GetMapWithId("Pirates")->loadingSprite);
    EXPECT_EQ(Play("until Gameplay\nstate")["map"], "Pirates");
}

} // namespace
