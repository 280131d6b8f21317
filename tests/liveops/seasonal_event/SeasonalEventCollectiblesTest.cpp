/*
 * Checks the event's canes from the laying of the first to the saved count. The spawner puts canes
 * on shuffled places under the map, replaces a taken one on a free place out of view, and takes
 * one away as the player grows; the game controller counts the player's canes for the HUD and
 * saves them. Most tests set the number laid at the start to 0 and place canes by hand, then fire
 * a cane's Collect with a hole in place of a real swallow.
 */
#include "engine/render/Camera.h"
#include "foundation/ports/SeasonalEventPort.h"
#include "foundation/state/GameStateController.h"
#include "liveops/seasonal_event/SeasonalEventChristmasCollectibleSpawnController.h"
#include "liveops/seasonal_event/SeasonalEventChristmasGameController.h"
#include "liveops/seasonal_event/SeasonalEventCollectibleHudView.h"
#include "liveops/seasonal_event/SeasonalEventCollectibleSpawnPointModel.h"
#include "liveops/seasonal_event/SeasonalEventCollectibleView.h"
#include "liveops/seasonal_event/SeasonalEventPersistenceController.h"
#include "support/HoleFieldTest.h"
#include "ui_toolkit/theme/Containers.h"

#include <fmt/format.h>

namespace game {
namespace {

using namespace engine;

class FakeSeasonalEvent final : public SeasonalEventPort {
public:
    // Read afresh on each call, so a test can leave the event map by changing it before the
    // spawner and the HUD are made.
    bool playing = true;

    bool IsPlayingSeasonalEventMap() const override { return playing; }
};

/// Spots around the player's hole at the origin, for a camera that looks straight down at it and sees 10
/// units each way up and down, and less across.
constexpr Vec3 IN_VIEW{0, 0, 2};
// Off the picture across but level with its middle, so out on one axis only.
constexpr Vec3 BESIDE{40, 0, 0};
// The camera's up is the world's z, so this is off the top of the picture and out on one axis
// only.
constexpr Vec3 ABOVE{0, 0, 40};
// Out on both axes, about 56.6 units from the hole.
constexpr Vec3 DIAGONAL{40, 0, 40};
// Also out on both axes, and at about 84.9 units the farthest of the places.
constexpr Vec3 FAR_DIAGONAL{-60, 0, -60};

class SeasonalEventCollectiblesTest : public HoleFieldTest {
protected:
    SeasonalEventCollectiblesTest() : event(SeasonalEventPort::Connect<FakeSeasonalEvent>()) {
        SceneObject& camera = World::Create("Camera").Add<Camera>(Lens{.orthographicSize = 10}).Object();
        // Looks down from a height of 50, with the world's forward as the picture's up.
        camera.SetPose({0, 50, 0}, LookRotation(-UP, FORWARD));
        player = AddHole(0, 1);
        match->AddHole(*player);
        // Spawn then lays nothing unless a test sets another number, which leaves the places free
        // for canes laid by hand.
        config->seasonalEventChristmasConfig.collectiblesSpawnedPerLevel = 0;
    }

    SeasonalEventCollectibleSpawnController& AddSpawner(const std::vector<Vec3>& places) {
        SceneObject& markers = map->CreateChild("candy_canes");
        for (std::size_t i = 0; i < places.size(); ++i) {
            SceneObject& place = markers.CreateChild(fmt::format("place {}", i));
            place.SetLocalPosition(places[i]);
            place.Add<SeasonalEventCollectibleSpawnPointModel>();
        }
        // Added last, so that the places are already among its children when the spawner looks for
        // them. An empty list gives a spawner without places.
        return markers.Add<SeasonalEventChristmasCollectibleSpawnController>();
    }

    /// What the HUD of every mode adds: the counter and the controller that fills it.
    SeasonalEventGameController& AddGameController() {
        SceneObject& canvas = theme::AddCanvas(World::Create("UI"), "hud");
        counter = canvas.AddChild<SeasonalEventCollectibleHudView>("candyCanes", Sprite::Circle());
        return canvas.Add<SeasonalEventChristmasGameController>(*counter);
    }

    // The spawner shuffles its places, so an index says nothing about which place it is. Exact
    // comparison works because the positions are the constants set earlier, not results of
    // arithmetic. The spawner needs at least one place, as a miss falls back on the first.
    SeasonalEventCollectibleSpawnPointModel& PointAt(const SeasonalEventCollectibleSpawnController& spawner,
                                                     Vec3 place) const {
        for (const auto& point : spawner.SpawnPoints()) {
            if (point->Position() == place) {
                return *point;
            }
        }
        ADD_FAILURE() << "no place at " << place.x << ", " << place.z;
        return *spawner.SpawnPoints().front();
    }

