#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Routine.h"
#include "engine/render/paint/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/services/PowerUpType.h"
#include "foundation/services/TimeProvider.h"

namespace game {

struct InactivityScreenConfig;

/// Small services that any screen may need. One lives for the whole run.
class ServiceLocator : public engine::Component {
public:
    static inline engine::Ref<ServiceLocator> Instance;
    /// Raised by every write of the no-half-time flag.
    static inline engine::Signal<bool> OnHalfTimeStateChange;

    const engine::Sprite crownIcon = engine::Sprite::FromEmoji("👑");
    const engine::Sprite missionsIcon = engine::Sprite::FromEmoji("📋");

    /// Matches started since the game was installed.
    static int GetGameCount();
    static void IncreaseGameCount();
    static void DecreaseGameCount();
    static int GetAppLaunchCount();
    static std::optional<engine::DateTime> GetFirstAppLaunchDate();
    static int GetSessionCount();
    static void IncreaseSessionCount();
    static void DecreaseSessionCount();

    /// Coins and gems picked up in a match count double.
    static bool DoubleCurrenciesPurchased();
    static void SetDoubleCurrenciesPurchased(bool purchased);
    /// The half-time break is skipped.
    static bool NoHalfTimePurchased();
    static void SetNoHalfTimePurchased(bool purchased);

    static const ITimeProvider& TimeProvider() { return Instance->_timeProvider; }
    // Both are empty for None.
    static std::string GetPowerupModel(PowerUpType type);
    static engine::Sprite GetPowerupIcon(PowerUpType type);

    /// After `delay` seconds of real time, unless it is hidden meanwhile.
    static void ShowSquarePromo(float delay = 0, bool wasDelayed = false);
    static void HideSquarePromo();
    /// Hides the square promotion now and again every second, for as long as it runs: a screen that covers
    /// the home runs it while it is up.
    static engine::Routine KeepSquarePromoHidden();

    // Once the configuration has loaded.
    static void InitializeInactivityController(const InactivityScreenConfig& config);
    static void ScheduleLocalNotifications();

    /// The names that the developer tools reach (devtools/reflection).
    template <class Members>
    static void DescribeMembers(Members& members) {
        members.Property("GameCount", &GetGameCount);
        members.Method("IncreaseGameCount", &IncreaseGameCount);
        members.Method("DecreaseGameCount", &DecreaseGameCount);
        members.Property("SessionCount", &GetSessionCount);
        members.Property("AppLaunchCount", &GetAppLaunchCount);
        members.Property("DoubleCurrenciesPurchased", &DoubleCurrenciesPurchased,
                         &SetDoubleCurrenciesPurchased);
        members.Property("NoHalfTimePurchased", &NoHalfTimePurchased, &SetNoHalfTimePurchased);
    }

private:
    void OnCreate() override { Instance = this; }

    game::TimeProvider _timeProvider;
};

} // namespace game
