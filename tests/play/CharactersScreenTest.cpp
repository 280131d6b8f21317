/*
 * Opens the characters page from the home's Holes tab and checks its slide, the random unlocks and
 * their rising price, the video offers, the scrolling grid, the toasts and the tab's own icon and
 * bar. Coins and games played are set by script before Home is reached, since the tab depends on
 * them. Tests then tap widgets by path and read the outcome from the screen, the saved values, the
 * player data and the reported events. Short waits catch the page in mid-slide, longer ones let it
 * settle.
 */
#include "play/PlayTest.h"

#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/ports/StorePort.h"
#include "foundation/profile/PlayerData.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "progression/characters/CharactersController.h"
#include "progression/characters/CharactersV2ScreenController.h"
#include "progression/ranks/RankManager.h"
#include "ui_toolkit/theme/Meters.h"

namespace game {
namespace {

// The space at the end is needed, because the amount is appended directly.
constexpr std::string_view COINS = "set Kavrin.Optimization.CurrencyV2.coins ";
constexpr const char* PAGE_TITLE = "characters/sheet/header/title/band";
/// Where the title stands once the page is in.
constexpr double TITLE_X = 122;

class CharactersScreen : public PlayTest {
protected:
    /// The second home after two matches, where the star road has come and with it the Holes tab.
    void OpenWithCoins(int coins) {
        Play(std::string(COINS) + std::to_string(coins) +
             "\ngames 2\nuntil Home\ntap footer/Holes\nwait 0.5");
    }

    /// Of the page's title, or none when the page is not on the screen.
    std::optional<double> TitleX() {
        const Json screen = Play("ui");
        for (const Json& widget : screen["widgets"]) {
            if (widget["path"] == PAGE_TITLE) {
                return widget["rect"][0].get<double>();
            }
        }
        return std::nullopt;
    }

    // Counts widgets instead of asking whether one is shown, so that a second burst would be
    // noticed.
    static int Confetti() {
        return static_cast<int>(std::ranges::count_if(engine::ui::InspectWidgets(), [](const auto& widget) {
            return widget.path == "characters/confetti";
        }));
    }

