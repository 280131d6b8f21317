/*
 * Runs the game by text commands for the play tests. Try starts the driver on the first command,
 * and Play builds on it by running several lines and throwing on a refused one. Settings written
 * by Configure therefore have to come before the first command or after Quit. Events that have
 * been fetched but not asked for wait in a shared list, and Quit turns the errors left among them
 * into test failures.
 */
#include "play/PlayTest.h"

#include "engine/core/Assets.h"
#include "engine/core/Parse.h"
#include "engine/ui/Inspection.h"

#include <cstdio>

PlayTest::PlayTest() {
    // The folder belongs to the fixture and not to the driver, so saves outlast Quit.
    options.dataFolder = _folder.Path();
    // The daily calendar greets every player after the first match and pays XP of its own; the tests that
    // count XP or walk the arrivals by hand do without it, and its own tests switch it on.
    Configure(R"({"GeneralConfig": {"IsDailyRewardEnabled": false}})");
}

PlayTest::~PlayTest() {
    Quit();
}

PlayTest::Json PlayTest::Try(std::string_view command) {
    if (!_driver) {
        _driver.emplace(options);
    }
    return _driver->Execute(command);
}

PlayTest::Json PlayTest::Play(std::string_view script) {
    Json last;
    for (const std::string& line : engine::Split(script, '\n')) {
        // A null answer neither fails the script nor replaces the last real answer.
        if (Json answer = Try(line); !answer.is_null()) {
            if (answer["ok"] == false) {
                // Throwing skips the remaining lines and also ends the calling test, which an
                // ASSERT in here could not do.
                throw std::runtime_error(fmt::format("{}: {}", engine::Trim(line), answer["error"].dump()));
            }
            last = std::move(answer);
        }
    }
    return last;
}

void PlayTest::Quit() {
    if (_driver) {
        // Asked only while a driver exists, since TakeEvents goes through Try and would otherwise
        // start a new game just to quit it.
        for (const Json& error : TakeEvents("error")) {
            ADD_FAILURE() << "Logged error: " << error["name"];
        }
    }
    _driver.reset();
    _events.clear();
}

void PlayTest::Configure(std::string_view json) {
    // Nested objects are merged key by key, so adding one GeneralConfig entry keeps the others; an
    // array is replaced whole and a null removes its key.
    _configuration.merge_patch(Json::parse(json));
    ASSERT_FALSE(engine::ReplaceFile(_folder.Path() / "config.json", _configuration.dump()));
}

void PlayTest::ConfigureFrom(std::string_view name) {
    Configure(engine::ReadFile(engine::Assets::BesideProgram("gulptown") / "config" / name).value());
}

PlayTest::Json PlayTest::Pref(const std::string& key) {
    // A missing key is added as null to the temporary answer only, not to the game's saves.
    return Play("prefs")["prefs"][key];
}

std::vector<PlayTest::Json> PlayTest::TakeEvents(std::string_view kind, std::string_view name) {
    const Json fresh = Try("events")["events"];
    _events.insert(_events.end(), fresh.begin(), fresh.end());
    const auto matches = [&](const Json& event) {
        return event["kind"] == kind && (name.empty() || event["name"] == name);
    };
    std::vector<Json> taken;
    // Copied before erasing; events that do not match stay, in order, for later calls.
    std::ranges::copy_if(_events, std::back_inserter(taken), matches);
    std::erase_if(_events, matches);
    return taken;
}

std::optional<std::string> PlayTest::TextOf(std::string_view name) {
    const auto widget = engine::ui::FindWidget(name);
    return widget ? std::optional(widget->text) : std::nullopt;
}

void PlayTest::WaitFor(std::string_view name, double seconds) {
    constexpr double STEP = 0.1;
    for (; seconds > 0; seconds -= STEP) {
        // Time passes before the first look, so even a widget that is ready at once costs one
        // step.
        Play(fmt::format("wait {}", STEP));
        if (const auto widget = engine::ui::FindWidget(name); widget && widget->tappable) {
            return;
        }
    }
    throw std::runtime_error(fmt::format("{} never became tappable", name));
}

void PlayTest::DoubleTap(std::string_view name) {
    WaitFor(name);
    const engine::Vec4 rect = engine::ui::FindWidget(name).value().rect;
    // The rect holds x, y, width and height: (100, 200, 80, 40) is pressed at 140, 220. It is
    // measured once, so both taps hit the same spot.
    const std::string tap = fmt::format("press {} {}\nrelease\n", rect.x + rect.z / 2, rect.y + rect.w / 2);
    Play(tap + tap);
}

std::optional<int> PlayTest::SecondsOn(std::string_view label) {
    const std::optional<std::string> text = TextOf(label);
    int minutes = 0;
    int seconds = 0;
    // Both numbers must be read: "1:05" gives 65, while "65" alone gives none.
    if (!text || std::sscanf(text->c_str(), "%d:%d", &minutes, &seconds) != 2) {
        return std::nullopt;
    }
    return minutes * 60 + seconds;
}
