#pragma once

#include "engine/core/Service.h"
#include "engine/core/Signal.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

/// Travels as a java.util.HashMap, filled in this order.
using JavaMap = std::vector<std::pair<std::string, std::string>>;
/// Nothing (a null map as an argument, void as a result), boolean, int, long, String or HashMap.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, JavaMap>;
using JavaArguments = std::vector<JavaValue>;

enum class JavaResult { Void, Bool, Int, String };

/// Nothing, false, 0 or "".
JavaValue EmptyValue(JavaResult type);

struct JavaCall {
    /// The class of a static method; empty for a method of the host activity.
    std::string_view className;
    std::string_view method;
    JavaArguments arguments;
    JavaResult result = JavaResult::Void;

    /// An array, in which a map is an object.
    nlohmann::json ArgumentsToJson() const;
};

/// What the Java side sends back, addressed to a scene object by name.
struct JavaMessage {
    std::string object;
    std::string method;
    std::string text;
};

/// A Java exception, a missing method, or a virtual machine that would not start.
class JavaError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The far end of the platform bridge: a real virtual machine (StartJvm) or the DesktopJavaSide.
/// Make it after the application, and keep it until the application has quit.
class JavaSide : public engine::Service<JavaSide>, public engine::Tracked {
public:
    virtual ~JavaSide() = default;

    /// Raised before every call.
    engine::Signal<const JavaCall&> Called;
    /// Raised between frames, on the main thread.
    engine::Signal<const JavaMessage&> MessageArrived;

    virtual bool HasClass(std::string_view name) = 0;
    virtual bool HasActivity() = 0;
    /// The back key, which reaches a page of the phone's own before the game: closes the one shown, if any,
    /// and answers whether it did. On a phone the game never sees that key, so by default there is none.
    virtual bool TakeBackKey() { return false; }
    /// The answer is of the type that the call asks for; a null String reads as "". Throws JavaError.
    JavaValue Call(const JavaCall& call);
    /// Queues a message for the next gap between frames. Any thread may call this.
    void Post(JavaMessage message);

protected:
    JavaSide();

private:
    virtual JavaValue Perform(const JavaCall& call) = 0;
    /// Before each frame's messages are delivered.
    virtual void Advance(double /*realSeconds*/) {}
    void DeliverMessages();

    std::mutex _inboxLock;
    std::vector<JavaMessage> _inbox;
};

} // namespace game
