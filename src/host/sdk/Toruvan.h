#pragma once

#include "engine/core/Service.h"
#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "host/sdk/AnalyticsEvent.h"
#include "host/sdk/DalvunaManager.h"

namespace game {

/// The game SDK, run locally: configuration, counters, analytics, privacy. It starts during the first frame
/// after it is made. Its static functions also work while none exists, as an SDK that never answers.
class Toruvan : public engine::Service<Toruvan>, public engine::Tracked {
public:
    using AnalyticsProvider = game::AnalyticsProvider;
    using Providers = std::vector<AnalyticsProvider>;
    using Callback = std::function<void()>;

    /// Needs a running application. Counts a launch and a session.
    explicit Toruvan(RemoteConfiguration configuration = {});
    ~Toruvan();

    /// Raised for every analytics event, whether or not the player lets it be recorded.
    static inline engine::Signal<const AnalyticsEvent&> EventTracked;

    /// Calls back once the SDK has started; at once if it already has.
    static void SubscribeOnInitFinishedEvent(engine::Owner owner, Callback callback);
    static void UnSubscribeOnInitFinishedEvent(engine::Owner owner) { _initFinished.Disconnect(owner); }

    /// The configuration item of that class; whatever is not configured keeps the class's default.
    template <class T>
    static T GetItemOrDefault() {
        T item;
        DalvunaManager::Apply(engine::NAME_OF<T>, engine::ViewOf(item));
        return item;
    }
    static std::string GetPlayerCohort() { return DalvunaManager::PlayerCohort(); }

    /// Also adds one to the game count.
    static void OnGameStarted(std::string_view levelNumber, EventProperties eventProperties = {},
                              EventProperties eventContextProperties = {});
    static void OnGameFinished(bool levelComplete, float score, std::string_view levelNumber,
                               EventProperties eventProperties = {},
                               EventProperties eventContextProperties = {});
    /// No providers means the SDK's own.
    static void TrackCustomEvent(std::string_view eventName, EventProperties eventProperties = {},
                                 std::string_view type = {}, Providers analyticsProviders = {},
                                 EventProperties eventContextProperties = {});
    /// Leaves a mark in the game's log, which is all the crash report there is.
    static void SetCrashlyticsKey(std::string_view key, std::string_view value);

    static void RequestGdprApplicability(const std::function<void(bool)>& callback) { callback(true); }
    static void ShowGDPRSettings(engine::Owner owner, Callback onSettingsClosed);
    /// Nothing leaves the device, so there is no consent to ask for.
    static void ShowGDPRBanner() {}
    /// The privacy settings' one choice, on at first. Switching it off also erases what was recorded.
    static bool IsAnalyticsAllowed();
    static void SetAnalyticsAllowed(bool allowed);

    /// There is no other game to promote here, so the square is only ever asked for, never drawn.
    static void ShowCrossPromo() { _crossPromoRequested = true; }
    static void HideCrossPromo() { _crossPromoRequested = false; }
    static bool IsCrossPromoRequested() { return _crossPromoRequested; }

private:
    struct Services;

    static inline engine::Signal<> _initFinished;
    static inline engine::Static<bool> _crossPromoRequested;

    std::unique_ptr<Services> _services;
    bool _started = false;
};

} // namespace game
