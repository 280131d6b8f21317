/*
 * Carries calls from the game to a Java side and messages back. A call is announced and performed
 * at once by the derived class, while messages wait in a locked inbox until the gap between
 * frames.
 */
#include "host/java/JavaSide.h"

#include "engine/platform/Application.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

struct ValueToJson {
    nlohmann::json operator()(std::monostate) const { return nullptr; }
    nlohmann::json operator()(const JavaMap& map) const {
        // object_t sorts by key, so the order in which the map was filled is lost in the JSON.
        return nlohmann::json::object_t(map.begin(), map.end());
    }
    nlohmann::json operator()(const auto& value) const { return value; }
};

} // namespace

nlohmann::json JavaCall::ArgumentsToJson() const {
    auto list = nlohmann::json::array();
    for (const JavaValue& argument : arguments) {
        list.push_back(std::visit(ValueToJson(), argument));
    }
    return list;
}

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
    // Advance comes first, so a message it posts is delivered in the same gap.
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
    // Swapped out so that the lock is free while listeners run: one that posts again does not
    // deadlock, and its message waits for the next gap.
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
