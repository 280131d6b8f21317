/*
 * Passes the game's requests for ads, pages and statistics on to the Qelt managers, looking each
 * manager up at the time of the call. A rewarded video's result runs through ResultOf to Settling,
 * which fires VideoSettled, and from there to Guard, which drops it if the asker has gone; an
 * interstitial's result goes to Guard directly. Statistics are gathered and sent by Send. Two
 * flags last between calls: one ends the reading of the switch, the other holds back exit requests
 * until RevertExitStatus.
 */
#include "platform_bridge/SDKManager.h"

#include "engine/core/Parse.h"
#include "foundation/localization/LocalizationManager.h"
#include "platform_bridge/CommonTools.h"
#include "platform_bridge/qelt/ADManager.h"
#include "platform_bridge/qelt/CoreManager.h"
#include "platform_bridge/qelt/PayManager.h"
#include "platform_bridge/qelt/TjManager.h"
#include "ui_toolkit/ToastController.h"

namespace game {

using namespace Qelt;

namespace {

constexpr float NATIVE_RATE = 0.6f;
constexpr float FIRST_SWITCH_READ_SECONDS = 0.5f;
constexpr float SWITCH_RETRY_SECONDS = 3;
constexpr int SWITCH_READS = 6;

/// The manager's answer, or an empty one once the manager has gone with the application.
template <class Manager, class Result, class... Parameters, class... Args>
Result Ask(Result (Manager::*operation)(Parameters...), Args... args) {
    // Looked up afresh at each call, so no pointer to a manager is kept. Result() is false for a
    // bool and "" for a string, which callers take as a plain no.
    Manager* manager = Manager::Instance();
    return manager ? (manager->*operation)(args...) : Result();
}

AdAnswer Guard(engine::Owner owner, AdAnswer answer) {
    // The owner is tested when the answer arrives, not when the ad is asked for. An empty `answer`
    // is accepted here too, so callers can invoke the returned function without a test.
    return [owner, answer = std::move(answer)](bool success) {
        if (answer && owner.IsAlive()) {
            answer(success);
        }
    };
}

using VideoAnswer = std::function<void(VideoResult)>;

/// Tells the listeners first, so that they hear of a video whose asker has gone.
VideoAnswer Settling(std::string_view adType, AdAnswer answer) {
    // The placement is copied into a string, because the answer may come frames later, when the
    // text behind `adType` could be gone.
    return [placement = std::string(adType), answer = std::move(answer)](VideoResult result) {
        SDKManager::VideoSettled.Fire(placement, result);
        answer(result == VideoResult::Reward);
    };
}

VideoResult ResultOf(ADResult result) {
    // Whatever is neither Success nor Failed, NotReady among them, counts as Unready.
    return result == ADResult::Success  ? VideoResult::Reward
           : result == ADResult::Failed ? VideoResult::Fail
                                        : VideoResult::Unready;
}

void OpenFullScreenAd(std::string_view adType, const std::function<void(ADResult)>& answer) {
    if (ADManager* ads = ADManager::Instance()) {
        // The manager itself is the owner here, so the result still comes through when the asker
        // has gone. Guard looks after the asker separately.
        ads->OpenAd(adType, ads, [answer](ADResult result, const ADParam*) { answer(result); });
    } else {
        answer(ADResult::Failed);
    }
}

using Values = std::initializer_list<std::pair<std::string_view, std::string_view>>;

void Send(std::string_view eventName, Values values, JavaMap attributes) {
    for (const auto& [key, value] : values) {
        // Appended after what the caller passed in, so the two ids from GetBaseDic come first.
        attributes.emplace_back(key, value);
    }
    if (TjManager* statistics = TjManager::Instance()) {
        statistics->TJCustomEvent(eventName, attributes);
    }
}

JavaMap GetBaseDic() {
    return {{"appid", Ask(&CoreManager::GetAppid)}, {"pid", Ask(&CoreManager::GetPrjid)}};
}

} // namespace

void SDKManager::ShowVideo(std::string_view adType, engine::Owner owner, AdAnswer action) {
    engine::Log::Info("当前广告位===>{}", adType);
    // One wrapped answer serves all the branches below, so each of them fires VideoSettled as well
    // as answering the asker.
    const VideoAnswer answer = Settling(adType, Guard(owner, std::move(action)));
    if (IsCommon() || IsSucai()) {
        answer(VideoResult::Reward);
    } else if (Ask(&ADManager::IsAdReady, adType)) {
        OpenFullScreenAd(adType, [answer](ADResult result) { answer(ResultOf(result)); });
    } else {
        if (ToastController::Instance) {
            ToastController::Instance->Show(Tr("视频未加载好，请稍后重试"));
        }
        answer(VideoResult::Unready);
    }
}

bool SDKManager::IsAdReady(std::string_view adType) {
    return IsCommon() || IsSucai() || Ask(&ADManager::IsAdReady, adType);
}

bool SDKManager::IsCommon() {
    // Without a CoreManager the channel is "", so neither this nor IsSucai holds and no free
    // reward is given.
    return Ask(&CoreManager::GetChannel) == "common";
}

bool SDKManager::IsSucai() {
    return Ask(&CoreManager::GetChannel) == "sucai";
}

void SDKManager::ShowInterstitial(std::string_view adType, engine::Owner owner, AdAnswer callback) {
    // Readiness is not tested here: ADManager::OpenAd reports NotReady by itself, which reaches
    // the callback as false.
    OpenFullScreenAd(adType, [answer = Guard(owner, std::move(callback))](ADResult result) {
        answer(result == ADResult::Success);
    });
}

void SDKManager::ShowBanner() {
    // With no callback, OpenAd leaves the sound alone.
    Ask(&ADManager::OpenAd, ADManager::BANNER, engine::Owner(), nullptr, nullptr);
}

void SDKManager::HideBanner() {
    Ask(&ADManager::CloseAd, ADManager::BANNER);
}

void SDKManager::ShowNative() {
    CommonTools::ShowAds_Portrait(NATIVE_RATE);
}

void SDKManager::CloseNative() {
    // Also clears the flag that would make the next ShowNative do nothing.
    CommonTools::HideAds(CommonTools::NATIVE_POSITION);
}

void SDKManager::ShowPrivacy() {
    Ask(&CoreManager::OpenPrivacyPolicy);
}

void SDKManager::ShowUserAgree() {
    Ask(&CoreManager::OpenUserAgreementByWeb);
}

void SDKManager::ShowMoreGame() {
    Ask(&PayManager::OpenMoreGame);
}

void SDKManager::ShowExitGame(const std::function<void()>& callback) {
    if (_isOpenExitPanel) {
        return;
    }
    if (Ask(&PayManager::IsSupportExit)) {
        Ask(&PayManager::OpenExitGame);
    } else {
        // Set before the callback, so that a request made inside it is ignored and a
        // RevertExitStatus made inside it lasts.
        _isOpenExitPanel = true;
        callback();
    }
}

engine::Routine SDKManager::CheckAdsIcon() {
    // Six reads at most, after 0.5 seconds and then every 3, which makes 0.5 + 5 * 3 = 15.5
    // seconds in all.
    for (int reads = 0; reads < SWITCH_READS && !_isGetCustomerSwitch; ++reads) {
        co_await engine::RealSeconds(reads == 0 ? FIRST_SWITCH_READ_SECONDS : SWITCH_RETRY_SECONDS);
        // The flag is read again after the wait, since another run of this routine may have got
        // the value meanwhile.
        const std::string value = _isGetCustomerSwitch ? "" : Ask(&CoreManager::GetCustomSwitch, "plogo");
        if (!value.empty()) {
            _isGetCustomerSwitch = true;
            // Any value but "1" turns the icon off, yet still ends the reading.
            IsAudioShowAds = value == "1";
        }
    }
}

void SDKManager::SendTjAdVideoReady(Text adType) {
    Send("ad_video_ready", {{"ad_pos", adType}}, GetBaseDic());
}

void SDKManager::SendTjSelfGame(Text complete, Text ranking, Text challenge, Text endless, Text rank,
                                Text map) {
    const Values values{{"complete", complete}, {"ranking", ranking}, {"challenge", challenge},
                        {"endless", endless},   {"rank", rank},       {"map", map}};
    Send("self_game", values, GetBaseDic());
}

void SDKManager::SendTjSelfCollection(Text stickers, Text holes) {
    Send("self_collection", {{"stickers", stickers}, {"holes", holes}}, GetBaseDic());
}

void SDKManager::SendTjSelfPowerUps(Text magnet, Text shhrink, Text speed, Text getBigger) {
    // The keys go out just as they are spelled here, "shhrink" included, so renaming one changes
    // what the statistics receive.
    const Values values{{"magnet", magnet}, {"shhrink", shhrink}, {"speed", speed}, {"getBigger", getBigger}};
    Send("self_powerups", values, GetBaseDic());
}

void SDKManager::SendTjSelfShop(Text dealsCoin, Text gems1, Text gems2, Text gems3, Text coins) {
    const Values values{
        {"dealsCoin", dealsCoin}, {"gems1", gems1}, {"gems2", gems2}, {"gems3", gems3}, {"coins", coins}};
    // The dashboards tell it from SendTjSelfGame by its keys.
    Send("self_game", values, GetBaseDic());
}

void SDKManager::SendDicEventTj(Text eventName, Text key, Text value) {
    Send(eventName, {{key, value}}, {});
}

std::optional<engine::DateTime> SDKManager::ConvertUtcToDateTime(std::string_view utcTime) {
    // Four more zeros turn milliseconds into ticks, ten thousand to each: "1000" becomes 10000000
    // ticks, one second. Text that is no number gives nullopt.
    const auto ticks = engine::ParseLong(fmt::format("{}0000", utcTime));
    const auto origin = engine::DateTime::FromDate(1970, 1, 1, engine::DateTimeKind::Local).ToUniversalTime();
    return ticks ? std::optional(origin + engine::TimeSpan(*ticks)) : std::nullopt;
}

std::int64_t SDKManager::ConvertDateTimeToUtc_13(engine::DateTime localTime) {
    // Taken to UTC first because the epoch is in UTC, then rounded to the nearest millisecond
    // rather than cut off.
    return std::llrint((localTime.ToUniversalTime() - engine::DateTime::UnixEpoch()).TotalMilliseconds());
}

} // namespace game
