#pragma once

#include "platform_bridge/qelt/ADParam.h"
#include "platform_bridge/qelt/extend/MonoSingleton.h"

#include <map>

namespace game::Qelt {

class ADBase : public ServiceBase {
public:
    static constexpr std::string_view TAG = "AD";
    ADBase();
};

/// There is no record when the position was not opened.
using ADCallback = std::function<void(ADResult result, const ADParam* param)>;
using AdStartCallback = std::function<void(bool playEnable, const std::string& adName)>;

/// Opens and closes ad positions, and keeps their callbacks until the Java side answers.
class ADManager final : public Extend::MonoSingleton<ADManager, ADBase> {
public:
    static constexpr std::string_view BANNER = "banner";

    ADManager();

    /// Carries the position.
    engine::Signal<const std::string&> AdClicked;

    /// A position that is not ready answers at once, unless it is the banner. With a completion callback the
    /// game is silent until the answer. Callbacks that wait on one position all run on its next answer.
    void OpenAd(std::string_view adName, engine::Owner owner = {}, ADCallback callBackFun = {},
                AdStartCallback adStartFun = {});
    void CloseAd(std::string_view adName);
    bool IsAdReady(std::string_view adName) { return Call<bool>("IsAdReady", adName); }

    /// A native ad, in pixels from the top left.
    void OpenYsAd(std::string_view adName, int width, int height, int x, int y) {
        Call("OpenYsAd", adName, width, height, x, y, 1);
    }
    /// The same, in the units of a design that is winSizeW by winSizeH.
    void OpenYsAd(std::string_view adName, float width, float height, float x, float y, float winSizeW,
                  float winSizeH);

    void AddCallBackFun(std::string_view positionName, engine::Owner owner, ADCallback callBackFun);
    void AddPlayCallBackFun(std::string_view positionName, engine::Owner owner, AdStartCallback callBackFun);

    std::optional<std::string> GetNativeData(std::string_view adName);
    int GetBannerHeight() { return Call<int>("GetBannerHeight", BANNER); }
    void SetWakeAdFlag(bool isHide) { Call("SetHideAdFlag", isHide ? 1 : 0); }
    bool GetWakeAdFlag() { return Call<int>("GetHideAdFlag") == 1; }

private:
    void OnMessage(const std::string& name, const std::string& text);
    void VideoCallBack(const std::string& text);
    void AdStart(const std::string& text);

    std::map<std::string, engine::Signal<ADResult, const ADParam*>> _callFunDt;
    std::map<std::string, engine::Signal<bool, const std::string&>> _callOnShowFunDt;
};

} // namespace game::Qelt
