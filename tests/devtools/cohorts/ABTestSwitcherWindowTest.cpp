/*
 * Opens the AB test window over three sample tests and reads what it shows: load status, forced
 * cohort, a page for each test and the cheat rows. Show is the common path: it creates the
 * controller first, then the window, and lets time pass round the opening. Stored values that a
 * case depends on are written before Show. SDKManager::IsTest is shared by all tests and must be
 * true, or the window removes itself.
 */
#include "devtools/cohorts/ABTestSwitcherWindow.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Rect.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/persistence/BinaryPrefs.h"
#include "foundation/profile/PlayerData.h"
#include "host/sdk/DalvunaManager.h"
#include "platform_bridge/SDKManager.h"
#include "support/CanvasTest.h"

namespace game {
namespace {

// Cohort names differ across the tests, because a forced cohort is stored by its name alone.
const ABTestSettings THREE_TESTS{{
    {"Speed", {{"fast", "u-fast"}, {"slow", "u-slow"}}},
    {"Shop", {{"cheap", "u-cheap"}}},
    {"Maps", {{"mall", "u-mall"}, {"city", "u-city"}, {"park", "u-park"}}},
}};

class ABTestSwitcherWindowTest : public CanvasTest {
protected:
    ABTestSwitcherWindowTest() { SDKManager::IsTest = true; }

    ABTestSwitcherWindow& Show() {
        engine::World::Create("controller").Add<ABTestController>(THREE_TESTS);
        auto& window = canvas->Object().AddChild<ABTestSwitcherWindow>("abtests");
        window.GetRect().Fill();
        RunFrames();
        window.Show();
        RunSeconds(0.5);
        return window;
    }

    // Goes by the window's index, so it names the page in front, not the first one built.
    static std::string Shown(const ABTestSwitcherWindow& window) {
        return window.Screens()[window.Index()]->Header();
    }
};

TEST_F(ABTestSwitcherWindowTest, TheLoadStatusReadsFromTheTypedStore) {
    struct Case {
        std::optional<int> stored;
        std::string text;
        engine::Color color;
    };
    // Only 1 and 2 mean loaded; an absent value, 0 and 3 all read as an error. The absent case
    // comes first, before any value has been stored.
    for (const Case& check : {Case{std::nullopt, "ERROR", {1, 0, 0, 1}}, Case{1, "LOADED", {0, 1, 0, 1}},
                              Case{2, "LOADED CACHE", {0, 0, 1, 1}}, Case{0, "ERROR", {1, 0, 0, 1}},
                              Case{3, "ERROR", {1, 0, 0, 1}}}) {
        if (check.stored) {
            BinaryPrefs::SetInt(ABTestLoader::CONFIGS_LOADED_KEY, *check.stored);
        }
        const ABTestSwitcherWindow& window = Show();
        EXPECT_EQ(window.LoadStatus(), check.text) << check.stored.value_or(-1);
        EXPECT_EQ(window.LoadStatusColor(), check.color) << check.text;
        // The next round needs a new world, so the canvas is made again and the flag set again
        // before Show.
        Restart();
        canvas = engine::World::Create("canvas").Add<engine::ui::Canvas>();
        SDKManager::IsTest = true;
    }
}

TEST_F(ABTestSwitcherWindowTest, TheForcedCohortShowsItsNameAndTheUuidOfItsGroup) {
    struct Case {
        std::string forced;
        std::string uuid;
        std::string name;
    };
    // A forced name is shown even when no test has it, but only a known one gives a uuid: nobody
    // keeps its name beside NONE, while city finds u-city.
    for (const Case& check :
         {Case{"", "NONE", "NONE"}, Case{"nobody", "NONE", "nobody"}, Case{"city", "u-city", "city"}}) {
        engine::Preferences::SetString(DalvunaManager::FORCED_COHORT_KEY, check.forced);
        const ABTestSwitcherWindow& window = Show();
        EXPECT_EQ(window.DebugUUID(), check.uuid) << check.forced;
        EXPECT_EQ(window.TestName(), check.name) << check.forced;
        Restart();
        canvas = engine::World::Create("canvas").Add<engine::ui::Canvas>();
        SDKManager::IsTest = true;
    }
}

TEST_F(ABTestSwitcherWindowTest, TheArrowsWrapRoundThePagesAndACohortsButtonForcesIt) {
    ABTestSwitcherWindow& window = Show();
    ASSERT_EQ(window.Screens().size(), 3u);
    EXPECT_EQ(Shown(window), "Speed");
    // From index 0, left wraps to the last page, 2. Right wraps back to 0, and the tapped arrow
    // moves on to 1, which the pager shows as 2 / 3.
    window.GoLeft();
    EXPECT_EQ(Shown(window), "Maps");
    window.GoRight();
    Tap("right");
    EXPECT_EQ(Shown(window), "Shop");
    EXPECT_EQ(TextOf("pager/page"), "2 / 3");
    // This cohort belongs to the first page, so it must be hidden while the second is in front.
    EXPECT_FALSE(IsShown("fast"));

    Tap("cheap");
    EXPECT_EQ(engine::Preferences::GetString(DalvunaManager::FORCED_COHORT_KEY), "cheap");
    EXPECT_EQ(window.DebugUUID(), "u-cheap");
}

TEST_F(ABTestSwitcherWindowTest, AfterShowTheRowsReadRankGoldAndSkinsInThatOrder) {
    PlayerData::Instance().SetTotalMass(1234);
    ABTestSwitcherWindow& window = Show();
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& row : window.Cheats()) {
        rows.emplace_back(row->Name(), row->Amount());
    }
    EXPECT_EQ(rows, (decltype(rows){{"RANK", "0"}, {"GOLD", "1234"}, {"SKINS", "-1"}}));
    Tap("GOLD/minus");
    Tap("GOLD/minus");
    Tap("GOLD/minus");
    EXPECT_EQ(TextOf("GOLD/amount"), "0") << "the mass stops at nothing";
    Tap("abtests/popup/card/close");
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("GOLD/amount"));
}

TEST_F(ABTestSwitcherWindowTest, ForPlayersItRemovesItselfAsItsSceneStarts) {
    SDKManager::IsTest = false;
    // A Ref turns false once its object is gone, so it can still be checked after the window has
    // removed itself; a plain reference would dangle.
    const engine::Ref<ABTestSwitcherWindow> window =
        canvas->Object().AddChild<ABTestSwitcherWindow>("abtests");
    RunFrames(2);
    EXPECT_FALSE(window);
}

} // namespace
} // namespace game
