/*
 * Runs one line of text as a command and answers in JSON. Execute strips the comment; Dispatch
 * takes the name, finds it in the command tables, checks the remaining words against the usage and
 * runs the command on the driver's one session. Runtime errors come back as answers, and an
 * AssetError is kept so that later commands answer with it too.
 */
#include "drive/Driver.h"

#include "engine/core/Assets.h"
#include "engine/core/Parse.h"

namespace game::drive {
namespace {

std::vector<Command> AllCommands() {
    std::vector<Command> all;
    for (const auto group : {SetupCommands(), PlayCommands(), MatchCommands(), Questions()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

/// A '#' begins a comment unless it is inside a word or between quotes.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The character after a backslash is skipped, so an escaped quote does not end the quoted
        // part.
        if (line[i] == '\\' && quoted) {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

// Takes the arguments by value: the words read here are still there for the command itself.
bool Fits(std::string_view usage, Arguments arguments) {
    const auto words = engine::Split(usage, ' ');
    for (const std::string& word : std::span(words).subspan(1)) {
        if (arguments.Empty()) {
            // Only the first word left unfilled is looked at, so optional ones must come last in a
            // usage.
            return word.starts_with('[');
        }
        word.ends_with("...") ? arguments.Rest() : arguments.Word();
    }
    return arguments.Empty();
}

Json Failure(std::string_view error) {
    return {{"ok", false}, {"error", error}};
}

Json Help() {
    Json usages = Json::array();
    for (const Command& command : AllCommands()) {
        usages.push_back(command.usage);
    }
    return {{"commands", usages}};
}

} // namespace

Json Driver::Execute(std::string_view line) {
    Arguments arguments(WithoutComment(line));
    if (arguments.Empty()) {
        return nullptr;
    }
    if (_fatalError) {
        return Failure(*_fatalError);
    }
    try {
        Json answer{{"ok", true}};
        if (const Json fields = Dispatch(arguments); !fields.is_null()) {
            answer.update(fields);
        }
        return answer;
    } catch (const engine::AssetError& error) {
        return Failure(_fatalError.emplace(error.what()));
    } catch (const std::runtime_error& error) {
        return Failure(error.what());
    }
}

Json Driver::Dispatch(Arguments& arguments) {
    const std::string name = arguments.Word();
    if (name == "help") {
        return Help();
    }
    for (const Command& command : AllCommands()) {
        if (Arguments(command.usage).Word() != name) {
            continue;
        }
        // Checked before the boot, so a call with the wrong number of arguments does not start the
        // game.
        if (!Fits(command.usage, arguments)) {
            throw CommandError(fmt::format("usage: {}", command.usage));
        }
        if (command.bootsTheGame) {
            _session.Boot();
        }
        return command.run(_session, arguments);
    }
    throw CommandError(fmt::format("there is no command \"{}\"", name));
}

} // namespace game::drive
