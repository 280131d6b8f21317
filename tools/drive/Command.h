#pragma once

#include <nlohmann/json.hpp>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game::drive {

class Session;

/// Fields keep the order in which they are added, so that an answer reads as the game built it.
using Json = nlohmann::ordered_json;

/// Ends one command with {"ok": false}; the script goes on.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What follows a command's name, taken from left to right. A missing or unfit one is a CommandError.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool Empty() const { return _rest.empty(); }
    std::string Word();
    /// All that is left, blanks included.
    std::string Rest();
    double Number(double min, double max);
    int Integer(int min, int max);
    double Seconds();
    /// "on" or "off".
    bool Switch() { return Choice({"off", "on"}) == 1; }
    /// The position of the word among the choices.
    int Choice(std::initializer_list<std::string_view> choices);

private:
    std::string_view _rest;
};

struct Command {
    /// Its name, then one word for each argument; "[WORD]" may be left out and "WORD..." takes the rest.
    std::string_view usage;
    /// Gives the fields to add to {"ok": true}, or null.
    Json (*run)(Session& session, Arguments& arguments);
    /// Those that prepare the saves or the surroundings do not.
    bool bootsTheGame = true;
};

std::span<const Command> SetupCommands();
std::span<const Command> PlayCommands();
std::span<const Command> MatchCommands();
std::span<const Command> Questions();

} // namespace game::drive
