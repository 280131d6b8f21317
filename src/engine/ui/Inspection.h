#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

/// What a player could see and tap, for scripts and tests.
namespace engine::ui {

struct WidgetReport {
    Ref<SceneObject> object;
    std::string path;
    /// A label's text with its markup; for a button, that of its first label on show.
    std::string text;
    /// x, y, width and height in pixels from the screen's top left, less what masks cut off.
    Vec4 rect{0};
    /// Of a widget that shows text: the box of its glyphs as they are drawn, in the same terms as `rect`,
    /// with the scale, the turn and the masks applied. Empty when none of them is on the screen.
    std::optional<Vec4> ink;
    /// Where a tap lands on it or on a part of it, in pixels from the bottom left as Input takes them. None
    /// when something covers all of it.
    std::optional<Vec2> tapPoint;
    /// Whether it would itself answer a tap there.
    bool tappable = false;
};

/// Every widget on the screen that draws something or stops taps, back to front.
std::vector<WidgetReport> InspectWidgets();
/// Of those whose path is `name` or ends in "/name": the front one that is tappable, else the front one
/// that is uncovered, else the front one.
std::optional<WidgetReport> FindWidget(std::string_view name);

} // namespace engine::ui
