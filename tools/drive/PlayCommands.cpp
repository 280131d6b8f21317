/*
 * Turns the words of a command into input, waiting or a change to the running game. Each handler
 * reads its arguments in order, acts on the session or on an engine-wide service, and returns
 * null; an unknown state or key name throws CommandError. COMMANDS pairs usage texts with
 * handlers, and PlayCommands hands out a view of that table. Pointer and typing handlers run a
 * frame after changing the input, whereas steering, focus and clock changes wait for a later
 * command to run one.
 */
#include "drive/Hands.h"

#include "engine/platform/Screen.h"

namespace game::drive {
namespace {

using engine::Input;

constexpr double UNTIL_SECONDS = 30;
constexpr double FARTHEST_PIXEL = 1e5;
// About 317 years either way.
constexpr double LONGEST_JUMP_SECONDS = 1e10;

engine::Vec2 TakePair(Arguments& arguments, double limit) {
    const double x = arguments.Number(-limit, limit);
    return {x, arguments.Number(-limit, limit)};
}

engine::Vec2 TakePoint(Arguments& arguments) {
    // Only points on the screen are flipped; Steer uses TakePair directly, so its vertical value
    // keeps its sign.
    return engine::Screen::FlipY(TakePair(arguments, FARTHEST_PIXEL));
}

Json Wait(Session& session, Arguments& arguments) {
    session.Wait(arguments.Seconds());
    return nullptr;
}

Json Until(Session& session, Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto state = ParseGameState(name);
    // Without this test an empty state would never equal the session's, and the command would use
    // up its whole time.
    if (!state) {
        throw CommandError(fmt::format("there is no game state \"{}\"", name));
    }
    // The state's name has been taken by now, so only a second argument replaces the 30 s, which
    // are 1800 frames.
    const double seconds = arguments.Empty() ? UNTIL_SECONDS : arguments.Seconds();
    if (!session.RunUntil([&] { return session.State() == state; }, seconds)) {
        throw CommandError(
            fmt::format("the state is still {} after {} s", ToString(session.State()), seconds));
    }
    return nullptr;
}

Json TapWidget(Session& session, Arguments& arguments) {
    Tap(session, arguments.Rest());
    return nullptr;
}

Json PressPointer(Session& session, Arguments& arguments) {
    Input::Get().PressPointer(TakePoint(arguments));
    // The frame lets the game see this press before the next command; otherwise a press and a
    // release in a row would fall into the same frame.
    session.Frame();
    return nullptr;
}

Json MovePointer(Session& session, Arguments& arguments) {
    Input::Get().MovePointer(TakePoint(arguments));
    session.Frame();
    return nullptr;
}

Json ReleasePointer(Session& session, Arguments&) {
    Input::Get().ReleasePointer();
    session.Frame();
    return nullptr;
}

Json PressKey(Session& session, Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto key = engine::ParseKey(name);
    if (!key) {
        throw CommandError(fmt::format("there is no key \"{}\"", name));
    }
    Press(session, *key);
    return nullptr;
}

Json Type(Session& session, Arguments& arguments) {
    Input::Get().Type(arguments.Rest());
    session.Frame();
    return nullptr;
}

Json Steer(Session&, Arguments& arguments) {
    Input::Get().Steer(TakePair(arguments, 1));
    return nullptr;
}

Json RunMonkey(Session& session, Arguments& arguments) {
    Monkey(session, arguments.Seconds());
    return nullptr;
}

Json Focus(Session& session, Arguments& arguments) {
    session.TheGame().Engine().SetFocus(arguments.Switch());
    return nullptr;
}

Json Clock(Session&, Arguments& arguments) {
    engine::WallClock::Jump(
        engine::TimeSpan::FromSeconds(arguments.Number(-LONGEST_JUMP_SECONDS, LONGEST_JUMP_SECONDS)));
    return nullptr;
}

Json Shot(Session& session, Arguments& arguments) {
    session.Screenshot(arguments.Rest());
    return nullptr;
}

constexpr Command COMMANDS[] = {
    {"wait SECONDS", Wait},        {"until STATE [SECONDS]", Until}, {"tap NAME...", TapWidget},
    {"press X Y", PressPointer},   {"move X Y", MovePointer},        {"release", ReleasePointer},
    {"key NAME", PressKey},        {"type TEXT...", Type},           {"steer H V", Steer},
    {"monkey SECONDS", RunMonkey}, {"focus on|off", Focus},          {"clock SECONDS", Clock},
    {"shot FILE...", Shot},
};

} // namespace

std::span<const Command> PlayCommands() {
    // The table has static storage, so the span stays valid for the whole run.
    return COMMANDS;
}

} // namespace game::drive
