/*
 * Puts chests on the map for an event match, counts them as they are swallowed and restores the
 * game mode afterwards. ProcessEventGameInit pairs chests with positions and gives each placed
 * chest an indicator and a sparkle. ProcessCapture then removes the indicator, sets off the last
 * sparks and tells the caller when enough chests are gone. ProcessEventGameEnd reports the
 * player's share and clears the counts for the next match.
 */
#include "match/flow/defaultgame/EventGame.h"

#include "engine/core/Collections.h"
#include "engine/core/Log.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/World.h"
#include "foundation/modes/GameModeManager.h"
#include "host/sdk/Toruvan.h"
#include "match/core/maps/Map.h"
#include "match/core/objects/FallingObject.h"
#include "match/flow/MatchView.h"

namespace game {

using namespace engine;

namespace {

constexpr int CHESTS_TO_END = 5;
constexpr float CHEST_LIFT = 0.1f;
constexpr int LAST_SPARKS = 30;

void PlaceChest(SceneObject& chest, const SceneObject& position) {
    chest.SetPosition(position.Position() + UP * CHEST_LIFT);
    MatchView::Current().AddChestIndicator(chest);
    chest.Add<EventFallingObject>().Init();
}

} // namespace

void EventFallingObject::Init() {
    const ParticleEffect sparkle{.rate = 10,
                                 .radius = {0.5f, 1.6f},
                                 .spread = {0, 25},
                                 .lifetime = {0.9f, 1.4f},
                                 .spin = {-180, 180},
                                 .shape = ParticleShape::Star,
                                 .size = {0.4f, 0.8f},
                                 .colors = {Color::Hex(0xFFD23F), Color::Hex(0xFFF3B0), WHITE}};
    // The sparkle is an object of its own in the scene, not a child of the chest, so it neither
    // moves nor vanishes with it.
    _defaultParticleSystem = Object().GetScene().Create("ChestSparkle").Add<ParticleEmitter>(sparkle);
    _defaultParticleSystem->Object().SetPosition(Object().Position());
}

void EventFallingObject::HaveBeenEaten() {
    // Ends the steady stream first, so that the 30 sparks are the last to appear.
    _defaultParticleSystem->Stop();
    _defaultParticleSystem->Emit(LAST_SPARKS);
}

void EventGame::ProcessEventGameInit() {
    Toruvan::TrackCustomEvent("event_game_start");
    const SceneObject* positionGroup = World::FindByTag(EVENT_POSITIONS_TAG);
    const SceneObject* itemGroup = World::FindByTag(EVENT_ITEMS_TAG);
    // A map without either group simply has no chests, though the start of the event has been
    // reported by then.
    if (!positionGroup || !itemGroup) {
        return;
    }
    const std::vector<SceneObject*> positions = GetRandoms(positionGroup->Children());
    const std::vector<SceneObject*> chests = GetRandoms(itemGroup->Children());
    for (std::size_t i = 0; i < chests.size(); ++i) {
        // Each position takes one chest. With 7 chests and 5 positions, the last two chests are
        // destroyed; with fewer chests, some positions stay empty.
        i < positions.size() ? PlaceChest(*chests[i], *positions[i]) : chests[i]->Destroy();
    }
    for (SceneObject* position : positions) {
        position->SetActive(false);
    }
}

bool EventGame::ProcessCapture(FallingObject& chest, bool byPlayer) {
    if (auto* sparkle = chest.Object().Get<EventFallingObject>()) {
        sparkle->HaveBeenEaten();
    }
    Log::Info("<color=blue>[GameManager:ProcessCapture] Process capture of {}</color>",
              chest.Object().Name());
    MatchView::Current().CleanChestIndicator(chest.Object());
    // Chests swallowed by bots bring the end nearer but earn no spin: after three by the player
    // and two by bots the match ends with 3 spins.
    _spins += byPlayer ? 1 : 0;
    return ++_eventObjectsEaten >= CHESTS_TO_END;
}

void EventGame::ProcessEventGameEnd() {
    MatchView::Current().CleanChestIndicators();
    Toruvan::TrackCustomEvent("event_game_end", {{"spins", _spins}});
    // Reset only after the spins have been reported.
    _spins = _eventObjectsEaten = 0;
    GameModeManager& modes = *GameModeManager::Instance;
    // If the mode before was the event itself, going back to it would keep the player in the
    // event, so the default mode is used, as it is when no earlier mode is known.
    const bool canGoBack = modes.EventPreviousMode && modes.EventPreviousMode->id != GameModeManager::EVENT;
    modes.SetCurrentMode(canGoBack ? *modes.EventPreviousMode : modes.DefaultMode());
}

} // namespace game
