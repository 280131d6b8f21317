#pragma once

#include "platform_bridge/qelt/CoreRecords.h"
#include "platform_bridge/qelt/extend/MonoSingleton.h"

namespace game::Qelt {

class CoreBase : public ServiceBase {
public:
    static constexpr std::string_view TAG = "Core";
    CoreBase();
};

/// The publisher's general service: who and where this installation is, remote switches, and its own pages.
/// The many operations that the game has no use for are reached through Call, with the records of
/// CoreRecords.h; their answers come through MessageReceived.
class CoreManager final : public Extend::MonoSingleton<CoreManager, CoreBase> {
public:
    std::string GetChannel() { return Call<std::string>("GetChannel"); }
    std::string GetAppid() { return Call<std::string>("GetAppid"); }
    std::string GetPrjid() { return Call<std::string>("GetPrjid"); }
    /// Empty while the switch has no value yet.
    std::string GetCustomSwitch(std::string_view key) { return Call<std::string>("GetCustomSwitch", key); }
    void OpenPrivacyPolicy() { Call("OpenPrivacyPolicy"); }
    void OpenUserAgreementByWeb() { Call("OpenUserAgreementByWeb"); }
    void OpenFeedback() { Call("OpenFeedback"); }

    // Java takes other arguments than these do, or answers in another type.
    bool GetIsHarmonyOs() { return Call<int>("GetIsHarmonyOs") == 1; }
    void OpenClientCenter(std::string_view title, std::string_view loginId) {
        Call("OpenClientCenter", title, loginId, true);
    }
    void setGameSystemUrl(std::string url, std::string_view /*version*/) {
        Call("setGameSystemUrl", url.ends_with('/') ? url : url + '/');
    }
};

} // namespace game::Qelt
