#include "drive/Session.h"

#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Inspection.h"
#include "foundation/services/ServiceLocator.h"

namespace game::drive {
namespace {

Json State(Session& session, Arguments&) {
    return {
        {"scene", engine::World::MainScene().Name()},
        {"state", ToString(session.State())},
        {"games", ServiceLocator::GetGameCount()},
    };
}

Json Widgets(Session&, Arguments&) {
    Json widgets = Json::array();
    for (const engine::ui::WidgetReport& widget : engine::ui::InspectWidgets()) {
        const glm::ivec4 rect(glm::round(widget.rect));
        widgets.push_back({
            {"path", widget.path},
            {"text", widget.text},
            {"rect", {rect.x, rect.y, rect.z, rect.w}},
            {"tappable", widget.tappable},
        });
    }
    return {{"widgets", widgets}};
}

Json Prefs(Session&, Arguments&) {
    Json prefs = Json::object();
    for (const auto& [key, value] : engine::Preferences::All()) {
        prefs[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    return {{"prefs", prefs}};
}

Json Events(Session& session, Arguments&) {
    return {{"events", session.Events().Take()}};
}

Json Stats(Session& session, Arguments&) {
    return session.Stats().Take();
}

constexpr Command COMMANDS[] = {
    {"state", State}, {"ui", Widgets}, {"prefs", Prefs}, {"events", Events}, {"stats", Stats},
};

} // namespace

std::span<const Command> Questions() {
    return COMMANDS;
}

} // namespace game::drive