    static std::vector<SeasonalEventCollectibleView*>
    CanesOn(const SeasonalEventCollectibleSpawnPointModel& point) {
        // Searches everything, so that canes under a place that is switched off are counted too.
        return point.Object().GetAllInChildren<SeasonalEventCollectibleView>(Search::All);
    }

    /// The places of the canes on the map, in the order they were laid.
    static std::vector<Vec3> Places(const SeasonalEventCollectibleSpawnController& spawner) {
        std::vector<Vec3> places;
        for (const auto& cane : spawner.Collectibles()) {
            // A cane is a child of its place, so the parent's position names the place whatever
            // the cane's own offset.
            places.push_back(cane->Object().Parent()->Position());
        }
        return places;
    }

    FakeSeasonalEvent& event;
    Ref<Hole> player;
    Ref<HudCurrencyView> counter;
};

TEST_F(SeasonalEventCollectiblesTest, CanesGoRoundTheShuffledPlacesAndWithoutPlacesThereAreNone) {
    // 22 canes on 10 places make two full rounds and 2 over, so the first two places of the
    // shuffled order get three each.
    config->seasonalEventChristmasConfig.collectiblesSpawnedPerLevel = 22;
    std::vector<Vec3> places;
    for (int i = 0; i < 10; ++i) {
        places.push_back({10.0f * i, 0, 0});
    }
    SeasonalEventCollectibleSpawnController& spawner = AddSpawner(places);
    spawner.Object().Children()[3]->SetActive(false);
    RunFrames();
    spawner.Spawn();
    // The second call must lay nothing; otherwise there would be 44 canes.
    spawner.Spawn();
    ASSERT_EQ(spawner.SpawnPoints().size(), 10u) << "an inactive place is one";
    std::vector<std::size_t> counts;
    std::vector<Vec3> order;
    for (const auto& point : spawner.SpawnPoints()) {
        counts.push_back(CanesOn(*point).size());
        order.push_back(point->Position());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{3, 3, 2, 2, 2, 2, 2, 2, 2, 2})) << "once Spawn, not twice";
    EXPECT_EQ(spawner.SpawnIndex(), 22);
    EXPECT_EQ(spawner.Collectibles().size(), 22u);
    // A fair shuffle leaves ten places in their first order once in 3,628,800 draws.
    EXPECT_NE(order, places) << "drawn, not in the order of the map";
    for (const auto& point : spawner.SpawnPoints()) {
        EXPECT_EQ(point->IsFree(), false);
    }

