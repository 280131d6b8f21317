/*
 * Plays the shop for maps through taps and waits, then checks texts, saved preferences, the wallet
 * and reported events. The number of games played decides whether the shop's tab is open and the
 * gem balance decides what can be bought, so the scripts set them before the home screen comes up.
 * The page slides in and out over time, hence the waits between a tap and the checks that depend
 * on it.
 */
#include "play/PlayTest.h"

#include "engine/ui/Inspection.h"
#include "foundation/modes/MapManager.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "home/footer/FooterController.h"
#include "liveops/common/FastLoadingScreenController.h"
#include "progression/worlds_shop/WorldPopupController.h"

namespace game {
namespace {

// PageX reaches through the popup controller's Instance, so the game must be running before it is
// called.
class WorldsShop : public PlayTest {
protected:
    /// Where the page stands, across: 0 at rest.
    static float PageX() {
        const engine::SceneObject* sheet = WorldPopupController::Instance->Object().FindChild("sheet");
        return sheet->Get<engine::ui::Rect>()->AnchoredPosition().x;
    }

    // Counts the closes since the last call, because taking the events removes them; that is why
    // each round of the loop over the two ways to leave gets 1.
    int ShopCloses() { return static_cast<int>(TakeEvents("analytics", "shop_close").size()); }

