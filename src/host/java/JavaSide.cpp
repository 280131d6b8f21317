#include "host/java/JavaSide.h"

#include "engine/platform/Application.h"

namespace game {

JavaValue EmptyValue(JavaResult type) {
    switch (type) {
    case JavaResult::Bool:
        return false;
    case JavaResult::Int:
        return 0;
    case JavaResult::String:
        return std::string();
    case JavaResult::Void:
        break;
    }
    return {};
}

JavaSide::JavaSide() {
    engine::Application::Get().BetweenFrames.Connect(this, [this](double realSeconds) {
        Advance(realSeconds);
        DeliverMessages();
    });
}

JavaValue JavaSide::Call(const JavaCall& call) {
    Called.Fire(call);
    return Perform(call);
}

void JavaSide::Post(JavaMessage message) {
    const std::scoped_lock lock(_inboxLock);
    _inbox.push_back(std::move(message));
}

void JavaSide::DeliverMessages() {
    std::vector<JavaMessage> messages;
    {
        const std::scoped_lock lock(_inboxLock);
        messages.swap(_inbox);
    }
    for (const JavaMessage& message : messages) {
        MessageArrived.Fire(message);
    }
}

} // namespace game
