/*
 * Opens the SDK's privacy page and its debug screen and works them by taps, as a player or tester
 * would. The debug test adds a small page of its own to see the screen refresh.
 */
#include "host/sdk/debug/DebuggerCanvas.h"
#include "host/sdk/debug/LogTracker.h"
#include "support/SdkTest.h"

namespace game {
namespace {

using SdkScreensTest = SdkTest;

class CountingPage : public CustomDebugger {
public:
    std::string GetTitle() const override { return "Cheats"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(DebugScreen& screen) override {
        // The button's action keeps a reference to the screen, which must therefore outlive it.
        // Refresh is what brings the raised count into the label.
        screen.CreateButton("More", [this, &screen] {
            ++_count;
            screen.Refresh();
        });
        screen.CreateLabel([this] { return std::to_string(_count); });
    }

private:
    int _count = 0;
};

TEST_F(SdkScreensTest, ThePrivacyPageSavesItsSwitchAndAnswersEachCallerOnce) {
    LaunchSdk();
    int answers = 0;
    // Both callers ask before the page is closed. One tap on close must answer the two of them,
    // and moving the switch answers neither.
    Toruvan::ShowGDPRSettings(this, [&] { ++answers; });
    Toruvan::ShowGDPRSettings(this, [&] { ++answers; });
    RunSeconds(0.5);
    Tap("switch");
    EXPECT_FALSE(Toruvan::IsAnalyticsAllowed());
    EXPECT_EQ(answers, 0);
    Tap("close");
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(IsShown("close"));
}

TEST_F(SdkScreensTest, TheDebugScreenOpensOnTheGamesPageAndListsWarnings) {
    LaunchSdk();
    DebuggerCanvas::Instance().AddPage(std::make_unique<CountingPage>());
    DebuggerCanvas::Instance().Open();
    // Tapped without choosing a tab first, which shows that the added page is the one in front.
    Tap("More");
    EXPECT_EQ(TextOf("content/label"), "1");

    engine::Log::Warning("Odd");
    engine::Log::Info("Ordinary");
    Tap("Log");
    // The whole text is compared, so the Info line must be absent.
    EXPECT_EQ(TextOf("content/label"), "12:00 Warning: Odd\n\n");
    Tap("Clear");
    EXPECT_TRUE(LogTracker::Get().Messages().empty());
    Tap("close");
    EXPECT_FALSE(IsShown("tabs/Log"));
}

} // namespace
} // namespace game