    std::string State() { return Play("state")["state"]; }
    std::string Toast() { return TextOf("toasts/toast/content/text").value_or(""); }
    // Toasts show their text in capitals, so the translation is raised in the same way before
    // comparing.
    static std::string Shouted(std::string_view key) { return engine::utf8::ToCapitals(Tr(key)); }
};

TEST_F(CharactersScreen, TheHolesTabSlidesItInFromTheLeftAndBothWaysOutSendItBack) {
    Play("games 2\nuntil Home\ntap footer/Holes\nwait 0.05");
    // Less than 22 means still well to the left. A missing title counts as 122 and fails here; on
    // the way out it counts as 0 and passes, since the page may already be gone.
    EXPECT_LT(TitleX().value_or(TITLE_X), TITLE_X - 100) << "on its way in from the left";
    Play("wait 0.5");
    EXPECT_EQ(TitleX(), TITLE_X);
    EXPECT_EQ(State(), "CharactersPopup");
    // The default character is owned from the start, hence 1 of the common ones and 0 on the star
    // road.
    EXPECT_EQ(TextOf("tabCommon/face/count/label"), "1/27");
    EXPECT_EQ(TextOf("tabStarRoad/face/count/label"), "0/17");

    Play("tap close\nwait 0.05");
    EXPECT_LT(TitleX().value_or(0), TITLE_X - 100) << "on its way out to the left";
    Play("wait 0.5");
    EXPECT_FALSE(TitleX());
    EXPECT_EQ(State(), "Home");

    // The Worlds tab is locked until the worlds shop appears, so the tab that takes the page away is Play.
    Play("tap footer/Holes\nwait 0.5\ntap footer/Play\nwait 0.05");
    EXPECT_LT(TitleX().value_or(0), TITLE_X - 100) << "leaving towards the Holes tab's side";
    Play("wait 0.5");
    EXPECT_FALSE(TitleX());
    const auto opened = TakeEvents("analytics", "shop_open");
    // The page was opened twice and left twice, by the close button and by the Play tab, and each
    // way must report its closing.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]["properties"]["type"], "characters_shop");
    EXPECT_EQ(TakeEvents("analytics", "shop_close").size(), 2u);
}

TEST_F(CharactersScreen, RandomUnlocksCostMoreEachTimeAndTheNextMatchWearsTheLast) {
    OpenWithCoins(200);
    // Price and coins left: 200 - 50 = 150, then - 60 = 90, then - 80 = 10.
    const std::pair<int, int> steps[] = {{50, 150}, {60, 90}, {80, 10}};
    std::vector<std::string> unlocked;
    for (const auto& [price, left] : steps) {
        EXPECT_EQ(TextOf("knob/unlock/buy"), fmt::format("{}<sprite=0>", price));
        Play("tap knob/unlock/buy\nwait 0.5");
        EXPECT_EQ(Pref("Kavrin.Optimization.CurrencyV2.coins"), left);
        // A reference to live player data, so the name is copied into the list below. The draw
        // must not repeat an earlier one.
        const std::string& worn = PlayerData::Instance().character;
        EXPECT_TRUE(std::ranges::find(unlocked, worn) == unlocked.end()) << worn;
        EXPECT_TRUE(IsShown(worn + "/check")) << "the new one is in view and worn";
        unlocked.push_back(worn);
    }
    EXPECT_EQ(Pref("Kavrin.Opti.StarRoad.randomUnlocks"), 3);
    EXPECT_EQ(TextOf("tabCommon/face/count/label"), "4/27");
    EXPECT_FALSE(IsShown("knob/unlock/buy")) << "110 coins are more than 10";
    // The next price is 110 and 10 coins are left, so the video offers the missing 100.
    EXPECT_EQ(TextOf("knob/video"), "+100<sprite=0>");

    Play("tap close\nwait 0.5\nmatch Timer City");
    EXPECT_EQ(BaseGameManager::Instance->CurrentHole()->CurrentSkinParameters()->id, unlocked.back());
}

TEST_F(CharactersScreen, TheVideoBringsTheCoinsThatTheNextUnlockLacks) {
    // The first unlock costs 50, so the video has to bring exactly 30, and buying then leaves 0.
    OpenWithCoins(20);
    Play("tap knob/video\nwait 0.5");
    EXPECT_EQ(Pref("Kavrin.Optimization.CurrencyV2.coins"), 50);
    EXPECT_FALSE(IsShown("knob/video"));
    Play("tap knob/unlock/buy\nwait 0.5");
    EXPECT_EQ(Pref("Kavrin.Optimization.CurrencyV2.coins"), 0);
}

TEST_F(CharactersScreen, TheJustUnlockedCharacterCelebratesOnceThoughScrolledAwayAndBack) {
    OpenWithCoins(50);
    Play("tap knob/unlock/buy\nwait 0.5");
    EXPECT_EQ(Confetti(), 1);
    engine::ui::RecyclingList& list =
        CharactersV2ScreenController::Instance->Scroll(CharacterCategory::Common).List();
    // Scrolling away and back makes the recycling list fill its cells anew. That must not start
    // the celebration again, wherever in the grid the random character sits.
    list.SetOffset(list.MaxOffset());
    Play("wait 0.5");
    list.SetOffset({0, 0});
    Play("wait 0.5");
    list.SetOffset(list.OffsetOf(4));
    Play("wait 1");
    EXPECT_EQ(Confetti(), 1);
    Play("wait 4");
    EXPECT_EQ(Confetti(), 0) << "gone once it has fallen";
}

TEST_F(CharactersScreen, WithTheFadeOptionTheBuyButtonDimsWithItsPriceAndOpensTheStore) {
    // Records from which state the store was opened and reports success.
    struct Store : StorePort {
        bool OpenStore(GameState from, std::function<void()> /*closeCallback*/) override {
            opened.push_back(from);
            return true;
        }
        std::vector<GameState> opened;
    };
    Configure(R"({"StarRoadConfig": {"FadeCharactersBuyButtonIfNotCoins": true}})");
    // One earlier unlock puts the price at 60, so the 59 coins set next are a single coin short.
    Play("set Kavrin.Opti.StarRoad.randomUnlocks 1");
    OpenWithCoins(59);
    // After the boot, which connects the real store.
    const Store& store = StorePort::Connect<Store>();
    EXPECT_EQ(TextOf("knob/unlock/buy"), "60<sprite=0>");
    const auto button = engine::ui::FindWidget("knob/unlock/buy");
    ASSERT_TRUE(button && button->object);
    // The dimming sits on a canvas group at or above the button, so the parents are searched for
    // it.
    EXPECT_FLOAT_EQ(button->object->GetInParents<engine::ui::CanvasGroup>()->Alpha(), 0.6f);
    EXPECT_FALSE(IsShown("knob/video"));
    Play("tap knob/unlock/buy\nwait 0.3");
    // The tap leads to the store instead of a purchase, so coins and unlock count must stay as
    // they were.
    EXPECT_EQ(store.opened, std::vector{GameState::CharactersPopup});
    EXPECT_EQ(Pref("Kavrin.Optimization.CurrencyV2.coins"), 59);
    EXPECT_EQ(Pref("Kavrin.Opti.StarRoad.randomUnlocks"), 1);

    // Once every common character is owned the dimmed button stays, and buys nothing.
    CharactersController& characters = *CharactersController::Instance;
    // Unlocks through the controller, which leaves the count of random unlocks alone.
    for (const SkinParameters* character : characters.GetCharactersByCategory(CharacterCategory::Common)) {
        characters.UnlockCharacter(character->id, "test");
    }
    // 500 coins are plenty, so only the lack of a character left to draw can stop the purchase.
    // The store must not open again either.
    Play("set Kavrin.Optimization.CurrencyV2.coins 500\ntap tabStarRoad\nwait 0.3\ntap tabCommon\nwait 0.3");
    Play("tap knob/unlock/buy\nwait 0.3");
    EXPECT_EQ(Pref("Kavrin.Optimization.CurrencyV2.coins"), 500);
    EXPECT_EQ(Pref("Kavrin.Opti.StarRoad.randomUnlocks"), 1);
    EXPECT_EQ(store.opened.size(), 1u);
}

TEST_F(CharactersScreen, ScrollingToACharacterThatIsNotListedLeavesTheGridWhereItIs) {
    OpenWithCoins(0);
    CharactersV2ScrollView& grid = CharactersV2ScreenController::Instance->Scroll(CharacterCategory::Common);
    // Starts away from the top, or a wrong jump to the top would go unseen.
    grid.List().SetOffset(grid.List().OffsetOf(3));
    const engine::Vec2 offset = grid.List().Offset();
    ASSERT_GT(offset.y, 0);
    // The rainbow character exists but belongs to the star road, not to this grid.
    for (const char* id : {"nobody", "rainbow", ""}) {
        grid.ScrollTo(id);
        EXPECT_EQ(grid.List().Offset(), offset) << id;
    }
    // A listed character does move the grid, so the checks above did not pass merely because
    // scrolling was broken.
    grid.ScrollTo("default");
    EXPECT_EQ(grid.List().Offset().y, 0);
}

TEST_F(CharactersScreen, TheHolesTabWearsTheSelectedCharacter) {
    OpenWithCoins(0);
    // Looks the widget up afresh on each call and expects it to be on the screen.
    const auto icon = [] {
        return engine::ui::FindWidget("footer/Holes/iconRoot/icon")
            ->object->Get<engine::ui::Image>()
            ->GetSprite();
    };
    EXPECT_EQ(icon(), CharactersController::Instance->GetCharacter("default")->skinIcon);
    Play("tap tabStarRoad\nwait 0.3\ntap rainbow/buy\nwait 0.3");
    EXPECT_EQ(icon(), CharactersController::Instance->GetCharacter("rainbow")->skinIcon);
    Play("tap tabCommon\nwait 0.3\ntap default/select\nwait 0.3");
    EXPECT_EQ(icon(), CharactersController::Instance->GetCharacter("default")->skinIcon);
}

TEST_F(CharactersScreen, ALockedCharacterSaysWhatItTakes) {
    OpenWithCoins(10);
    // Ten coins are fewer than the 50 of the first unlock.
    Play("tap spinner/select\nwait 0.3");
    EXPECT_EQ(Toast(), Shouted("你需要更多金币解锁!"));
    Play("tap tabStarRoad\nwait 3\ntap mouse/select\nwait 0.3");
    EXPECT_EQ(Toast(), Shouted("请购买解锁!")) << "whatever the coins";
    Play("tap info\nwait 0.3");
    EXPECT_EQ(Toast(), Shouted("比赛胜利提升段位解锁限定皮肤!"));
    // None of the three taps may have changed the worn character.
    EXPECT_EQ(PlayerData::Instance().character, "default");
}

TEST_F(CharactersScreen, AVideoUnlocksAStarRoadCharacterAndTheScreenReopensOnItsTab) {
    OpenWithCoins(0);
    Play("tap tabStarRoad\nwait 0.5");
    EXPECT_FALSE(IsShown("knob/unlock/buy") || IsShown("knob/video"));
    // With no coins at all, the video alone pays for the character, which is put on at once.
    Play("tap rainbow/buy\nwait 0.5");
    EXPECT_EQ(PlayerData::Instance().character, "rainbow");
    EXPECT_EQ(Pref("CHARACTER_PURCHASED_rainbow"), 1);
    EXPECT_EQ(TextOf("tabStarRoad/face/count/label"), "1/17");
    EXPECT_FALSE(IsShown("rainbow/buy"));
    const auto videos = TakeEvents("video", "skin_mfzs");
    // One unlock reports one video.
    ASSERT_EQ(videos.size(), 1u);

    // The worn character is from the star road, so the page opens there and not on the common tab.
    Play("tap close\nwait 0.5\ntap footer/Holes\nwait 0.5");
    EXPECT_TRUE(IsShown("rainbow/check"));
    EXPECT_TRUE(IsShown("info"));
    EXPECT_FALSE(IsShown("knob/hint"));
    EXPECT_FALSE(IsShown("default/select")) << "the common grid is not shown";
    Play("tap tabCommon\nwait 0.5\ntap default/select\nwait 0.5");
    EXPECT_EQ(PlayerData::Instance().character, "default");
    EXPECT_TRUE(IsShown("default/check"));
}

TEST_F(CharactersScreen, WithoutTheStarRoadOrRanksTheTabIsLocked) {
    // Turns off both roads that would open the tab. The tap then shows a toast and the game stays
    // at Home.
    Configure(R"({"StarRoadConfig": {"IsEnabled": false}, "CharactersUnlockingConfig": {"IsActive": false},
                  "WorldsShopConfig": {"FirstTimeAppearance": 0}})");
    Play("games 2\nuntil Home\ntap footer/Holes\nwait 0.3");
    EXPECT_EQ(State(), "Home");
    EXPECT_EQ(Toast(), Shouted("参加更多比赛解锁功能"));
}

TEST_F(CharactersScreen, OnTheRankRoadTheHolesTabsBarFollowsEveryAnimatedXpReward) {
    // With the star road off, the tab carries the rank bar that is read here.
    Configure(R"({"StarRoadConfig": {"IsEnabled": false}})");
    Play("games 2\nuntil Home");
    const auto bar = engine::ui::FindWidget("footer/Holes/rankBar");
    ASSERT_TRUE(bar);
    const theme::ProgressBar* meter = bar->object->Get<theme::ProgressBar>();
    ASSERT_TRUE(meter);
    const auto fill = [meter] { return meter->Value(); };
    RankManager& ranks = *RankManager::Instance;
    // Experience as a share of what the current rank requires: 30 of 120 would fill a quarter.
    const auto expected = [&ranks] {
        return static_cast<float>(ranks.CachedXp()) /
               static_cast<float>(ranks.GetRankParameters(ranks.CachedRank()).xpRequired);
    };
    // Kept so that the first reward must visibly move the bar.
    const float before = fill();
    ranks.AddXpReward(20, {}, "test", true);
    EXPECT_NE(fill(), before);
    EXPECT_FLOAT_EQ(fill(), expected());
    // Adds the same experience without animation: the manager's numbers move on while the bar
    // keeps its old value.
    ranks.AddXpReward(20, {}, "test", false);
    EXPECT_NE(fill(), expected()) << "only an animated reward tells the tab";
}

} // namespace
} // namespace game