    SeasonalEventCollectibleSpawnController& bare = AddSpawner({});
    RunFrames();
    // With no places to go round, each of these calls has to return without picking one.
    bare.Spawn();
    bare.TryRespawnCollectible();
    bare.RemoveOutOfViewCollectible();
    EXPECT_TRUE(bare.Collectibles().empty());
    EXPECT_EQ(bare.SpawnIndex(), 0);
}

TEST_F(SeasonalEventCollectiblesTest, OnlyOffThePictureBothWaysOrBehindTheCameraIsOutOfView) {
    SeasonalEventCollectibleSpawnController& spawner = AddSpawner({});
    RunFrames();
    // A point is out only when it is off the picture both across and up or down. The last one, at
    // height 80, is in the middle of the picture but 30 units behind the camera at 50.
    const std::pair<Vec3, bool> CASES[] = {
        {IN_VIEW, false},  {BESIDE, false},          {-BESIDE, false},
        {ABOVE, false},    {-ABOVE, false},          {DIAGONAL, true},
        {-DIAGONAL, true}, {Vec3(40, 0, -40), true}, {Vec3(0, 80, 0), true},
    };
    for (const auto& [point, out] : CASES) {
        EXPECT_EQ(spawner.IsPointOutOfView(point), out) << point.x << ", " << point.y << ", " << point.z;
    }
}

TEST_F(SeasonalEventCollectiblesTest, ATakenCaneIsReplacedOutOfViewButNeverOnItsOwnPlace) {
    SeasonalEventCollectibleSpawnController& spawner = AddSpawner({IN_VIEW, ABOVE, DIAGONAL, FAR_DIAGONAL});
    int collected = 0;
    spawner.Collect.Connect(this, [&collected] { ++collected; });
    Hole& bot = AddHole(2, 1);
    // Grown before any cane is laid, so that the scale of a replacement can be told from the scale
    // of 1 that canes have at the start.
    player->SetLevel(8);
    RunFrames();
    spawner.Spawn();
    // The true marks a cane of the start, which is not fitted to the hole.
    spawner.SpawnCollectibleAt(PointAt(spawner, DIAGONAL), true);
    SeasonalEventCollectibleView& first = *CanesOn(PointAt(spawner, DIAGONAL)).front();
    EXPECT_FLOAT_EQ(first.Object().LocalScale().x, 1) << "a cane of the start keeps its scale";

    first.Collect.Fire(first, bot);
    EXPECT_EQ(collected, 0) << "a bot's cane counts for nobody";
    // Two of the four places are in view and DIAGONAL has just been emptied, which leaves
    // FAR_DIAGONAL.
    EXPECT_EQ(Places(spawner), std::vector{FAR_DIAGONAL}) << "the only free place out of view";
    SeasonalEventCollectibleView& second = *spawner.Collectibles().front();
    EXPECT_FLOAT_EQ(second.Object().LocalScale().x, second.GetScaleForHoleSize(player->Size()));
    EXPECT_GT(second.Object().LocalScale().x, 1) << "a replacement has the hole's present scale";
    EXPECT_TRUE(PointAt(spawner, DIAGONAL).IsFree());

    second.Collect.Fire(second, *player);
    EXPECT_EQ(collected, 1);
    // The same rule the other way round: FAR_DIAGONAL is the one just emptied, and DIAGONAL has
    // become free since.
    EXPECT_EQ(Places(spawner), std::vector{DIAGONAL});

    // With every place out of view taken, a cane taken in view leaves the map one short.
    spawner.SpawnCollectibleAt(PointAt(spawner, FAR_DIAGONAL), true);
    spawner.SpawnCollectibleAt(PointAt(spawner, IN_VIEW), true);
    SeasonalEventCollectibleView& inView = *CanesOn(PointAt(spawner, IN_VIEW)).front();
    inView.Collect.Fire(inView, *player);
    EXPECT_EQ(collected, 2);
    EXPECT_EQ(Places(spawner), (std::vector{DIAGONAL, FAR_DIAGONAL}));
    // Counts canes laid, not canes present: three by hand and two replacements. The last cane
    // taken found no free place and added nothing.
    EXPECT_EQ(spawner.SpawnIndex(), 5);
}

TEST_F(SeasonalEventCollectiblesTest, ThePlaceJustEmptiedStillCountsAsTakenWhileAReplacementIsSought) {
    // DIAGONAL is the only place out of view, so a cane taken there has nowhere else to go.
    SeasonalEventCollectibleSpawnController& spawner = AddSpawner({IN_VIEW, DIAGONAL});
    RunFrames();
    spawner.Spawn();
    spawner.SpawnCollectibleAt(PointAt(spawner, DIAGONAL), true);
    SeasonalEventCollectibleView& cane = *spawner.Collectibles().front();
    cane.Collect.Fire(cane, *player);
    EXPECT_TRUE(spawner.Collectibles().empty());
    EXPECT_TRUE(PointAt(spawner, DIAGONAL).IsFree()) << "free once the search is over";

    // A cane taken in view starts a new search, and its landing on DIAGONAL shows that the place
    // was really given back.
    spawner.SpawnCollectibleAt(PointAt(spawner, IN_VIEW), true);
    SeasonalEventCollectibleView& next = *spawner.Collectibles().front();
    next.Collect.Fire(next, *player);
    EXPECT_EQ(Places(spawner), std::vector{DIAGONAL});
}

TEST_F(SeasonalEventCollectiblesTest, OnlyTheLatestCaneOfAPlaceFreesIt) {
    SeasonalEventCollectibleSpawnController& spawner = AddSpawner({DIAGONAL});
    RunFrames();
    spawner.Spawn();
    SeasonalEventCollectibleSpawnPointModel& point = PointAt(spawner, DIAGONAL);
    spawner.SpawnCollectibleAt(point, true);
    // A second cane on the same place becomes the one the place remembers.
    spawner.SpawnCollectibleAt(point, true);
    // The older cane is the first child. Taking it must not free the place, or a replacement would
    // be laid on top of the newer cane.
    SeasonalEventCollectibleView& older = *CanesOn(point).front();
    older.Collect.Fire(older, *player);
    EXPECT_FALSE(point.IsFree());
    EXPECT_EQ(spawner.Collectibles().size(), 1u) << "no free place, so no replacement";
}

TEST_F(SeasonalEventCollectiblesTest, EachGrowthTakesAwayTheFarthestCaneOutOfViewAndNoOther) {
    SeasonalEventCollectibleSpawnController& spawner = AddSpawner({IN_VIEW, ABOVE, DIAGONAL, FAR_DIAGONAL});
    int collected = 0;
    spawner.Collect.Connect(this, [&collected] { ++collected; });
    RunFrames();
    spawner.Spawn();
    // The farthest cane is laid first and the next farthest third, so taking simply the latest or
    // going down the list would not give the results below.
    for (const Vec3& place : {FAR_DIAGONAL, IN_VIEW, DIAGONAL, ABOVE}) {
        spawner.SpawnCollectibleAt(PointAt(spawner, place), true);
    }

    player->SetLevel(2);
    RunFrames();
    EXPECT_EQ(Places(spawner), (std::vector{IN_VIEW, DIAGONAL, ABOVE}));
    EXPECT_TRUE(CanesOn(PointAt(spawner, FAR_DIAGONAL)).empty());
    EXPECT_TRUE(PointAt(spawner, FAR_DIAGONAL).IsFree());
    // A frame runs after each level so that each growth is handled by itself. Level 3 takes
    // DIAGONAL, and level 4 finds no cane out of view and takes none.
    player->SetLevel(3);
    RunFrames();
    player->SetLevel(4);
    RunFrames();
    EXPECT_EQ(Places(spawner), (std::vector{IN_VIEW, ABOVE})) << "straight above the picture stays";
    EXPECT_EQ(collected, 0);
    // The four laid by hand; taking a cane away, unlike collecting it, starts no search for a
    // replacement.
    EXPECT_EQ(spawner.SpawnIndex(), 4) << "nothing is laid in their place";
}

TEST_F(SeasonalEventCollectiblesTest, OnTheEventMapThePlayersCanesAreCountedShownAndSaved) {
    config->seasonalEventChristmasConfig.collectiblesSpawnedPerLevel = 3;
    GameStateController& states = World::Create("States").Add<GameStateController>();
    SeasonalEventCollectibleSpawnController& spawner = AddSpawner({DIAGONAL, FAR_DIAGONAL, ABOVE, IN_VIEW});
    const SeasonalEventGameController& controller = AddGameController();
    // Spawner and HUD both exist before this first frame, so the canes are laid without a call to
    // Spawn.
    RunFrames();
    EXPECT_EQ(spawner.Collectibles().size(), 3u) << "laid as the spawner starts";
    EXPECT_TRUE(counter->Object().IsActive());
    states.SetCurrentState(GameState::Gameplay);
    RunSeconds(0.3);

    Hole& bot = AddHole(2, 1);
    SeasonalEventCollectibleView& taken = *spawner.Collectibles().front();
    taken.Collect.Fire(taken, bot);
    // Three canes were laid and one was taken, so at least two remain, whether or not the shuffle
    // left a place out of view for a replacement.
    SeasonalEventCollectibleView& mine = *spawner.Collectibles().front();
    mine.Collect.Fire(mine, *player);
    EXPECT_EQ(controller.CollectedInGame(), 1);
    // A newly made controller reads the count, so it comes from what was saved and not from the
    // game controller's own field.
    EXPECT_EQ(SeasonalEventChristmasPersistenceController().PendingCollectibles(), 1) << "at once";
    // Still too early for the HUD, though the count is saved already; the second wait brings the
    // number in.
    RunSeconds(0.4);
    EXPECT_EQ(counter->Value(), 0) << "the number lands after the +1 has risen";
    RunSeconds(0.4);
    EXPECT_EQ(counter->Value(), 1);

    Restart();
    EXPECT_EQ(SeasonalEventChristmasPersistenceController().PendingCollectibles(), 1)
        << "a cane survives a quit";
}

TEST_F(SeasonalEventCollectiblesTest, AHudMadeAfterTheSpawnerStartedStillHasItLayTheCanes) {
    config->seasonalEventChristmasConfig.collectiblesSpawnedPerLevel = 2;
    const SeasonalEventCollectibleSpawnController& spawner = AddSpawner({DIAGONAL, ABOVE});
    // The spawner starts in these frames with two canes configured, yet lays none until a game
    // controller asks for them.
    RunFrames(3);
    EXPECT_TRUE(spawner.Collectibles().empty()) << "nobody asked yet";
    AddGameController();
    RunFrames();
    EXPECT_EQ(spawner.Collectibles().size(), 2u);
}

TEST_F(SeasonalEventCollectiblesTest, OffTheEventMapThereAreNoCanesAndTheCounterStaysHidden) {
    // Set before the spawner and the HUD are made, so both find the event map off from their first
    // frame.
    event.playing = false;
    // A number above 0, so that the empty map below is due to the event being off and not to a
    // count of nothing.
    config->seasonalEventChristmasConfig.collectiblesSpawnedPerLevel = 22;
    GameStateController& states = World::Create("States").Add<GameStateController>();
    const SeasonalEventCollectibleSpawnController& spawner = AddSpawner({DIAGONAL, ABOVE});
    AddGameController();
    RunFrames();
    states.SetCurrentState(GameState::Gameplay);
    // Gives the counter time to slide in after gameplay begins, were it going to.
    RunSeconds(0.5);
    EXPECT_TRUE(spawner.Collectibles().empty());
    EXPECT_FALSE(counter->Object().IsActive());
}

} // namespace
} // namespace game
