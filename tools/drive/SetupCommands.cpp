/*
 * Holds the commands that set the conditions the game runs under: saved preferences, the count of
 * games played, the network and how video ads turn out. The handlers pass values on without
 * running a frame. The entries set the table's third field to false, which the other command
 * tables leave at its default.
 */
#include "drive/Session.h"

#include "engine/storage/Preferences.h"
#include "host/Reachability.h"
#include "host/sdk/AnalyticsStorageHelper.h"

namespace game::drive {
namespace {

using engine::Preferences;

template <class Number>
bool Fits(const Json& number) {
    // The comparison is made in double, before any narrowing: 2147483648 is refused as an int
    // instead of wrapping. lowest() is needed because min() of a float is its smallest positive
    // normal value.
    const auto value = number.get<double>();
    return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

Json Set(Session&, Arguments& arguments) {
    const std::string key = arguments.Word();
    // With exceptions off, text that is not JSON gives a discarded value, which fails every test
    // below and ends in the throw. A string therefore needs its quotes.
    const Json value = Json::parse(arguments.Rest(), nullptr, false);
    if (value.is_string()) {
        Preferences::SetString(key, value.get<std::string>());
    } else if (value.is_boolean()) {
        Preferences::SetBool(key, value.get<bool>());
    } else if (value.is_number_float() && Fits<float>(value)) {
        // The way a number is written picks its type: 1.0 is saved as a float and 1 as an integer.
        Preferences::SetFloat(key, value.get<float>());
    } else if (value.is_number_integer() && Fits<int>(value)) {
        Preferences::SetInt(key, value.get<int>());
    } else {
        throw CommandError("a preference is a JSON string, a float or a 32-bit integer");
    }
    return nullptr;
}

Json Games(Session&, Arguments& arguments) {
    AnalyticsStorageHelper::SetGameCount(arguments.Integer(0, std::numeric_limits<int>::max()));
    return nullptr;
}

Json Network(Session&, Arguments& arguments) {
    Reachability::Get().SetReachable(arguments.Switch());
    return nullptr;
}

Json Ads(Session& session, Arguments& arguments) {
    // The order must match the first three words given to Choice, whose result is the index here.
    // "slow" comes fourth, so its index equals the size and marks the case that takes seconds.
    constexpr std::array OUTCOMES{VideoOutcome::Reward, VideoOutcome::Fail, VideoOutcome::Unready};
    const auto choice = static_cast<std::size_t>(arguments.Choice({"reward", "fail", "unready", "slow"}));
    if (choice == OUTCOMES.size()) {
        session.TheGame().Java().SetVideoSeconds(arguments.Seconds());
    } else if (!arguments.Empty()) {
        throw CommandError("only \"ads slow\" takes a number of seconds");
    } else {
        session.TheGame().Java().SetVideoOutcome(OUTCOMES.at(choice));
    }
    return nullptr;
}

constexpr Command COMMANDS[] = {
    {"set KEY JSON...", Set, false},
    {"games N", Games, false},
    {"network on|off", Network, false},
    {"ads reward|fail|unready|slow [SECONDS]", Ads, false},
};

} // namespace

std::span<const Command> SetupCommands() {
    return COMMANDS;
}

} // namespace game::drive
