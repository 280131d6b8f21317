/*
 * Gives four social operations typed methods, which pass their arguments to Call under the
 * matching name in the service's table. None of them returns a value.
 */
#pragma once

#include "platform_bridge/qelt/extend/MonoSingleton.h"

namespace game::Qelt {

class SocialBase : public ServiceBase {
public:
    static constexpr std::string_view TAG = "Social";
    SocialBase();
};

/// Signing in and sharing. The answers come through MessageReceived.
class SocialManager final : public Extend::MonoSingleton<SocialManager, SocialBase> {
public:
    void Login(int type) { Call("Login", type); }
    void GetUserInfo(int type) { Call("GetUserInfo", type); }
    // Without attributes a default JavaValue is passed, so the Java side gets one argument either
    // way.
    void Share(const std::optional<JavaMap>& attributes) { Call("Share", attributes); }
    void OpenWxCustomer(std::string_view companyId, std::string_view costumerUrl) {
        Call("OpenWxCustomer", companyId, costumerUrl);
    }
};

} // namespace game::Qelt
