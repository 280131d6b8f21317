/*
 * Looks for the Java class that takes the services' calls, keeps its name, and passes that name to
 * JavaSide with every CallFun. The search belongs to initialisation, so CallFun does none of its
 * own.
 */
#include "platform_bridge/qelt/AndroidBridge.h"

#include "engine/core/Log.h"

#include <array>

namespace game::Qelt {

namespace {

// In order of preference, since the search stops at the first class that exists.
constexpr std::array<std::string_view, 2> BRIDGE_CLASSES{"com.pelorin.game.AndroidBridge",
                                                         "androidx.appcompat.app.nat.kq.AB"};

std::string_view FindBridgeClass() {
    for (const std::string_view name : BRIDGE_CLASSES) {
        if (JavaSide::Get().HasClass(name)) {
            return name;
        }
        engine::Log::Warning("AndroidBridge:OnsingletonInit can't find '{}'", name);
    }
    return {};
}

} // namespace

void AndroidBridge::OnSingletonInit() {
    // The view points to a string literal, so it stays valid as long as the program runs.
    _androidBridgeClass = FindBridgeClass();
    // An activity is required even when a bridge class was found.
    if (!JavaSide::Get().HasActivity()) {
        throw JavaError("AndroidManger curActivity is null !");
    }
}

JavaValue AndroidBridge::CallFun(std::string_view funName, JavaArguments args, JavaResult result) const {
    return JavaSide::Get().Call({_androidBridgeClass, funName, std::move(args), result});
}

void AndroidBridge::CallActivityFun(std::string_view funName, JavaArguments args) {
    if (JavaSide::Get().HasActivity()) {
        JavaSide::Get().Call({.method = funName, .arguments = std::move(args)});
    }
}

} // namespace game::Qelt
