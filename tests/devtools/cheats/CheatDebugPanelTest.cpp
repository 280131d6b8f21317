/*
 * Drives the cheat panel by tapping its buttons on a canvas and by calling its static cheats
 * directly, then reads the results from labels, preferences and the game's own counters. Tests
 * that tap or read labels call Screen first; the others need no page. ChangeLanguage stores a
 * choice that RestoreLanguage later reads back.
 */
#include "devtools/cheats/CheatDebugPanel.h"

#include "devtools/cheats/CheatsManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/profile/PlayerData.h"
#include "liveops/chest_room/ChestroomController.h"
#include "progression/star_road/CrownsController.h"
#include "support/CanvasTest.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {
namespace {

class CheatDebugPanelTest : public CanvasTest {
protected:
    // Builds a new page on each call, so a test calls it once. The frames run before it returns,
    // so labels can be read and buttons tapped straight away.
    DebugScreen& Screen() {
        auto& page = theme::AddColumn(*canvas, "page", 8).Fill();
        DebugScreen& screen = page.Object().Add<DebugScreen>();
        panel.SetupScreen(screen);
        RunFrames();
        return screen;
    }

    CheatDebugPanel panel;
};

TEST_F(CheatDebugPanelTest, ItIsTheFirstPageAndItsGameCountReadsAtOnce) {
    EXPECT_EQ(panel.GetTitle(), "Cheat panel");
    EXPECT_EQ(panel.GetOrderIndex(), 0);
    Screen();
    EXPECT_EQ(TextOf("games"), "Game count: 0");
    Tap("Game count +1");
    EXPECT_EQ(TextOf("games"), "Game count: 1");
}

TEST_F(CheatDebugPanelTest, ThreeKeysAreWrittenStraightIntoTheStore) {
    CheatDebugPanel::FillChestroomKeys();
    EXPECT_EQ(engine::Preferences::GetInt(ChestroomController::KEYS_KEY), 3);
}

TEST_F(CheatDebugPanelTest, LanguagesGoByTheirCodesAndAnUnknownCodeChangesNothing) {
    // The rows build on each other: XX and en expect France only because FR ran just before them.
    // The last two rows also show that codes are case-sensitive.
    for (const auto& [code, language] : {std::pair("CH", "Chinese"),
                                         {"JP", "Japanese"},
                                         {"FR", "France"},
                                         {"XX", "France"},
                                         {"en", "France"},
                                         {"EN", "English"}}) {
        CheatDebugPanel::ChangeLanguage(code);
        EXPECT_EQ(LocalizationManager::GetLanguage(), language) << code;
    }
    // Sets another language without the panel, so only the stored EN, the last valid code, can
    // bring English back.
    LocalizationManager::SetLanguage("Japanese");
    CheatDebugPanel::RestoreLanguage();
    EXPECT_EQ(LocalizationManager::GetLanguage(), "English") << "the last code chosen stays chosen";
}

TEST_F(CheatDebugPanelTest, AStoredLanguageThatIsNoneIsNamedAndLeftAside) {
    engine::Preferences::SetString(CheatDebugPanel::LANGUAGE_KEY, "Klingon");
    LocalizationManager::SetLanguage("Japanese");
    std::vector<std::string> warnings;
    engine::Log::Written.Connect(this, [&warnings](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });
    CheatDebugPanel::RestoreLanguage();
    EXPECT_EQ(LocalizationManager::GetLanguage(), "Japanese");
    ASSERT_EQ(warnings.size(), 1u);
    // The warning must name the preference key, so that the bad entry can be found.
    EXPECT_NE(warnings[0].find(CheatDebugPanel::LANGUAGE_KEY), std::string::npos) << warnings[0];
}

TEST_F(CheatDebugPanelTest, CrownsAndXpReachTheirTotalsEvenWithoutTheirControllers) {
    Screen();
    Tap("100 Crowns");
    Tap("100 XP");
    Tap("100 XP");
    EXPECT_EQ(CrownsController::TotalCrowns(), 100);
    EXPECT_EQ(PlayerData::Instance().xp, 200);
    // Drops the label's first line and compares the rest. With no line break, npos + 1 wraps to 0
    // and the whole text is compared.
    EXPECT_EQ(TextOf("balances").substr(TextOf("balances").find('\n') + 1), "Crowns: 100  XP: 200");
}

/// As on the home screen: no match, no pickup, none of the controllers.
TEST_F(CheatDebugPanelTest, WithNothingToActOnEveryCheatDoesNothing) {
    Screen();
    // The manager exists but has nothing to act on; the test passes if no call crashes and the
    // pickup label still says none.
    CheatsManager& cheats = engine::World::Create("cheats").Add<CheatsManager>();
    RunFrames();
    Tap("Win game");
    CheatDebugPanel::ChangePowerupInGame(PowerUpType::Magnet);
    CheatDebugPanel::UnlockAllStickersExceptTwo();
    CheatDebugPanel::AddCandyCanes();
    cheats.MaxSize();
    cheats.MinSize();
    cheats.KillYourself();
    cheats.FinishGame();
    EXPECT_EQ(TextOf("pickup"), "Pickup: none here");
}

} // namespace
} // namespace game
