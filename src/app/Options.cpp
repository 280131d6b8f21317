/*
 * Reads the command line into Options and turns failures into a message and an exit status.
 * ParseOptions registers the options that suit the program, parses them, and gives either a status
 * to exit with or nothing, which means go on. RunReportingFailure then runs the real work, with a
 * terminate handler set for the exceptions that its own catch cannot reach.
 */
#include "app/Options.h"

#include "engine/core/Parse.h"
#include "engine/platform/Window.h"
#include "foundation/localization/LocalizationManager.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace game {
namespace {

constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;
constexpr int USAGE_STATUS = 2;

// Takes two numbers joined by an x. A part that is no number becomes 0, and whatever the clamp has
// to change is refused: "540x960" passes, while "40x960" would become 64x960 and "ax960" starts
// from 0. Counting the parts refuses a lone "540", where front and back are the same part.
std::optional<engine::IVec2> ParseSize(std::string_view text) {
    const auto sides = engine::Split(text, 'x');
    const engine::IVec2 size(engine::ParseInt(sides.front()).value_or(0),
                             engine::ParseInt(sides.back()).value_or(0));
    const bool valid = sides.size() == 2 && size == glm::clamp(size, SMALLEST_SIDE, LARGEST_SIDE);
    return valid ? std::optional(size) : std::nullopt;
}

struct LanguageName {
    std::string_view name;
    std::string_view language;
};

/// Besides the languages' own names, in any case.
constexpr std::array<LanguageName, 5> OTHER_LANGUAGE_NAMES{{
    {"french", "France"},
    {"en", "English"},
    {"zh", "Chinese"},
    {"ja", "Japanese"},
    {"fr", "France"},
}};

// Tries the languages' own names first, then the short list, and gives the name in the game's own
// spelling: "FRENCH" is lowered to "french" and comes out as "France". The short list is compared
// as it stands, so its names must be in lower case.
std::optional<std::string> ParseLanguage(std::string_view text) {
    const std::string name = engine::ToLower(text);
    for (const std::string_view language : LocalizationManager::LANGUAGES) {
        if (engine::ToLower(language) == name) {
            return std::string(language);
        }
    }
    const auto other = std::ranges::find(OTHER_LANGUAGE_NAMES, name, &LanguageName::name);
    return other != OTHER_LANGUAGE_NAMES.end() ? std::optional(std::string(other->language)) : std::nullopt;
}

/// An option whose text `parse` turns into the value of `target`, or refuses.
template <class Target, class Parse>
void AddParsed(CLI::App& cli, const char* name, const char* form, Target& target, Parse parse,
               const char* help) {
    // Runs during cli.parse, after AddParsed has returned: hence the copies of everything but
    // `target`, which must outlive the parse.
    const auto assign = [=, &target](const std::string& text) {
        const auto value = parse(text);
        if (!value) {
            throw CLI::ValidationError(name, fmt::format("\"{}\" will not do. {}", text, help));
        }
        target = *value;
    };
    cli.add_option_function<std::string>(name, assign, help)->type_name(form);
}

void AddOptions(CLI::App& cli, Program program, Options& options) {
    cli.add_option("--data-dir", options.dataFolder, "Where saves and logs go; made if missing")
        ->type_name("DIR");
    cli.add_option("--config", options.configFile, "Configuration: a JSON object keyed by class name")
        ->type_name("FILE");
    AddParsed(cli, "--language", "NAME", options.language, ParseLanguage,
              "English, Chinese, Japanese or France (or French), in any case, or en, zh, ja or fr");
    cli.add_option("--channel", options.channel,
                   "The publishing channel; \"common\" grants video rewards at once")
        ->type_name("NAME");
    AddParsed(cli, "--size", "WxH", options.size, ParseSize,
              "Width and height in pixels, 64 to 8192: 540x960");
    AddParsed(cli, "--seed", "N", options.seed, engine::ParseLong, "A whole number that seeds all chance");
    cli.add_flag("--dev", options.dev, "Create the developer panels");
    cli.add_option("--geolocation", options.geolocationAddress,
                   "A service that tells the player's country, for the flag")
        ->type_name("URL");
    // An option of the other program is unknown to this one and ends as a usage error: the game
    // refuses --now, the driver refuses --java.
    if (program == Program::Game) {
        cli.add_option("--java", options.javaClassPath, "A folder or jar with a publisher's Java side to run")
            ->type_name("PATH");
    } else {
        AddParsed(cli, "--now", "TIME", options.now, engine::DateTime::Parse,
                  "The local time at the start: 2026-03-01T12:00:00");
        cli.add_flag("--render", options.render, "Draw every frame, at the highest quality");
        cli.footer("Commands come one a line on standard input; the command \"help\" lists them.");
    }
}

/// Whether failures are also shown in a message box: set once, by main.
bool reportsOnScreen = false;

int ReportFailure(const std::exception& error) {
    fmt::print(stderr, "gulptown: {}\n", error.what());
    if (reportsOnScreen) {
        engine::ShowErrorBox("Gulptown", error.what());
    }
    return EXIT_FAILURE;
}

/// Components are created and enabled as an Assembly is destroyed, and no exception can leave a destructor: a
/// broken data file that one of them opens ends up here.
[[noreturn]] void ExitReportingFailure() {
    try {
        if (const std::exception_ptr pending = std::current_exception()) {
            std::rethrow_exception(pending);
        }
    } catch (const std::runtime_error& error) {
        // Leaves at once, without running destructors or exit handlers, as the game may be halfway
        // through its destruction.
        std::_Exit(ReportFailure(error));
    } catch (const std::exception& bug) {
        // Other exceptions count as bugs: they are reported too, but end in the abort below, which
        // can leave a core dump.
        ReportFailure(bug);
    }
    std::abort();
}

} // namespace

std::optional<int> ParseOptions(Program program, int argc, const char* const* argv, Options& options) {
    CLI::App cli(program == Program::Game
                     ? "Gulptown: steer a hole across a toy city and swallow what fits."
                     : "Gulptown without a window, on a virtual clock, played by commands.");
    AddOptions(cli, program, options);
    try {
        cli.parse(argc, argv);
        options.languageGiven = cli.count("--language") > 0;
        return std::nullopt;
    } catch (const CLI::Success& help) {
        // Success is itself a ParseError, so it has to be caught first. For --help, exit prints
        // the text and gives 0.
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "gulptown: {} (see --help)\n", error.what());
        return USAGE_STATUS;
    }
}

int RunReportingFailure(const std::function<int()>& main, bool onScreen) {
    // Set before `main` runs, because the terminate handler reads it too. Only a runtime_error is
    // caught below; a std::logic_error, say, goes past and, if nothing above catches it, reaches
    // that handler.
    reportsOnScreen = onScreen;
    std::set_terminate(ExitReportingFailure);
    try {
        return main();
    } catch (const std::runtime_error& error) {
        return ReportFailure(error);
    }
}

} // namespace game
