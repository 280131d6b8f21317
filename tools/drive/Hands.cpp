#include "drive/Hands.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Inspection.h"

#include <cctype>
#include <ranges>

namespace game::drive {
namespace {

using engine::Input;
using engine::Screen;
using engine::Vec2;
using engine::ui::WidgetReport;

constexpr std::array<std::string_view, 3> FREE_WAYS{"continue", "decline", "close"};
constexpr std::string_view QUIT_BUTTON = "quit";
/// What darkens the screen behind a popup, and takes the taps meant for the screen, until it is gone.
constexpr std::string_view POPUP_DIM = "dim";
constexpr std::string_view POINTING_HAND = "pointer/hand";
/// A screen that holds the player until something is spent (the chest room while keys are held) shows no free
/// way: then one of these, "chest1" to "chest9", counts as one.
constexpr std::string_view SPENDING_PREFIX = "chest";

Vec2 AnyPoint(engine::Generator& chance) {
    const float x = chance.Value();
    return Vec2(x, chance.Value()) * Vec2(Screen::Size());
}

/// Mostly a button, since taps on nothing find few faults.
Vec2 PickPoint(engine::Generator& chance) {
    auto widgets = engine::ui::InspectWidgets();
    std::erase_if(widgets, [](const WidgetReport& widget) { return !widget.tappable; });
    if (widgets.empty() || chance.Value() < 0.25f) {
        return AnyPoint(chance);
    }
    return *widgets[chance.Range(0, static_cast<int>(widgets.size()))].tapPoint;
}

/// While the exit panel opens, its buttons move; the monkey stays clear of wherever they may get to.
bool IsNearQuit(Vec2 point) {
    const auto quit = engine::ui::FindWidget(QUIT_BUTTON);
    if (!quit) {
        return false;
    }
    const Vec2 size(quit->rect.z, quit->rect.w);
    const Vec2 offset = Screen::FlipY(point) - (Vec2(quit->rect) + size / 2.0f);
    return !quit->tappable || glm::all(glm::lessThan(glm::abs(offset), size * 0.75f));
}

void MonkeyTaps(Session& session, int count) {
    const Vec2 point = PickPoint(session.Chance());
    for (int i = 0; i < count && !IsNearQuit(point); ++i) {
        TapAt(session, point);
    }
}

void MonkeyGesture(Session& session) {
    engine::Generator& chance = session.Chance();
    const int roll = chance.Range(0, 100);
    if (roll < 65) {
        MonkeyTaps(session, roll < 50 ? 1 : 2);
    } else if (roll < 94) {
        const Vec2 from = AnyPoint(chance);
        const Vec2 to = AnyPoint(chance);
        if (!IsNearQuit(from)) {
            Drag(session, from, to, chance.Range(2, 90));
        }
    } else if (roll < 97) {
        Press(session, engine::Key::Escape);
    } else {
        session.TheGame().Engine().SetFocus(false);
        session.Wait(chance.Value());
        session.TheGame().Engine().SetFocus(true);
    }
}

} // namespace

void TapAt(Session& session, Vec2 point) {
    Drag(session, point, point, 0);
}

void Tap(Session& session, std::string_view name) {
    const auto widget = engine::ui::FindWidget(name);
    if (!widget) {
        throw CommandError(fmt::format("no widget \"{}\" is on the screen", name));
    }
    if (!widget->tapPoint) {
        throw CommandError(fmt::format("something covers {}", widget->path));
    }
    TapAt(session, *widget->tapPoint);
}

void Drag(Session& session, Vec2 from, Vec2 to, int frames) {
    if (Input::IsPointerHeld()) {
        Input::Get().ReleasePointer();
        session.Frame();
    }
    Input::Get().PressPointer(from);
    session.Frame();
    for (int i = 1; i <= frames; ++i) {
        Input::Get().MovePointer(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        session.Frame();
    }
    Input::Get().ReleasePointer();
    session.Frame();
}

void Press(Session& session, engine::Key key) {
    Input::Get().PressKey(key);
    session.Frame();
    Input::Get().ReleaseKey(key);
    session.Frame();
}

namespace {

bool IsNamedFreeWay(const WidgetReport& widget) {
    return std::ranges::count(FREE_WAYS, widget.object->Name()) > 0;
}

/// A first-time tutorial without a close of its own goes away with the button its hand points at.
bool IsPointedAt(const WidgetReport& widget) {
    return widget.object->FindChild(POINTING_HAND) != nullptr;
}

bool IsSpending(const WidgetReport& widget) {
    const std::string& name = widget.object->Name();
    return name.size() == SPENDING_PREFIX.size() + 1 && name.starts_with(SPENDING_PREFIX) &&
           std::isdigit(static_cast<unsigned char>(name.back()));
}

/// The topmost free way on the screen, if any; a pointed button only when no named one is there, and a way to
/// spend what holds the player only when neither is.
std::optional<Vec2> FreeWayPoint() {
    const auto widgets = engine::ui::InspectWidgets();
    for (const auto isWay : {&IsNamedFreeWay, &IsPointedAt, &IsSpending}) {
        for (const WidgetReport& widget : widgets | std::views::reverse) {
            if (widget.tappable && isWay(widget)) {
                return widget.tapPoint;
            }
        }
    }
    return std::nullopt;
}

} // namespace

bool ShowsPopup() {
    return std::ranges::any_of(engine::ui::InspectWidgets(), [](const WidgetReport& widget) {
        return widget.object->Name() == POPUP_DIM || IsNamedFreeWay(widget);
    });
}

bool TakeFreeWay(Session& session) {
    const std::optional<Vec2> point = FreeWayPoint();
    if (point) {
        TapAt(session, *point);
    }
    return point.has_value();
}

void Monkey(Session& session, double seconds) {
    const double end = session.Elapsed() + seconds;
    while (session.Elapsed() < end) {
        MonkeyGesture(session);
        session.Wait(std::min<double>(session.Chance().Range(0.02f, 0.6f), end - session.Elapsed()));
    }
}

} // namespace game::drive
