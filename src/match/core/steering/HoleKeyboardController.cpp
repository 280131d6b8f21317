/*
 * Steers the hole with the arrow keys and changes its level from typed characters. The level keys
 * and the facing work even while the hole may not move, since only Move waits for _canMove.
 */
#include "match/core/steering/HoleKeyboardController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "match/core/hole/Hole.h"

namespace game {

using namespace engine;

namespace {

/// 1 for the first key, which wins over the second, and -1 for the second.
float AxisOf(Key first, Key second) {
    if (Input::IsKeyHeld(first)) {
        return 1;
    }
    return Input::IsKeyHeld(second) ? -1 : 0;
}

int LevelStepOf(char typed) {
    constexpr std::string_view UP_KEYS = "+pP";
    constexpr std::string_view DOWN_KEYS = "-mM";
    // Each comparison counts as 0 or 1, so '+' gives 1, 'm' gives -1 and other characters 0.
    return (UP_KEYS.find(typed) != UP_KEYS.npos) - (DOWN_KEYS.find(typed) != DOWN_KEYS.npos);
}

} // namespace

void HoleKeyboardController::OnUpdate() {
    // Left is negated to point along -x; with both held, left wins.
    const Vec2 input{-AxisOf(Key::Left, Key::Right), AxisOf(Key::Up, Key::Down)};
    ChangeLevelOnKeys();
    Face(input);
    if (_canMove) {
        Move(input, VelocityOf(input) * Time::Delta());
    }
}

void HoleKeyboardController::ChangeLevelOnKeys() {
    for (const char typed : Input::TypedText()) {
        if (const int step = LevelStepOf(typed); step != 0) {
            _hole->SetLevel(_hole->Level() + step);
            Log::Info("Set level {}", _hole->Level());
        }
    }
}

} // namespace game
