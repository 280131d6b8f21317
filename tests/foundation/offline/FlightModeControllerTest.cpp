/*
 * Checks the two jobs of the offline gate: refusing to start a game and interrupting a match that
 * is running. Boot restarts the application, sets the game count, launches the SDK with the given
 * config fields and creates the gate. The tests then switch the network on or off and read the
 * outcome from the time scale, the popup and the events sent.
 */
#include "foundation/offline/FlightModeController.h"

#include "host/Reachability.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "support/SdkTest.h"

namespace game {
namespace {

using engine::Time;

class FlightModeControllerTest : public SdkTest {
protected:
    FlightModeController& Boot(std::string_view fields, int games) {
        Restart();
        // Cleared after the restart, so nothing from the previous round is counted.
        events.clear();
        AnalyticsStorageHelper::SetGameCount(games);
        // Doubled braces stand for single ones: the field "Version": 2 gives {"FlightModeConfig":
        // {"Version": 2}}, and no fields give an empty object, which leaves the defaults.
        LaunchSdk(fmt::format(R"({{"FlightModeConfig": {{{}}}}})", fields));
        auto& gate = engine::World::Create("gate").Add<FlightModeController>();
        RunFrames();
        return gate;
    }

    static bool Starts(FlightModeController& gate) {
        bool started = false;
        // The start counts only if the callback runs before TryStartGame returns.
        gate.TryStartGame([&] { started = true; });
        return started;
    }

    static void RegisterMatch(FlightModeController& gate) {
        // The time scale makes both callbacks visible: 0 after the pause, 1 after the resume.
        gate.RegisterToInGameDisconnection(
            gate, [] { Time::SetScale(0); }, [] { Time::SetScale(1); });
    }

    Reachability network;
};

TEST_F(FlightModeControllerTest, PlayIsRefusedOnlyOfflineAndPastTheAllowedGames) {
    const std::tuple<const char*, int, bool, bool> cases[] = {
        {"", 0, false, true},
        {"", 1, true, true},
        {R"("UsePopUp": false)", 1, false, true},
        {R"("FlightModeEnabled": false)", 1, false, true},
        {R"("PopUpText": "Go online")", 1, false, false},
    };
    for (const auto& [fields, games, online, starts] : cases) {
        network.SetReachable(online);
        EXPECT_EQ(Starts(Boot(fields, games)), starts) << fields << games;
    }
    // Boot emptied the list before the last case, so this is the event of the one refused start.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "offline_mode_popup");
    EXPECT_EQ(events[0].properties, (EventProperties{{"Game_count", 1}}));
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("text"), "Go online");
    Tap("close");
    EXPECT_FALSE(IsShown("popup/card"));
}

TEST_F(FlightModeControllerTest, ASilentSdkLeavesTheGateOpenForThreeSeconds) {
    AnalyticsStorageHelper::SetGameCount(1);
    network.SetReachable(false);
    // The SDK is not launched here. At 2.9 seconds the gate still lets a game start, and at 3.1 it
    // refuses with its defaults.
    auto& gate = engine::World::Create("gate").Add<FlightModeController>();
    RunSeconds(2.9);
    EXPECT_TRUE(Starts(gate));
    RunSeconds(0.2);
    EXPECT_FALSE(Starts(gate));
}

TEST_F(FlightModeControllerTest, TheWatchPausesAtTheSecondMissedPollAndResumesAtTheFirstGoodOne) {
    for (const char* fields : {R"("Version": 2)", R"("InGamePopupEnabled": true)"}) {
        RegisterMatch(Boot(fields, 1));
        network.SetReachable(false);
        // A single missed poll does not pause: the scale is still 1 at 5.8 seconds offline and is
        // 0 by 8.8.
        RunSeconds(5.8);
        EXPECT_EQ(Time::Scale(), 1);
        RunSeconds(3);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(IsShown("popup/card") && !IsShown("close"));

        network.SetReachable(true);
        // The time scale is 0 at this point, so the watch must go on without scaled time to notice
        // the network.
        RunSeconds(1.1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(IsShown("popup/card"));
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].name, "offline_mode_ingame_popup_on");
        EXPECT_EQ(events[1].name, "offline_mode_ingame_popup_off");
    }
}

TEST_F(FlightModeControllerTest, ByDefaultNoMatchIsInterrupted) {
    RegisterMatch(Boot("", 5));
    network.SetReachable(false);
    RunSeconds(8);
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace game
