#include "devtools/cheats/CheatDebugPanel.h"

#include "devtools/cheats/CheatsManager.h"
#include "engine/storage/Preferences.h"
#include "foundation/localization/LocalizationManager.h"
#include "liveops/chest_room/ChestroomController.h"
#include "support/CanvasTest.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {
namespace {

class CheatDebugPanelTest : public CanvasTest {
protected:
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
    for (const auto& [code, language] : {std::pair("CH", "Chinese"),
                                         {"JP", "Japanese"},
                                         {"FR", "France"},
                                         {"XX", "France"},
                                         {"en", "France"},
                                         {"EN", "English"}}) {
        CheatDebugPanel::ChangeLanguage(code);
        EXPECT_EQ(LocalizationManager::GetLanguage(), language) << code;
    }
}

/// As on the home screen: no match, no pickup, none of the controllers.
TEST_F(CheatDebugPanelTest, WithNothingToActOnEveryCheatDoesNothing) {
    Screen();
    CheatsManager& cheats = engine::World::Create("cheats").Add<CheatsManager>();
    RunFrames();
    Tap("Win game");
    CheatDebugPanel::ChangePowerupInGame(PowerUpType::Magnet);
    CheatDebugPanel::UnlockAllStickersExceptTwo();
    CheatDebugPanel::AddCandyCanes();
    CheatDebugPanel::AddCurrency(100, CurrencyType::XP);
    CheatDebugPanel::AddCurrency(100, CurrencyType::CROWNS);
    cheats.MaxSize();
    cheats.MinSize();
    cheats.KillYourself();
    cheats.FinishGame();
    EXPECT_EQ(TextOf("pickup"), "Pickup: none here");
}

} // namespace
} // namespace game
