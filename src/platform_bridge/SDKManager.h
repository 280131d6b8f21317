#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "engine/motion/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

/// True when the video was watched to its reward, or the interstitial was shown.
using AdAnswer = std::function<void(bool)>;

/// How a request for a rewarded video ended: watched, broken off, not ready, or paid with a ticket instead.
enum class VideoResult { Reward, Fail, Unready, Ticket };

/// The game's one door to ads, the publisher's statistics and its pages. While the application quits, calls
/// are dropped and ads answer false.
class SDKManager {
public:
    SDKManager() = delete;

    /// A test build, whose settings offer the cheats.
    static inline engine::Static<bool> IsTest;
    /// What the publisher's switch "plogo" said; see CheckAdsIcon.
    static inline engine::Static<bool> IsAudioShowAds;
    /// Raised once for every rewarded video asked for, by placement, as it is answered (whether or not its
    /// asker is still there to hear it), and for every ticket spent in a video's place.
    static inline engine::Signal<const std::string&, VideoResult> VideoSettled;

    /// Answers once: before this returns, frames later, or never if `owner` is gone by then. The channels
    /// "common" and "sucai" grant the reward without an ad. Where tickets count, use RvButtonBase.
    static void ShowVideo(std::string_view adType, engine::Owner owner, AdAnswer action);
    static bool IsAdReady(std::string_view adType);
    static bool IsCommon();
    static bool IsSucai();

    static void ShowInterstitial(std::string_view adType, engine::Owner owner = {}, AdAnswer callback = {});
    static void ShowLevelUpInterstitial() { ShowInterstitial("level_win"); }
    static void ShowLevelFailInterstitial() { ShowInterstitial("level_fail"); }
    static void ShowGameWinInterstitial() { ShowInterstitial("game_win"); }
    static void ShowGameFailInterstitial() { ShowInterstitial("game_fail"); }
    /// Only the interstitial that goes with the exit dialog.
    static void ExitGame() { ShowInterstitial("exit_game"); }

    static void ShowBanner();
    static void HideBanner();
    /// A square at the bottom centre; on a 9:16 screen it takes 0.6 of the width, on taller ones more.
    static void ShowNative();
    static void CloseNative();

    static void ShowPrivacy();
    static void ShowUserAgree();
    static void ShowMoreGame();
    /// Opens the store's exit dialog. Where there is none it calls `callback` to show the game's own, and
    /// ignores further requests until RevertExitStatus.
    static void ShowExitGame(const std::function<void()>& callback);
    static void RevertExitStatus() { _isOpenExitPanel = false; }
    static bool GetExitStatus() { return _isOpenExitPanel; }

    /// Asks for the switch behind IsAudioShowAds until it has a value, for a quarter of a minute at most.
    static engine::Routine CheckAdsIcon();

    // Statistics. A caller passes "" for the values that do not concern it.
    using Text = std::string_view;
    static void SendTjAdVideoReady(Text adType);
    static void SendTjSelfGame(Text complete, Text ranking, Text challenge, Text endless, Text rank,
                               Text map);
    static void SendTjSelfCollection(Text stickers, Text holes);
    static void SendTjSelfPowerUps(Text magnet, Text shhrink, Text speed, Text getBigger);
    static void SendTjSelfShop(Text dealsCoin, Text gems1, Text gems2, Text gems3, Text coins);
    /// The only one without the application's and the project's id.
    static void SendDicEventTj(Text eventName, Text key, Text value);

    /// Both count milliseconds since 1970.
    static std::optional<engine::DateTime> ConvertUtcToDateTime(std::string_view utcTime);
    static std::int64_t ConvertDateTimeToUtc_13(engine::DateTime localTime);

private:
    static inline engine::Static<bool> _isGetCustomerSwitch;
    static inline engine::Static<bool> _isOpenExitPanel;
};

} // namespace game