    static constexpr const char* GEMS = "worldsShop/sheet/header/left/balance";
};

TEST_F(WorldsShop, TheStartingGemsBuyTheFirstAffordableMapAndTheNextMatchIsPlayedOnIt) {
    Play("games 5\nuntil Home\nwait 2.5\ntap footer/Worlds\nwait 1");
    EXPECT_EQ(Play("state")["state"], "WorldsShop");
    EXPECT_EQ(TextOf("progression/count"), "1/10");
    EXPECT_EQ(TextOf("Jurassic/buy/face/content/label"), "50<sprite=1>");
    EXPECT_TRUE(IsShown("City/selected"));
    EXPECT_FALSE(IsShown("free_gems"));
    ASSERT_EQ(TakeEvents("analytics", "shop_open").size(), 1u);

    Play("tap Jurassic/buy\nwait 1");
    // Jurassic costs 50 gems, as its label says, and the purchase brings the balance to 0, so the
    // starting balance is 50.
    EXPECT_EQ(Pref(std::string(CurrencyV2Controller::GEMS_KEY)), 0);
    EXPECT_EQ(Pref("Kavrin.Opt.MapIsPurchased.Jurassic"), 1);
    EXPECT_TRUE(IsShown("Jurassic/selected"));
    EXPECT_TRUE(IsShown("City/select"));
    EXPECT_EQ(TextOf("progression/count"), "2/10");
    EXPECT_EQ(TextOf(std::string(GEMS) + "/value"), "0");
    // Nothing more can be bought, so the video for gems is offered.
    EXPECT_TRUE(IsShown("free_gems"));
    EXPECT_EQ(TakeEvents("analytics", "new_item").size(), 1u);

    Play("tap close\nwait 1");
    EXPECT_EQ(Play("state")["state"], "Home");
    EXPECT_EQ(ShopCloses(), 1);
    EXPECT_EQ(Play("tap play\nuntil Gameplay 20\nstate")["map"], "Jurassic");
}

TEST_F(WorldsShop, OpensItselfOnceARunAfterTheMatchThatBringsIt) {
    Play("games 4\nuntil Home\nwait 2.5");
    EXPECT_TRUE(TakeEvents("analytics", "shop_open").empty()) << "not before its first appearance";
    // The shop opens by itself after this match, the fifth game. No tap closes it; one close is
    // reported by the time the script is back at home.
    Play("match Timer City\nfinish\nhome\nwait 1");
    EXPECT_EQ(TakeEvents("analytics", "shop_open").size(), 1u);
    EXPECT_EQ(ShopCloses(), 1);
    Play("match Timer City\nfinish\nhome\nwait 1");
    EXPECT_TRUE(TakeEvents("analytics", "shop_open").empty());
}

TEST_F(WorldsShop, SlidesInFromItsTabsSideAndOutTheSameWayByTheTabOrByClose) {
    // 0.02 s after the tap the page is still moving, so its position tells which side it comes
    // from; at rest it would be 0.
    Play("games 5\nuntil Home\nwait 2.5\ntap footer/Worlds\nwait 0.02");
    EXPECT_GT(PageX(), 100) << "it comes in from the right";
    for (const char* leave : {"footer/Play", "close"}) {
        SCOPED_TRACE(leave);
        Play(std::string("wait 1\ntap ") + leave + "\nwait 0.02");
        EXPECT_GT(PageX(), 100) << "it leaves to the right";
        Play("wait 1");
        EXPECT_FALSE(IsShown("worldsShop/sheet/backdrop"));
        EXPECT_EQ(Play("state")["state"], "Home");
        EXPECT_EQ(ShopCloses(), 1);
        // Opens the shop for the next round, and after the last round for the step below the loop,
        // which begins by leaving it again.
        Play("tap footer/Worlds");
    }
    // Away and straight back: the page that was leaving stays.
    Play("wait 1\ntap footer/Play\nwait 0.2\ntap footer/Worlds\nwait 1");
    EXPECT_EQ(PageX(), 0);
    EXPECT_TRUE(IsShown("worldsShop/sheet/backdrop"));
    EXPECT_EQ(Play("state")["state"], "WorldsShop");
}

TEST_F(WorldsShop, TooFewGemsSayWhatIsMissingAndTheVideoGivesFiveThroughTheWallet) {
    // Where the store is live it opens instead.
    Configure(R"({"StoreConfig": {"IsEnabled": false}})");
    Play("set Kavrin.Optimization.CurrencyV2.gems 10\ngames 5\nuntil Home\nwait 2.5\ntap footer/Worlds\nwait "
         "1");
    ASSERT_TRUE(IsShown("free_gems"));
    Play("tap Jurassic/buy\nwait 0.5");
    EXPECT_FALSE(MapManager::HasMapBeenPurchased("Jurassic"));
    // The price of 50 less the 10 in the wallet.
    EXPECT_EQ(TextOf("Jurassic/info/missing"), "40<sprite=1> more needed");
    EXPECT_EQ(Play("state")["state"], "WorldsShop");

    Play("tap free_gems\nwait 1");
    EXPECT_EQ(Pref(std::string(CurrencyV2Controller::GEMS_KEY)), 15);
    EXPECT_EQ(TextOf(std::string(GEMS) + "/value"), "15");
    ASSERT_EQ(TakeEvents("video", "home_mfzs").size(), 1u);
}

TEST_F(WorldsShop, TheTabIsLockedUntilTheShopAppearsAndThenWearsABadgeWhileAMapIsAffordable) {
    // Looked up afresh on each call, since the Quit halfway through ends the first game and its
    // footer with it.
    const auto tab = [] { return &FooterController::Instance->Button(FooterButtonType::Worlds); };
    Play("games 2\nuntil Home\nwait 2.5");
    EXPECT_TRUE(tab()->IsLocked());
    Play("tap footer/Worlds\nwait 0.5");
    EXPECT_EQ(Play("state")["state"], "Home");
    Quit();

    Play("games 5\nuntil Home\nwait 2.5");
    EXPECT_FALSE(tab()->IsLocked());
    EXPECT_TRUE(tab()->IsNotificationShown());
    // 49 and 50 lie on either side of the price of 50. No wait follows, so the badge must react to
    // the wallet at once and not on a later frame.
    CurrencyV2Controller::SetGems(49);
    EXPECT_FALSE(tab()->IsNotificationShown());
    CurrencyV2Controller::SetGems(50);
    EXPECT_TRUE(tab()->IsNotificationShown());
}

TEST_F(WorldsShop, TheSelectedMapsButtonCanPlayAndARefusedStartLeavesTheShopAsItWas) {
    Configure(R"({"SmallFixesConfig": {"isReplaceWorldShopSelectedButtonWithPlayEnabled": true}})");
    // Nothing affordable, so the list rests on the selected map.
    Play("set Kavrin.Optimization.CurrencyV2.gems 0\ngames 5\nuntil Home\nwait 2.5\ntap footer/Worlds\nwait "
         "1");
    EXPECT_EQ(TextOf("City/selected"), "Play");
    // Without the network the start is refused. The cover goes up at the tap and must be gone half
    // a second later, with the current map unchanged.
    Play("network off\ntap City/selected");
    EXPECT_TRUE(FastLoadingScreenController::Instance()->IsCovering());
    Play("wait 0.5");
    EXPECT_NE(Play("state")["state"], "Loading");
    EXPECT_FALSE(FastLoadingScreenController::Instance()->IsCovering()) << "the cover came down again";
    EXPECT_EQ(MapManager::Instance->CurrentMap().id, "City");
    Play("network on\nwait 0.5\nhome\nwait 0.5\ntap footer/Worlds\nwait 1\ntap City/selected\nuntil Gameplay "
         "20");
    EXPECT_EQ(Play("state")["map"], "City");
}

TEST_F(WorldsShop, TheClassicHomeOpensItOnceARunWhenAMapHasBecomeAffordable) {
    ConfigureFrom("classic.json");
    Configure(R"({"WorldsShopConfig": {"IsEnabled": true}})");
    Play("set Kavrin.Optimization.CurrencyV2.firstGemCollected 1\ngames 5\nuntil WorldsShop\nwait 1");
    Play("tap close\nwait 1");
    EXPECT_EQ(Play("state")["state"], "Home");
    EXPECT_EQ(ShopCloses(), 1);
    // The worlds button is in, with its badge, and opens the shop again; the shop itself waits for the next
    // run.
    EXPECT_TRUE(IsShown("worldsButton/worlds/face/badge"));
    Play("tap worldsButton/worlds\nwait 1");
    EXPECT_EQ(Play("state")["state"], "WorldsShop");
    // Buying uses up the gems, so the badge goes out. The extra `home` gives the shop another
    // chance to open by itself, which it must not take again in this run.
    Play("tap Jurassic/buy\nwait 1\ntap close\nwait 1\nhome\nwait 1");
    EXPECT_EQ(Play("state")["state"], "Home");
    EXPECT_FALSE(IsShown("worldsButton/worlds/face/badge"));
}

} // namespace
} // namespace game
