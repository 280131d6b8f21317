/*
 * Reports what is on show and where a tap would reach it. One snapshot of the shown rectangles,
 * back to front, serves a whole inspection: each entry is cut to its mask and the screen,
 * filtered, described, and then probed with trial taps against that same list. Finding a widget by
 * name runs the same inspection with a filter on the path and ranks what is left.
 */
#include "engine/ui/Inspection.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine::ui {
namespace {

/// Shares of a widget's sides at which a tap is tried, the middle first.
constexpr std::array TAP_SHARES{0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

bool DrawsSomething(const SceneObject& object) {
    const Graphic* graphic = object.Get<Graphic>();
    const auto* label = dynamic_cast<const Label*>(graphic);
    const auto* image = dynamic_cast<const Image*>(graphic);
    return graphic && graphic->IsRunning() && graphic->Alpha() > 0 && !(label && label->Text().empty()) &&
           !(image && !image->GetSprite());
}

/// The label whose text the widget shows: its own, or a control's first.
Label* TextSource(SceneObject& object) {
    const auto showsText = [](SceneObject& part) { return part.Get<Label>() && DrawsSomething(part); };
    // A control is searched for the first part that shows text; any other object answers only for
    // itself.
    SceneObject* source = object.Get<Control>() ? object.FindFirst(showsText)
                          : showsText(object)   ? &object
                                                : nullptr;
    return source ? source->Get<Label>() : nullptr;
}

/// On the screen, y up: the smallest upright area that holds the glyphs as the label's pose puts them.
Area InkOnScreen(Label& label) {
    // The layout counts from the rectangle's bottom left corner, so the ink is moved into the
    // object's own space before the matrix applies.
    const Area ink = label.Layout().Ink().Moved(label.GetRect().LocalArea().min);
    if (ink.IsEmpty()) {
        return {};
    }
    const Mat4 toScreen = label.Object().WorldMatrix();
    std::optional<Area> area;
    for (const Vec2& corner : ink.Corners()) {
        const Vec2 point(toScreen * Vec4(corner, 0, 1));
        // Starting from the first corner keeps the origin out of the union. Ink of 100 by 20 under
        // a quarter turn comes out as 20 by 100.
        area = area ? area->United({point, point}) : Area{point, point};
    }
    return *area;
}

std::optional<Vec4> ReportedInk(Label* label, const std::optional<Clip>& clip) {
    if (!label) {
        return std::nullopt;
    }
    // Not cut to the screen, so that a script can tell text that runs off it.
    Area ink = InkOnScreen(*label);
    ink = clip ? ink.Intersection(clip->rect) : ink;
    // No value means that no text is shown; a zero box means that there is text, but none of its
    // ink is left inside the mask.
    return ink.IsEmpty() ? Vec4(0) : Vec4(Screen::FlipY(ink.At(TOP_LEFT)), ink.Size());
}

// A hit on a part counts for the nearest press listener above it, so a tap on a button's label
// answers for the button.
bool Answers(const SceneObject& object, SceneObject& hit) {
    return Audience<PressListener>(&hit).Target() == &object;
}

// Tries up to 25 points, the middle first. A listener goes on past an uncovered point until one
// makes it answer, and otherwise keeps the first uncovered one; a widget that does not listen
// stops at the first uncovered point.
void FindTapPoint(WidgetReport& report, const std::vector<ShownRect>& shown, const ShownRect& self,
                  Area area) {
    const SceneObject& object = *report.object;
    const bool listens = object.Get<PressListener>() != nullptr;
    for (const float y : TAP_SHARES) {
        for (const float x : TAP_SHARES) {
            const Vec2 point = area.At({x, y});
            const ShownRect* hit = Canvases::HitTest(shown, point);
            report.tappable = hit && listens && Answers(object, hit->rect->Object());
            // Both pointers lead into `shown`, where a lower address lies further back, so a hit
            // at or before `self` means that nothing in front stops the tap. Hence `self` must be
            // an element of that list, not a copy.
            const bool uncovered = !hit || hit <= &self || hit->rect->Object().IsBelow(object);
            if (report.tappable || (uncovered && !report.tapPoint)) {
                report.tapPoint = point;
            }
            if (report.tappable || (uncovered && !listens)) {
                return;
            }
        }
    }
}

std::vector<WidgetReport> Inspect(const std::function<bool(const SceneObject&)>& wanted) {
    const std::vector<ShownRect> shown = Canvases::Shown();
    std::vector<WidgetReport> reports;
    for (const ShownRect& item : shown) {
        SceneObject& object = item.rect->Object();
        const Area area =
            item.clip ? item.rect->ScreenArea().Intersection(item.clip->rect) : item.rect->ScreenArea();
        // Only the probing is cut to the screen. The reported rectangle keeps what runs off its
        // edges.
        const Area onScreen = area.Intersection({{0, 0}, Screen::Size()});
        if (!onScreen.IsEmpty() && wanted(object) &&
            (DrawsSomething(object) || item.rect->BlocksInput() || object.Get<InputListener>())) {
            Label* source = TextSource(object);
            reports.push_back({object,
                               object.Path(),
                               source ? source->Text() : std::string(),
                               {Screen::FlipY(area.At(TOP_LEFT)), area.Size()},
                               ReportedInk(source, item.clip)});
            FindTapPoint(reports.back(), shown, item, onScreen);
        }
    }
    return reports;
}

} // namespace

std::vector<WidgetReport> InspectWidgets() {
    return Inspect([](const SceneObject&) { return true; });
}

std::optional<WidgetReport> FindWidget(std::string_view name) {
    // The slash on both sides makes whole names match: "Play" finds "Menu/Play" but not
    // "Menu/Replay".
    const std::string ending = '/' + std::string(name);
    const auto matches =
        Inspect([&](const SceneObject& object) { return ('/' + object.Path()).ends_with(ending); });
    // The first of equals wins, so walking in reverse prefers the front one. Being tappable
    // outranks being uncovered.
    const auto best =
        std::ranges::max_element(matches.rbegin(), matches.rend(), {}, [](const WidgetReport& report) {
            return std::pair(report.tappable, report.tapPoint.has_value());
        });
    return best == matches.rend() ? std::nullopt : std::optional(*best);
}

} // namespace engine::ui
