/*
 * Follows local notifications from the config and the manager to the host's NotificationCenter,
 * where the tests read them back with Pending(). The fixture owns the center, so it is there
 * before a test adds a manager, and the manager's calls reach it without being handed it.
 */
#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/notifications/LocalNotificationManagerV2.h"
#include "foundation/services/ServiceLocator.h"
#include "host/NotificationCenter.h"
#include "support/SdkTest.h"

#include <nlohmann/json.hpp>

using namespace engine;
using namespace game;

namespace {

class LocalNotificationTest : public SdkTest {
protected:
    static LocalNotificationManagerV2& AddManager() {
        return World::Create("Notifications").Add<LocalNotificationManagerV2>();
    }

    // The id 201 stands for the notification that opened the app; the first test finds it again in
    // an analytics event.
    NotificationCenter center{201};
};

TEST_F(LocalNotificationTest, StartingReportsTheOpeningNotificationAndCancelsAll) {
    LaunchSdk();
    center.Schedule({.id = 100});
    AddManager();
    RunFrames(2);
    EXPECT_TRUE(center.Pending().empty());
    EXPECT_TRUE(std::ranges::any_of(events, [](const AnalyticsEvent& event) {
        return event.ToJson().dump().find("local_notification_201") != std::string::npos;
    }));
}

TEST_F(LocalNotificationTest, SchedulesOnlyWithTheSwitchAndEnoughGames) {
    LocalNotificationManagerV2& manager = AddManager();
    LocalNotificationConfig& config = World::Create("Loader").Add<ABTestLoader>().localNotificationConfig;
    // The check at the top of a round covers the round before: neither the switch turned off nor a
    // demand for one game may leave anything pending. The third pair passes both conditions, and
    // its result is read after the loop.
    for (const auto& [enabled, games] : {std::pair{false, 0}, {true, 1}, {true, 0}}) {
        EXPECT_TRUE(center.Pending().empty());
        config.IsEnabled = enabled;
        config.FirstTimeAppearance = games;
        manager.ScheduleNotification("title", "body", TimeSpan::FromMinutes(90), 100);
    }
    // A delay of 90 minutes ends at 13:30, so the test's clock stands at 12:00.
    EXPECT_EQ(center.Pending().at(100).fireTime.ToString(), "03/01/2026 13:30:00");
    EXPECT_TRUE(center.Channels().contains(center.Pending().at(100).channel));
}

TEST_F(LocalNotificationTest, EachTitleNeedsABodyAndADelay) {
    AddManager();
    LocalNotificationConfig& config = World::Create("Loader").Add<ABTestLoader>().localNotificationConfig;
    config.IsEnabled = true;
    // Titles beyond the second now have no body; they are left out with a warning.
    config.Bodies.resize(2);
    ServiceLocator::ScheduleLocalNotifications();
    EXPECT_EQ(center.Pending().size(), 2u);
    EXPECT_TRUE(center.Pending().contains(201));
    EXPECT_TRUE(WarnedOf("LocalNotificationConfig.Bodies"));
}

TEST_F(LocalNotificationTest, AsksForPermissionUnlessItWasRefused) {
    LocalNotificationManagerV2& manager = AddManager();
    // A stored -1 stays -1 after the request, while 0 turns into 1. The answer is not there yet
    // right after the call, so a frame has to run before the value is read.
    for (const auto& [before, after] : {std::pair{-1, -1}, {0, 1}}) {
        Preferences::SetInt("Local_Notification_Authorization", before);
        manager.TryRequestAuthorization();
        EXPECT_FALSE(manager.HasNotificationAuthorization());
        RunFrames();
        EXPECT_EQ(Preferences::GetInt("Local_Notification_Authorization"), after);
    }
}

} // namespace
