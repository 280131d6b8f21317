/*
 * Answers questions about the running game as JSON. The Describe overloads turn a hole, a match,
 * the endless game or a falling object into a fragment, which State merges into its answer and
 * Objects collects in a list. Most answers are read from global managers, the scene and the saved
 * preferences, while events and stats come from the session. No handler calls Frame, so an answer
 * shows the game as it stands between frames.
 */
#include "drive/Session.h"

#include "endless/core/GameManager.h"
#include "endless/entry/Loader.h"
#include "engine/core/Parse.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Inspection.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/services/ServiceLocator.h"
#include "match/core/BaseGameManager.h"
#include "match/core/camera/CameraManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/maps/Map.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectBehaviour.h"

namespace game::drive {
namespace {

Json Describe(const Hole& hole) {
    // Only x and z are reported, because places on the ground are given as (x, z).
    const engine::Vec3 position = hole.Object().Position();
    return {
        {"id", hole.PlayerId()}, {"name", hole.Pseudo()}, {"level", hole.Level()}, {"points", hole.Points()},
        {"x", position.x},       {"z", position.z},       {"dead", hole.IsDead()},
    };
}

/// From the match's camera to the player's hole, in units; null while either is missing.
Json CameraDistance(const BaseGameManager& match) {
    const auto* camera =
        CameraManager::Instance ? CameraManager::Instance->Object().GetInChildren<engine::Camera>() : nullptr;
    const Hole* hole = match.CurrentHole();
    // Both arms have to be Json for the conditional to have one type; the default one is null.
    return camera && hole ? Json(glm::distance(camera->Object().Position(), hole->Object().Position()))
                          : Json();
}

Json Describe(const BaseGameManager& match) {
    Json holes = Json::array();
    // Ids are taken to run from 0 without gaps: with holes 0, 1 and 3, the loop would stop at 2
    // and leave out 3.
    for (int id = 0; match.HoleWithId(id); ++id) {
        holes.push_back(Describe(*match.HoleWithId(id)));
    }
    // A missing clock becomes null rather than 0, so that it can be told from a clock that has run
    // out. Further down, "paused" is true for the match's own flag as well as for a time scale of
    // 0.
    const std::optional<int> clock = match.SecondsLeft();
    return {
        {"mode", GameModeManager::Instance->CurrentMode().id},
        {"map", MapManager::Instance->CurrentMap().id},
        {"clock", clock ? Json(*clock) : Json()},
        {"paused", match.GameIsPaused || engine::Time::Scale() == 0},
        {"holes", holes},
        {"xp", match.CurrentHole() ? Json(match.CurrentHole()->Xp()) : Json()},
        {"camera", CameraDistance(match)},
    };
}

/// The endless scene's level loop.
Json Describe(const endless::GameManager& game) {
    // The keys differ from the fields: "stars" carries Points, while "progress" carries
    // LevelPoints and is to be read against "requirement".
    return {
        {"level", game.Level},
        {"stars", game.Points},
        {"progress", game.LevelPoints},
        {"requirement", game.PointsToCompleteLevel},
    };
}

Json State(Session& session, Arguments&) {
    // These three keys are in every answer. The branches below add theirs at the same level
    // through update, which would overwrite a key of the same name, so new keys in the Describe
    // overloads must not be called "scene", "state" or "games". With neither manager present,
    // these three are the whole answer.
    Json state{
        {"scene", engine::World::MainScene().Name()},
        {"state", ToString(session.State())},
        {"games", ServiceLocator::GetGameCount()},
    };
    // The endless field swallows through a match's manager too; its fields mean nothing there.
    const endless::GameManager* endlessGame = endless::GameManager::Instance();
    if (endlessGame && engine::World::MainScene().Name() == endless::Loader::ENDLESS_SCENE) {
        state.update(Describe(*endlessGame));
    } else if (BaseGameManager::Instance) {
        state.update(Describe(*BaseGameManager::Instance));
    }
    return state;
}

Json Widgets(Session&, Arguments&) {
    Json widgets = Json::array();
    for (const engine::ui::WidgetReport& widget : engine::ui::InspectWidgets()) {
        // Converting to integers cuts off the fraction, so the values are rounded first: 9.7
        // becomes 10, not 9.
        const glm::ivec4 rect(glm::round(widget.rect));
        widgets.push_back({
            {"path", widget.path},
            {"text", widget.text},
            {"rect", {rect.x, rect.y, rect.z, rect.w}},
            {"tappable", widget.tappable},
        });
        // The "ink" key is left out, not null, when there is none. It is added through back(), so
        // the widget must have been pushed already.
        if (widget.ink) {
            const glm::ivec4 ink(glm::round(*widget.ink));
            widgets.back()["ink"] = {ink.x, ink.y, ink.z, ink.w};
        }
    }
    return {{"widgets", widgets}};
}

Json Describe(const FallingObject& thing) {
    // A thing without a model renderer is listed under its object's name instead.
    const auto* look = thing.Object().GetInChildren<engine::ModelRenderer>();
    const engine::Vec3 position = thing.Object().Position();
    return {
        {"model", look ? look->GetModel().Name() : thing.Object().Name()},
        {"size", thing.SizeRequired()},
        {"points", thing.Points()},
        {"type", FALLING_OBJECT_TYPES.NameOf(thing.ObjectType())},
        {"group", DM_OBJECT_TYPES.NameOf(thing.DMType())},
        {"landmark", UNIQUE_OBJECTS.NameOf(thing.UniqueObjectTag())},
        {"tags", thing.ObjectTags()},
        {"x", position.x},
        {"y", position.y},
        {"z", position.z},
    };
}

Json Objects(Session&, Arguments&) {
    Json objects = Json::array();
    for (const FallingObject* thing : engine::World::FindAll<FallingObject>()) {
        // A thing with no behaviour counts as present; one with a behaviour is left out once that
        // reports it destroyed.
        if (!thing->Behaviour() || !thing->Behaviour()->IsDestroyed()) {
            objects.push_back(Describe(*thing));
        }
    }
    Json groups = Json::array();
    for (const MapSpawnPoint* group : engine::World::FindAll<MapSpawnPoint>()) {
        // Only the number of points in each group is reported, not where they are.
        groups.push_back(group->points.size());
    }
    return {{"objects", objects}, {"spawn_groups", groups}};
}

Json Prefs(Session&, Arguments&) {
    // Starting from an object makes the answer {} rather than null when nothing is saved.
    Json prefs = Json::object();
    for (const auto& [key, value] : engine::Preferences::All()) {
        // Floats go their own way because plain widening shows their rounding: the float 0.1
        // becomes 0.10000000149011612 as a double. Values of the other types are converted as they
        // are held.
        const auto* real = std::get_if<float>(&value);
        prefs[key] = real ? Json(engine::WidenAsWritten(*real))
                          : std::visit([](const auto& held) { return Json(held); }, value);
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
    {"state", State}, {"ui", Widgets},    {"objects", Objects},
    {"prefs", Prefs}, {"events", Events}, {"stats", Stats},
};

} // namespace

std::span<const Command> Questions() {
    return COMMANDS;
}

} // namespace game::drive
