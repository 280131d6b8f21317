/*
 * Opens and closes ads on the phone's side by position name and brings its messages back to those
 * waiting. OpenAd files its callbacks under the position, in _callFunDt for the result and
 * _callOnShowFunDt for the start. OnMessage later routes a VideoCallBack or AdStart message, which
 * takes the callbacks of that position out and fires them. Sound muted by OpenAd is opened again
 * when the result arrives.
 */
#include "platform_bridge/qelt/ADManager.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Record.h"
#include "platform_bridge/qelt/extend/Sound.h"

namespace game::Qelt {

namespace {

using enum JavaResult;

constexpr Operation OPERATIONS[] = {
    {"SetIsShowPcAd", Void, NOT_ON_ANDROID},
    {"OpenAd"},
    {"OpenYsAd"},
    {"CloseAd"},
    {.name = "IsAdReady", .result = Bool, .fallback = true},
    {.name = "IsAdBeOpenInLevel", .result = Bool, .fallback = true},
    {"GetAdPositionParam", String},
    {.name = "IsAdTypeExist", .result = Bool, .fallback = true},
    {"GetVideoLimitOpenNum", Int},
    {"GetNativeData", String},
    {"ShowMsgAD"},
    {"CloseMSGAD"},
    {"SetHideAdFlag"},
    {"GetHideAdFlag", Int},
    {"OpenAutoPos"},
    {"CloseAutoPos"},
    {"GetBannerHeight", Int},
};

template <class Pending, class Callback>
void AddPending(Pending& pending, std::string_view position, engine::Owner owner, Callback callback) {
    if (callback) {
        // Callbacks for one position collect on one signal, so a single message answers them all.
        // An empty callback is turned away before an entry is created for it.
        pending[std::string(position)].Connect(owner, std::move(callback));
    } else {
        engine::Log::Error("AddCallBackFun callBackFun is null !");
    }
}

} // namespace

ADBase::ADBase() : ServiceBase(OPERATIONS) {}

ADManager::ADManager() {
    MessageReceived.Connect(this, &ADManager::OnMessage);
}

void ADManager::OpenAd(std::string_view adName, engine::Owner owner, ADCallback callBackFun,
                       AdStartCallback adStartFun) {
    engine::Log::Info("ADManger OpenAd : {}", adName);
    // A banner is opened whether ready or not. For any other ad that is not ready the callback
    // runs before OpenAd returns, with no ADParam, and nothing is muted or left waiting.
    if (!IsAdReady(adName) && adName != BANNER) {
        if (callBackFun && owner.IsAlive()) {
            callBackFun(ADResult::NotReady, nullptr);
        }
        return;
    }
    // The answer comes between frames at the earliest, and an opening that throws leaves nothing waiting.
    Call("OpenAd", adName);
    // Only an ad with a callback mutes the sound, because VideoCallBack opens it again only for a
    // position where one waits.
    if (callBackFun) {
        if (!engine::Audio::IsPaused()) {
            Extend::Sound::SoundMute();
        }
        AddCallBackFun(adName, owner, std::move(callBackFun));
    }
    if (adStartFun) {
        AddPlayCallBackFun(adName, owner, std::move(adStartFun));
    }
}

void ADManager::CloseAd(std::string_view adName) {
    engine::Log::Info("ADManger CloseAd : {}", adName);
    Call("CloseAd", adName);
}

void ADManager::OpenYsAd(std::string_view adName, float width, float height, float x, float y, float winSizeW,
                         float winSizeH) {
    engine::Log::Info("winSizeW:{} winSizeH:{}", winSizeW, winSizeH);
    // The window's pixels, the bars beside the picture included, as the phone's side measures.
    const glm::ivec2 screen = engine::Screen::SurfaceSize();
    // Turns the caller's units into window pixels: with a window of 1080 x 2340 and a winSize of
    // 540 x 1170 the scale is 2, so a width of 300 becomes 600. A caller that passes the window's
    // own size gets its numbers unchanged. Neither winSize may be zero.
    const engine::Vec2 scale = engine::Vec2(screen) / engine::Vec2(winSizeW, winSizeH);
    // The conversion to whole pixels cuts fractions off.
    const glm::ivec2 size = scale * engine::Vec2(width, height);
    const glm::ivec2 corner = scale * engine::Vec2(x, y);
    engine::Log::Info("openYsAd: w: {}  h:{}  x:{}  y:{}, {},{}", size.x, size.y, corner.x, corner.y,
                      screen.x, screen.y);
    OpenYsAd(adName, size.x, size.y, corner.x, corner.y);
}

void ADManager::AddCallBackFun(std::string_view positionName, engine::Owner owner, ADCallback callBackFun) {
    AddPending(_callFunDt, positionName, owner, std::move(callBackFun));
}

void ADManager::AddPlayCallBackFun(std::string_view positionName, engine::Owner owner,
                                   AdStartCallback callBackFun) {
    AddPending(_callOnShowFunDt, positionName, owner, std::move(callBackFun));
}

std::optional<std::string> ADManager::GetNativeData(std::string_view adName) {
    return IsAdReady(adName) ? std::optional(Call<std::string>("GetNativeData", adName)) : std::nullopt;
}

void ADManager::OnMessage(const std::string& name, const std::string& text) {
    // Messages with other names are ignored.
    if (name == "VideoCallBack") {
        VideoCallBack(text);
    } else if (name == "AdStart") {
        AdStart(text);
    } else if (name == "AdClicked") {
        AdClicked.Fire(text);
    }
}

void ADManager::VideoCallBack(const std::string& text) {
    engine::Log::Info("ADManager VideoCallBack param = {}", text);
    const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
    // A blank message counts as a default ADParam instead of being parsed; text that cannot be
    // parsed is dropped.
    const std::optional<ADParam> param = blank ? ADParam() : engine::FromJson<ADParam>(text);
    if (!param) {
        return;
    }
    engine::Log::Info("ADManager positionName = {}", param->adName);
    // Taken out first, so that a callback can open the same position again.
    if (const auto pending = _callFunDt.extract(param->adName)) {
        engine::Log::Info("ADManager ecpm = {}", param->ecpm);
        // Comes before the callbacks, so that if one of them opens another ad, the muting for that
        // ad stays in place.
        Extend::Sound::SoundOpen();
        // The ADParam lives only until this function returns, so a callback must copy what it
        // wants to keep.
        pending.mapped().Fire(param->GetResult(), &*param);
        engine::Log::Info("ADManager openType = {}", param->openType);
    }
}

void ADManager::AdStart(const std::string& text) {
    engine::Log::Info("AdStart param = {}", text);
    // The text is the outcome, '#' and the position: "true#level_win" fires true for "level_win".
    // Any other word before the '#' counts as false, and a text without '#' is ignored.
    const std::size_t split = text.find('#');
    if (split == std::string::npos) {
        return;
    }
    if (const auto pending = _callOnShowFunDt.extract(text.substr(split + 1))) {
        pending.mapped().Fire(text.substr(0, split) == "true", pending.key());
    }
}

} // namespace game::Qelt
