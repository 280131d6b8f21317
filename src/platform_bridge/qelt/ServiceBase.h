#pragma once

#include "host/java/JavaSide.h"

#include <optional>
#include <span>

namespace game::Qelt {

/// In place of a Java method: the operation does nothing on Android either.
inline constexpr std::string_view NOT_ON_ANDROID = "-";

/// One row of a service's table.
struct Operation {
    std::string_view name;
    JavaResult result = JavaResult::Void;
    /// Empty for the operation's name with its first letter in lower case.
    std::string_view javaMethod = {};
    /// The answer of a platform that lacks the operation, when that is a number or a flag.
    int fallback = 0;
};

/// A service on a platform that offers none of it: every operation gives its default.
class ServiceBase {
public:
    virtual ~ServiceBase() = default;

    JavaValue Call(std::string_view operation, JavaArguments arguments = {});

protected:
    explicit ServiceBase(std::span<const Operation> operations) : _operations(operations) {}

    virtual JavaValue Perform(const Operation& operation, JavaArguments arguments);
    static JavaValue PerformInJava(const Operation& operation, JavaArguments arguments);

private:
    std::span<const Operation> _operations;
};

/// The service TBase as Android offers it, through the AndroidBridge.
template <class TBase>
class Android final : public TBase {
    JavaValue Perform(const Operation& operation, JavaArguments arguments) override {
        return TBase::PerformInJava(operation, std::move(arguments));
    }
};

template <class T>
JavaValue ToJavaValue(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<T, std::optional<JavaMap>>) {
        return value ? JavaValue(*value) : JavaValue();
    } else {
        return value;
    }
}

} // namespace game::Qelt
