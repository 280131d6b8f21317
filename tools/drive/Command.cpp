/*
 * Cuts a command's text into arguments from left to right. The readers take one word at a time off
 * the front of _rest and check it as they need, except Rest, which takes all that is left. _rest
 * is only a view, so the text must outlive the Arguments.
 */
#include "drive/Command.h"

#include "engine/core/Parse.h"

#include <fmt/format.h>

namespace game::drive {
namespace {

constexpr double LONGEST_WAIT_SECONDS = 1e6;

} // namespace

Arguments::Arguments(std::string_view text) : _rest(engine::Trim(text)) {}

std::string Arguments::Word() {
    if (Empty()) {
        throw CommandError("an argument is missing");
    }
    const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
    // Empty relies on this trim: blanks left over would count as another argument.
    _rest = engine::Trim(_rest.substr(word.size()));
    return std::string(word);
}

std::string Arguments::Rest() {
    return std::string(std::exchange(_rest, {}));
}

double Arguments::Number(double min, double max) {
    const std::string word = Word();
    const auto number = engine::ParseDouble(word);
    if (!number || *number < min || *number > max) {
        throw CommandError(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
    }
    return *number;
}

int Arguments::Integer(int min, int max) {
    const double number = Number(min, max);
    // The word is read as a double, so 3.0 passes and 3.5 does not. The range is checked before
    // the cast, which therefore fits an int.
    if (number != std::floor(number)) {
        throw CommandError(fmt::format("{} is not a whole number", number));
    }
    return static_cast<int>(number);
}

double Arguments::Seconds() {
    return Number(0, LONGEST_WAIT_SECONDS);
}

int Arguments::Choice(std::initializer_list<std::string_view> choices) {
    const std::string word = Word();
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) {
        throw CommandError(fmt::format("\"{}\" is not one of: {}", word, fmt::join(choices, ", ")));
    }
    return static_cast<int>(found - choices.begin());
}

} // namespace game::drive
