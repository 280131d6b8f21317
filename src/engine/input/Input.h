#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

#include <bitset>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// W, A, S and D are the keys in those places, whatever the keyboard's layout calls them.
enum class Key { Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, W, A, S, D, Other };

/// By its name in lower case: "escape", "left", "w".
std::optional<Key> ParseKey(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse while its button is held. It has one phase a frame, so even the quickest tap is
/// seen to begin in one frame and to end in the next.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels, from the bottom left.
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// What the player's hands do, as it stood when the frame began. A window or a script hands the events in.
class Input : public Service<Input> {
public:
    /// Oldest first. One that ends is still listed in that frame.
    static std::span<const Touch> Touches() { return Get()._touches; }
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// While off, a finger that lands beside another is ignored.
    static void SetMultiTouch(bool enabled) { Get()._multiTouch = enabled; }
    static bool IsMultiTouch() { return Get()._multiTouch; }

    /// The pointer is the oldest touch; without one, the place where the mouse or a finger was last seen.
    static Vec2 PointerPosition() { return Get()._pointer; }
    static bool IsPointerHeld() { return !Touches().empty() && Touches().front().IsDown(); }
    static bool WasPointerPressed() { return HasPointerPhase(TouchPhase::Began); }
    /// Not when the touch was cancelled.
    static bool WasPointerReleased() { return HasPointerPhase(TouchPhase::Ended); }
    /// Notches turned in this frame; away from the player is positive.
    static float Wheel() { return Get()._wheel; }

    static bool IsKeyHeld(Key key) { return Get()._held[static_cast<std::size_t>(key)]; }
    static bool WasKeyPressed(Key key) { return Get()._pressed[static_cast<std::size_t>(key)]; }
    static bool WasBackPressed() { return WasKeyPressed(Key::Escape); }
    /// Any key or touch.
    static bool IsAnythingHeld() { return Get()._held.any() || IsPointerHeld(); }
    /// The UTF-8 text typed in this frame.
    static const std::string& TypedText() { return Get()._typed; }

    /// Right and up, each in -1..1: the joystick, the arrows and WASD together.
    static Vec2 Axes();
    /// "Horizontal" or "Vertical".
    static float Axis(std::string_view name);
    /// For the joystick on the screen. It takes effect at once and holds until it is set again.
    static void SetJoystick(Vec2 axes) { Get()._joystick = axes; }

    // Events, which the next frames see in order. Positions are in Screen pixels, from the bottom left.

    void PressPointer(Vec2 position, int finger = 0);
    void MovePointer(Vec2 position, int finger = 0);
    void ReleasePointer(int finger = 0);
    /// Pressing a held key repeats it.
    void PressKey(Key key) { _events.emplace_back(KeyEvent{key, true}); }
    void ReleaseKey(Key key) { _events.emplace_back(KeyEvent{key, false}); }
    void Type(std::string text) { _events.emplace_back(std::move(text)); }
    void TurnWheel(float notches) { _events.emplace_back(notches); }
    /// Cancels every touch and lets go of every key, as when the focus is lost.
    void ReleaseAll() { _events.emplace_back(Interruption{}); }
    /// Holds the axes as a hand on the joystick would, until it is called with zero.
    void Steer(Vec2 axes) { _steering = axes; }

    void BeginFrame();

private:
    struct PointerEvent {
        int finger;
        TouchPhase phase;
        Vec2 position;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct Interruption {};
    using Keys = std::bitset<static_cast<std::size_t>(Key::Other) + 1>;

    static bool HasPointerPhase(TouchPhase phase) {
        return !Touches().empty() && Touches().front().phase == phase;
    }

    // Each answers false when its event would hide an earlier one of this frame, and so has to wait.
    bool Apply(const PointerEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const std::string& text);
    bool Apply(float notches);
    bool Apply(Interruption);
    void ApplyToNewFinger(const PointerEvent& event);

    std::deque<std::variant<PointerEvent, KeyEvent, std::string, float, Interruption>> _events;
    std::vector<Touch> _touches;
    Vec2 _pointer{0};
    Vec2 _joystick{0};
    Vec2 _steering{0};
    Keys _held;
    Keys _pressed;
    std::string _typed;
    float _wheel = 0;
    bool _multiTouch = true;
};

} // namespace engine
