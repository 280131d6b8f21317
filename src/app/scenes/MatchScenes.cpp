#include "app/scenes/Scenes.h"

#include "devtools/cheats/CheatsManager.h"
#include "engine/scene/World.h"
#include "home/windows/Window.h"
#include "liveops/chest_room/ChestroomKeysPanel.h"
#include "liveops/chest_room/ChestroomPanel.h"
#include "liveops/word_hunt/WordHuntController.h"
#include "match/core/camera/CameraManager.h"
#include "match/flow/battleroyalegame/GameManager.h"
#include "match/flow/battleroyalegame/UIManager.h"
#include "match/flow/defaultgame/GameManager.h"
#include "match/flow/defaultgame/UIManager.h"
#include "match/flow/speedrungame/GameManager.h"
#include "match/flow/speedrungame/UIManager.h"
#include "platform_bridge/SDKManager.h"
#include "progression/achievements/AchievementCatalog.h"
#include "progression/missions/MissionsAdapter.h"

namespace game {
namespace {

/// The map comes later, as a scene of its own.
template <class GameManager, class UIManager>
void BuildMatchScene(engine::Scene& scene, MissionCounters counters) {
    engine::SceneObject& root = scene.Root();
    AddAchievements(root);
    AddMissions(root, counters);
    root.AddChild<CameraManager>("Camera");
    root.AddChild<UIManager>("UIManager");
    root.AddChild<GameManager>("GameManager");
    // The room at the end of the way home, and the keys found on the map.
    root.AddChild<ChestroomPanel>("chestroom");
    root.AddChild<ChestroomKeysPanel>("chestroomKeys");
    // The word spelt over matches, its letters' show and its reward.
    root.AddChild<WordHuntController>("wordHuntController");
    // The store opens over the pre-match popup.
    root.AddChild<WindowHolder>("windows");
    if (SDKManager::IsTest) {
        root.AddChild<CheatsManager>("cheatsManager");
    }
}

} // namespace

void BuildTimerScene(engine::Scene& scene) {
    BuildMatchScene<defaultgame::GameManager, defaultgame::UIManager>(scene, MissionCounters::All);
}

void BuildSpeedRunScene(engine::Scene& scene) {
    BuildMatchScene<speedrungame::GameManager, speedrungame::UIManager>(scene, MissionCounters::All);
}

void BuildBattleRoyaleScene(engine::Scene& scene) {
    BuildMatchScene<battleroyalegame::GameManager, battleroyalegame::UIManager>(scene,
                                                                                MissionCounters::Basic);
}

} // namespace game
