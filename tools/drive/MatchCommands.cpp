#include "drive/Hands.h"

#include "endless/entry/Loader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Inspection.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/modes/MapManager.h"
#include "liveops/stickers/StickerCollectionsController.h"
#include "match/core/BaseGameManager.h"
#include "match/core/maps/MapCatalog.h"

namespace game::drive {
namespace {

constexpr double GLANCE_SECONDS = 0.25;
/// No screen keeps a player waiting for this long.
constexpr double PATIENCE_SECONDS = 120;
/// For a mode without a clock, and on top of the clock of the others.
constexpr double LONGEST_MATCH_SECONDS = 3600;

/// What a row of screens hands out one at a time: while it goes down, the row is long but not stuck.
int Handouts() {
    return StickerCollectionsController::ReadyPacks();
}

/// Lets time pass, and does `act` a few times a second, until `done`.
void Persist(Session& session, const std::function<bool()>& done, const std::function<void()>& act,
             double seconds) {
    double end = session.Elapsed() + seconds;
    int handouts = Handouts();
    while (!session.RunUntil(done, GLANCE_SECONDS)) {
        if (const int left = Handouts(); left < handouts) {
            handouts = left;
            end = session.Elapsed() + seconds;
        }
        if (session.Elapsed() > end) {
            throw CommandError(fmt::format("stuck in the state {} of the scene {}", ToString(session.State()),
                                           engine::World::MainScene().Name()));
        }
        act();
    }
}

void TapFreeWaysUntil(Session& session, const std::function<bool()>& done,
                      double seconds = PATIENCE_SECONDS) {
    Persist(
        session, done, [&] { TakeFreeWay(session); }, seconds);
}

bool IsMatchRunning() {
    // The endless scene gives its field a match's way of falling, but there is no match there to play out.
    return BaseGameManager::Instance && !BaseGameManager::Instance->HasGameEnded() &&
           engine::World::MainScene().Name() != "Incremental";
}

void PlayOut(Session& session) {
    const bool wasAutoplaying = session.IsAutoplaying();
    const double seconds = LONGEST_MATCH_SECONDS + BaseGameManager::Instance->SecondsLeft().value_or(0);
    session.SetAutoplay(true);
    TapFreeWaysUntil(
        session, [] { return !IsMatchRunning(); }, seconds);
    session.SetAutoplay(wasAutoplaying);
}

/// Play may have been pressed a moment ago.
void WaitOutLoading(Session& session) {
    TapFreeWaysUntil(session, [&] { return session.State() != GameState::Loading || IsMatchRunning(); });
}

bool IsInEndlessScene() {
    return engine::World::MainScene().Name() == endless::Loader::ENDLESS_SCENE;
}

/// Through the back control; a panel in front of it is claimed first, for nothing is lost by that.
void LeaveEndless(Session& session) {
    Persist(
        session,
        [] {
            const endless::Loader* loader = endless::Loader::Instance();
            return !IsInEndlessScene() && !(loader && loader->IsLoading());
        },
        [&] {
            if (const auto claim = engine::ui::FindWidget("claim"); claim && claim->tappable) {
                TapAt(session, *claim->tapPoint);
            } else {
                TakeFreeWay(session);
            }
        },
        PATIENCE_SECONDS);
}

void GoHome(Session& session) {
    WaitOutLoading(session);
    if (IsInEndlessScene()) {
        LeaveEndless(session);
        WaitOutLoading(session);
    }
    if (IsMatchRunning()) {
        PlayOut(session);
    }
    // A popup in front of the home (a tutorial, say) keeps the state at Home: it is left too.
    TapFreeWaysUntil(session, [&] {
        return !BaseGameManager::Instance && session.State() == GameState::Home && !ShowsPopup();
    });
}

const GameModeParameters& TakeMode(Arguments& arguments) {
    const std::string id = arguments.Word();
    const GameModeParameters& mode = GameModeManager::Instance->GetModeWithId(id);
    if (mode.id != id || !engine::SceneManager::Has(mode.gameScene)) {
        throw CommandError(fmt::format("there is no mode \"{}\"", id));
    }
    return mode;
}

MapManager::Map TakeMap(Arguments& arguments) {
    const std::string id = arguments.Word();
    MapManager::Map map = MapCatalog::Find(id);
    if (!map) {
        throw CommandError(fmt::format("there is no map \"{}\"", id));
    }
    return map;
}

void Choose(const GameModeParameters& mode, const MapManager::Map& map) {
    GameModeManager& modes = *GameModeManager::Instance;
    if (mode.id == GameModeManager::EVENT && !modes.IsModeEvent()) {
        modes.EventPreviousMode = &modes.CurrentMode();
    }
    modes.SetCurrentMode(mode);
    MapManager::Instance->SetCurrentMap(map);
    MapManager::Instance->ToReset = true;
}

Json Match(Session& session, Arguments& arguments) {
    session.CheckRunning();
    const GameModeParameters& mode = TakeMode(arguments);
    const MapManager::Map map = TakeMap(arguments);
    GoHome(session);
    // The home ignores Play for its first moments, and may open a popup at any time.
    const auto pressPlay = [&] {
        if (const auto play = engine::ui::FindWidget("play"); play && play->tappable) {
            Choose(mode, map);
            TapAt(session, *play->tapPoint);
        } else {
            TakeFreeWay(session);
        }
    };
    Persist(
        session, [&] { return session.State() == GameState::Loading || IsMatchRunning(); }, pressPlay,
        PATIENCE_SECONDS);
    TapFreeWaysUntil(session,
                     [] { return BaseGameManager::Instance && BaseGameManager::Instance->HasGameStarted(); });
    return nullptr;
}

Json Finish(Session& session, Arguments&) {
    WaitOutLoading(session);
    if (!BaseGameManager::Instance) {
        throw CommandError("there is no match to finish");
    }
    PlayOut(session);
    return nullptr;
}

Json Home(Session& session, Arguments&) {
    GoHome(session);
    return nullptr;
}

Json Autoplay(Session& session, Arguments& arguments) {
    session.SetAutoplay(arguments.Switch());
    return nullptr;
}

constexpr Command COMMANDS[] = {
    {"match MODE MAP", Match},
    {"finish", Finish},
    {"home", Home},
    {"autoplay on|off", Autoplay},
};

} // namespace

std::span<const Command> MatchCommands() {
    return COMMANDS;
}

} // namespace game::drive
