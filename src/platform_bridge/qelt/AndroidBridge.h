#pragma once

#include "host/java/JavaSide.h"
#include "platform_bridge/qelt/extend/Singleton.h"

namespace game::Qelt {

/// Decides where in Java the services' calls go: to the publisher's bridge class, to its obfuscated twin, or,
/// when neither exists, to the host activity. Everything here, Instance included, may throw JavaError.
class AndroidBridge final : public Extend::Singleton<AndroidBridge> {
public:
    JavaValue CallFun(std::string_view funName, JavaArguments args = {},
                      JavaResult result = JavaResult::Void) const;
    /// Does nothing when the activity is gone.
    static void CallActivityFun(std::string_view funName, JavaArguments args = {});

private:
    void OnSingletonInit() override;

    /// Empty when the calls go to the activity.
    std::string_view _androidBridgeClass;
};

} // namespace game::Qelt
