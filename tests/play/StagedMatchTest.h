/*
 * Stages a match of a chosen mode in a small scene of its own and records what the mode tells its
 * screens and its ranks. Stage has to run first: it registers the scenes, selects the map, loads
 * the match and waits for play to begin. From then on the static helpers reach the running match
 * through its instances, and the tests feed objects to holes directly instead of steering them.
 */
#pragma once

#include "foundation/modes/MapManager.h"
#include "foundation/scenes/SceneLoader.h"
#include "match/core/camera/CameraManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/maps/Map.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/objects/Swallowable.h"
#include "match/core/ports/RanksPort.h"
#include "match/core/steering/HoleController.h"
#include "match/flow/MatchView.h"
#include "play/PlayTest.h"

/// Screens that only note what they are told, and wait for the test where a player would be asked.
class RecordingView : public game::MatchView {
public:
    std::vector<int> alerts;
    std::vector<int> halfTimes;
    std::vector<int> offers;
    std::vector<int> streaks;
    std::vector<std::string> texts;
    std::vector<std::pair<bool, int>> endings;
    // Holds just the latest ranking, while the vectors above keep one entry for each call.
    game::BaseGameManager::Holes ranking;
    // Filled by OpenExtraTime, so it may be called only after an offer has come; a later offer
    // replaces it.
    ExtraTimeAnswer answerOffer;
    // Set by the test; it is what the match hears when it asks whether the panel is up.
    bool deathPanel = false;

    void AlertRemainingTime(int second) override { alerts.push_back(second); }
    void ShowHalfTime(int timeLeft) override { halfTimes.push_back(timeLeft); }
    void ShowText(const std::string& text) override { texts.push_back(text); }
    // Of a kill only the streak is kept.
    void ShowKill(engine::Color, int, int streak, int) override { streaks.push_back(streak); }
    void UpdateRanking(const game::BaseGameManager::Holes& holes) override { ranking = holes; }
    bool IsDeathPanelShowing() const override { return deathPanel; }
    void OnGameEnd(bool eaten, int position) override { endings.emplace_back(eaten, position); }
    void OpenExtraTime(ExtraTimeAnswer answer, int count) override {
        offers.push_back(count);
        answerOffer = std::move(answer);
    }
};

struct RecordingRanks : game::RanksPort {
    std::vector<int> rewards;
    std::string lastSource;

    void AddXpReward(int reward, const std::string& source, float) override {
        rewards.push_back(reward);
        lastSource = source;
    }
};

/// A mode's rules inside the whole game, but on an empty yard, among bots that stand still, and, unless
/// they are asked for, without the mode's own screens.
class StagedMatchTest : public PlayTest {
protected:
    static constexpr int SPAWN_POINTS = 10;

    /// Returns as play begins.
    template <class Manager, class Screens = RecordingView>
    void Stage(const std::string& mapScene = "Yard") {
        Play("until Home");
        // Manager and Screens are fixed in this builder when the name is first registered.
        Define("Staged", [](engine::Scene& scene) {
            scene.Root().AddChild<game::CameraManager>("Camera");
            scene.Root().AddChild<Screens>("View");
            scene.Root().AddChild<Manager>("Manager");
        });
        Define(mapScene, BuildYard);
        // The one name serves as the map's id and as its scene, so the map selected here is the
        // yard defined above.
        game::MapManager::Instance->SetCurrentMap(std::make_shared<game::MapParameters>(
            game::MapParameters{.id = mapScene, .gameScene = mapScene}));
        game::SceneLoader::LoadScene("Staged");
        Play("until Gameplay");
        for (const auto& hole : Match().CurrentHoles()) {
            // Waits for Gameplay before walking the holes, then switches off the steering of all
            // but the local player's, which is what keeps the bots still.
            hole->Object().Get<game::HoleController>()->SetEnabled(hole->IsLocalPlayer());
        }
    }

    static game::BaseGameManager& Match() { return *game::BaseGameManager::Instance; }
    // The cast is unchecked: it holds only when Stage was called with RecordingView as its
    // Screens.
    static RecordingView& View() { return static_cast<RecordingView&>(game::MatchView::Current()); }
    static game::Hole& Player() { return *Match().CurrentHole(); }
    // The id must belong to a hole of this match, as the result is dereferenced at once.
    static game::Hole& HoleNumber(int id) { return *Match().HoleWithId(id); }

    /// Without a body, so that it stays until the test says otherwise.
    static game::FallingObject& AddFood(game::FallingObjectData data) {
        return engine::World::Create("Food").Add<game::FallingObject>(std::move(data));
    }
    /// Reports a new object as swallowed by that hole.
    static void Feed(int holeId, game::FallingObjectData data) {
        // The capture is reported without any fall or contact, so the hole's position and size
        // play no part in the test's setup.
        Match().ProcessCapture(*AddFood(std::move(data)).Behaviour(), holeId);
    }

private:
    static void Define(const std::string& name, std::function<void(engine::Scene&)> build) {
        // A name already registered keeps its first builder. This lets one test stage several
        // matches in a row, provided they use the same Manager and Screens.
        if (!engine::SceneManager::Has(name)) {
            engine::SceneManager::Register({name, std::move(build)});
        }
    }

    static void BuildYard(engine::Scene& scene) {
        auto& map = scene.Root().AddChild<game::Map>("Map");
        game::MakeGround(map.Object());
        auto& group = map.Object().AddChild<game::MapSpawnPoint>("Group");
        map.spawnPoints.emplace_back(group);
        for (int i = 0; i < SPAWN_POINTS; ++i) {
            // Points lie on one line through the group, about 89 units apart: i = 0 gives (-400,
            // 0, -200), i = 5 the middle, i = 9 gives (320, 0, 160).
            group.points.emplace_back(group.Object().CreateChild("Point"))
                ->SetPosition(engine::Vec3(80, 0, 40) * float(i - 5));
        }
    }
};
