/*
 * Finds an operation's row by name and hands it to the virtual Perform. The base class answers
 * with the row's default, while the Android subclass goes through PerformInJava to the bridge.
 */
#include "platform_bridge/qelt/ServiceBase.h"

#include "platform_bridge/qelt/AndroidBridge.h"

namespace game::Qelt {

namespace {

JavaValue DefaultOf(const Operation& operation) {
    // The comparison makes the JavaValue hold a bool. With the bare int in it, the std::get<bool>
    // behind Call<bool> would throw.
    if (operation.result == JavaResult::Bool) {
        return operation.fallback != 0;
    }
    return operation.result == JavaResult::Int ? JavaValue(operation.fallback) : EmptyValue(operation.result);
}

std::string JavaMethodOf(const Operation& operation) {
    if (!operation.javaMethod.empty()) {
        return std::string(operation.javaMethod);
    }
    std::string method(operation.name);
    // Only the first letter changes: "OpenExitGame" becomes "openExitGame". The name must not be
    // empty.
    method.front() = std::tolower(method.front(), std::locale::classic());
    return method;
}

} // namespace

JavaValue ServiceBase::Call(std::string_view operation, JavaArguments arguments) {
    const auto row = std::ranges::find(_operations, operation, &Operation::name);
    engine::Check(row != _operations.end(), "The service has no such operation");
    return Perform(*row, std::move(arguments));
}

JavaValue ServiceBase::Perform(const Operation& operation, JavaArguments /*arguments*/) {
    return DefaultOf(operation);
}

JavaValue ServiceBase::PerformInJava(const Operation& operation, JavaArguments arguments) {
    // Tested before the bridge is touched, so these rows need neither a Java class nor an
    // activity.
    if (operation.javaMethod == NOT_ON_ANDROID) {
        return DefaultOf(operation);
    }
    return AndroidBridge::Instance().CallFun(JavaMethodOf(operation), std::move(arguments), operation.result);
}

} // namespace game::Qelt
