/*
 * Turns a queue of input events into a snapshot for each frame. BeginFrame ages the touches,
 * clears what lasts a single frame, then applies events from the front until an Apply overload
 * refuses one. That event and all behind it stay queued for the next frame, which keeps their
 * order. Axes combines the held keys with the steering and joystick values whenever it is called.
 */
#include "engine/input/Input.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// In the order of Key, because ParseKey casts a position in this list straight to a Key. A new key
// needs the same place in both.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Other)> KEY_NAMES = {
    "escape", "enter", "backspace", "delete", "tab", "space", "left",
    "right",  "up",    "down",      "w",      "a",   "s",     "d"};

float Push(Key arrow, Key letter) {
    return Input::IsKeyHeld(arrow) || Input::IsKeyHeld(letter) ? 1.0f : 0.0f;
}

} // namespace

std::optional<Key> ParseKey(std::string_view name) {
    const auto found = std::ranges::find(KEY_NAMES, name);
    if (found == KEY_NAMES.end()) {
        return std::nullopt;
    }
    return static_cast<Key>(found - KEY_NAMES.begin());
}

Vec2 Input::Axes() {
    // A diagonal is no faster on the keys than on the joystick.
    const Vec2 keys = Normalized(Vec2(Push(Key::Right, Key::D) - Push(Key::Left, Key::A),
                                      Push(Key::Up, Key::W) - Push(Key::Down, Key::S)));
    // Keys replace the stick instead of adding to it, and any steering other than zero hides the
    // joystick.
    const Vec2 stick = Get()._steering != Vec2(0) ? Get()._steering : Get()._joystick;
    return glm::clamp(keys != Vec2(0) ? keys : stick, -1.0f, 1.0f);
}

float Input::Axis(std::string_view name) {
    Check(name == "Horizontal" || name == "Vertical", "There is no such axis");
    return name == "Horizontal" ? Axes().x : Axes().y;
}

void Input::PressPointer(Vec2 position, int finger) {
    _events.emplace_back(PointerEvent{finger, TouchPhase::Began, position});
}

void Input::MovePointer(Vec2 position, int finger) {
    _events.emplace_back(PointerEvent{finger, TouchPhase::Moved, position});
}

void Input::ReleasePointer(int finger) {
    // The position goes unread for an Ended event; the touch keeps the last place it had.
    _events.emplace_back(PointerEvent{finger, TouchPhase::Ended, {}});
}

void Input::BeginFrame() {
    // Touches that ended were listed for a full frame, so they go before new events apply, and the
    // same finger can begin again.
    std::erase_if(_touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    _pressed.reset();
    _typed.clear();
    _wheel = 0;

    while (!_events.empty() &&
           std::visit([this](const auto& event) { return Apply(event); }, _events.front())) {
        _events.pop_front();
    }
    if (!_touches.empty()) {
        _pointer = _touches.front().position;
    }
}

bool Input::Apply(const PointerEvent& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    if (touch == _touches.end()) {
        ApplyToNewFinger(event);
        return true;
    }
    const bool keepsMoving = touch->phase == TouchPhase::Moved && event.phase == TouchPhase::Moved;
    // A touch changes phase once a frame, and only moves merge. When a press and a release are
    // queued together, the press shows as Began now, and the release waits until the next frame
    // has made the touch Stationary.
    if (touch->phase != TouchPhase::Stationary && !keepsMoving) {
        return false;
    }
    if (event.phase == TouchPhase::Began) {
        // Its release never came: the old touch goes now, and the new one begins in the next frame.
        touch->phase = TouchPhase::Canceled;
        return false;
    }
    if (event.phase == TouchPhase::Moved) {
        // The exchange stores the new position and returns the old one, so merged moves add up: x
        // going from 10 to 14 to 20 leaves a delta of 10.
        touch->delta += event.position - std::exchange(touch->position, event.position);
    }
    touch->phase = event.phase;
    return true;
}

// A release without a touch does nothing, as for a finger ignored while multi-touch is off. A move
// only shifts the pointer, which BeginFrame then overrides if any touch is listed.
void Input::ApplyToNewFinger(const PointerEvent& event) {
    if (event.phase == TouchPhase::Moved) {
        _pointer = event.position;
    } else if (event.phase == TouchPhase::Began && (_multiTouch || _touches.empty())) {
        _touches.push_back({.finger = event.finger, .position = event.position});
    }
}

bool Input::Apply(const KeyEvent& event) {
    // A key pressed in this frame takes no further event until the next, so even a quick tap reads
    // as held for one frame.
    const auto key = static_cast<std::size_t>(event.key);
    // A key that follows text may erase it, so the text is seen first.
    if (_pressed[key] || (event.down && !_typed.empty())) {
        return false;
    }
    _held[key] = event.down;
    _pressed[key] = event.down;
    return true;
}

bool Input::Apply(const std::string& text) {
    // The counterpart of the rule for keys: text typed after a Backspace waits, so text and
    // Backspace seen in one frame always mean that the text came first.
    if (WasKeyPressed(Key::Backspace)) {
        return false;
    }
    _typed += text;
    return true;
}

bool Input::Apply(float notches) {
    _wheel += notches;
    return true;
}

bool Input::Apply(Interruption) {
    // Cancelling now would hide a touch that began, moved or ended in this frame, so the
    // interruption waits until all are Stationary.
    if (std::ranges::any_of(_touches,
                            [](const Touch& touch) { return touch.phase != TouchPhase::Stationary; })) {
        return false;
    }
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Canceled;
    }
    // A press from this frame stays in _pressed, so it is still seen although the key is no longer
    // held.
    _held.reset();
    return true;
}

} // namespace engine
