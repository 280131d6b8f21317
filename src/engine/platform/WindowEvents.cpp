/*
 * Translates SDL events into calls on Input and Application. DispatchWindowEvent picks a handler
 * by the event's type and drops the types it has no case for. Mouse positions are divided by the
 * window's size and finger positions arrive as shares of it already; both then pass through
 * ToScreen. That reads the sizes Screen holds at the moment, so Screen has to know the current
 * surface before events are dispatched.
 */
#include "engine/platform/WindowEvents.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

#include <SDL_events.h>

namespace engine {
namespace {

// Several scancodes may share a Key, but KeyOf stops at the first entry for a scancode.
constexpr std::pair<SDL_Scancode, Key> KEYS[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
};

Key KeyOf(const SDL_Keysym& symbol) {
    // Places count for steering, meanings for the rest: Escape may have been moved to another key.
    const SDL_Scancode code = symbol.sym == SDLK_ESCAPE      ? SDL_SCANCODE_ESCAPE
                              : symbol.sym == SDLK_BACKSPACE ? SDL_SCANCODE_BACKSPACE
                                                             : symbol.scancode;
    const auto* found = std::ranges::find(KEYS, code, &std::pair<SDL_Scancode, Key>::first);
    // Keys outside the table still reach Input, but all as the same Key.
    return found == std::end(KEYS) ? Key::Other : found->second;
}

/// `share` runs from 0 to 1 across the window, starting at its top left.
Vec2 ToScreen(Vec2 share) {
    // With a surface of 1000 by 1000 and a picture of 750 by 1000, the origin is (125, 0), so a
    // share of (0.5, 0.25) becomes (375, 750). Nothing is clamped: a point on the bars comes out
    // below 0 or beyond the picture's size.
    return Vec2(share.x, 1 - share.y) * Vec2(Screen::SurfaceSize()) - Vec2(Screen::Origin());
}

void OnKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym);
    if (event.state == SDL_RELEASED) {
        Input::Get().ReleaseKey(key);
    } else if (!event.repeat || key == Key::Backspace || key == Key::Delete) {
        // Auto-repeat gets through for the two erasing keys only, so that holding one presses it
        // again and again.
        Input::Get().PressKey(key);
    }
}

void OnButton(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        Input::Get().PressPointer(ToScreen(Vec2(event.x, event.y) / windowSize));
    } else {
        Input::Get().ReleasePointer();
    }
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // Fingers on an indirect device, such as a trackpad, do not point at places in the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // Finger 0 is the mouse.
    const int finger = static_cast<int>(event.fingerId & 0xFFFFFF) + 1;
    const Vec2 position = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        Input::Get().PressPointer(position, finger);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::Get().MovePointer(position, finger);
    } else {
        // Only SDL_FINGERUP is left here, as the dispatcher passes on just three types.
        Input::Get().ReleasePointer(finger);
    }
}

void OnWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Application::Get().SetFocus(true);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED) {
        // Minimising counts as losing focus, so this may be called twice in a row.
        Application::Get().SetFocus(false);
    }
}

} // namespace

// The size must be at least 1 each way, because mouse positions are divided by it.
void DispatchWindowEvent(const SDL_Event& event, IVec2 windowSize) {
    switch (event.type) {
    case SDL_QUIT:
        return Application::RequestQuit();
    case SDL_WINDOWEVENT:
        return OnWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return OnKey(event.key);
    case SDL_TEXTINPUT:
        // Text comes apart from key presses: typing W can give Input both Key::W and the letter.
        return Input::Get().Type(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return OnButton(event.button, windowSize);
    case SDL_MOUSEMOTION:
        return Input::Get().MovePointer(ToScreen(Vec2(event.motion.x, event.motion.y) / Vec2(windowSize)));
    case SDL_MOUSEWHEEL:
        // The precise value keeps fractions of a notch.
        return Input::Get().TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return OnFinger(event.tfinger);
    default:
        return;
    }
}

} // namespace engine
