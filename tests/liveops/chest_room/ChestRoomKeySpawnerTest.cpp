/*
 * Checks how ChestRoomKeySpawner puts keys on a map's marked places and what follows when one is
 * won. The spawner waits for the player's hole, asks the chest room port once with the game count,
 * and then either lays keys or moves the counter towards the next key match. The first key
 * swallowed grants one key, raises a mission event and withdraws the others. Fakes behind both
 * ports record these calls for the tests to read. The last test instead measures the places for
 * keys on the maps of the catalogue.
 */
#include "liveops/chest_room/ChestRoomKeySpawner.h"

#include "engine/core/Random.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/services/ServiceLocator.h"
#include "liveops/chest_room/ChestRoomKey.h"
#include "liveops/chest_room/ChestRoomKeySpawnPoint.h"
#include "liveops/chest_room/ChestroomEvents.h"
#include "match/core/maps/MapBuilder.h"
#include "match/core/maps/MapCatalog.h"
#include "match/core/maps/format/Footprint.h"
#include "match/core/ports/DailyMissionsPort.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "support/HoleFieldTest.h"
#include "support/MapText.h"

namespace game {
namespace {

using namespace engine;

/// The chest room's service, reduced to what the keys ask of it and give it.
class FakeChestroom final : public ChestroomPort {
public:
    bool isKeyLevel = true;
    // Mutable because the port's question is const, yet each call has to be recorded. The length
    // of the list shows how often the spawner asked.
    mutable std::vector<int> askedAt;
    int counterUpdates = 0;
    std::vector<std::pair<bool, int>> grants;

    bool IsChestroomKeyLevel(int gameCount) const override {
        askedAt.push_back(gameCount);
        return isKeyLevel;
    }
    void UpdateChestroomKeySpawnCounter() override { ++counterUpdates; }
    void CollectKey(bool showSideDisplay, int count) override { grants.emplace_back(showSideDisplay, count); }
};

class FakeMissions final : public DailyMissionsPort {
public:
    std::vector<DailyMissionKey> events;

    void MissionEventTriggered(DailyMissionKey key, int amount, const Requirements&) override {
        // Stores the key once per unit of amount, so an event of amount 2 appears as two entries
        // and a wrong amount fails a plain list comparison.
        events.insert(events.end(), amount, key);
    }
};

class ChestRoomKeySpawnerTest : public HoleFieldTest {
protected:
    // Both fakes are connected before a test adds its spawner, so a spawner never runs without
    // them.
    ChestRoomKeySpawnerTest()
        : chestroom(ChestroomPort::Connect<FakeChestroom>()),
          missions(DailyMissionsPort::Connect<FakeMissions>()) {}

    /// Places 10 apart along x, from the origin.
    ChestRoomKeySpawner& AddSpawner(int places) {
        SceneObject& markers = map->CreateChild("keys");
        for (int i = 0; i < places; ++i) {
            markers.CreateChild(fmt::format("place {}", i)).SetLocalPosition({10.0f * i, 0, 0});
        }
        for (SceneObject* place : markers.Children()) {
            place->Add<ChestRoomKeySpawnPoint>();
        }
        // Added last, so that the places and their spawn points exist before the spawner does.
        return markers.Add<ChestRoomKeySpawner>();
    }

    // The default position is off the row of places, which runs along z = 0 from x = 0, so the
    // player swallows no key by accident.
    Hole& AddPlayer(Vec3 position = {-40, 0, 40}) {
        Hole& hole = AddHole(0, 1, position);
        match->AddHole(hole);
        return hole;
    }

    /// The places that got a key, by number.
    static std::vector<int> PlacesOf(const ChestRoomKeySpawner& spawner) {
        std::vector<int> places;
        for (const auto& key : spawner.Keys()) {
            // Undoes the spacing of 10: a key at x = 20 lies on place 2. Rounding absorbs a small
            // drift in position.
            places.push_back(RoundToInt(key->Object().Position().x / 10));
        }
        return places;
    }

    static std::vector<bool> ActiveKeys(const ChestRoomKeySpawner& spawner) {
        std::vector<bool> active;
        // A key pointer that has become null counts as inactive, so the result keeps one entry per
        // key laid.
        std::ranges::transform(spawner.Keys(), std::back_inserter(active),
                               [](const auto& key) { return key && key->Object().IsActive(); });
        return active;
    }

    FakeChestroom& chestroom;
    FakeMissions& missions;
};

TEST_F(ChestRoomKeySpawnerTest, KeysLieOnEverySecondPlaceFromARandomFirstOne) {
    std::set<std::vector<int>> layouts;
    // Eight seeds are enough here to see both starts. The set folds repeats together, so five
    // places must give exactly two layouts: 0, 2, 4 from the first place and 1, 3 from the second.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        // Seeded before the spawner is added, so that its random start depends on the seed alone.
        Random::Shared() = Generator(seed);
        const ChestRoomKeySpawner& spawner = AddSpawner(5);
        AddPlayer();
        RunFrames(2);
        layouts.insert(PlacesOf(spawner));
        for (const auto& key : spawner.Keys()) {
            EXPECT_EQ(key->Object().Parent()->Get<ChestRoomKeySpawnPoint>() != nullptr, true);
            const FallingObject& thing = *key->Object().Get<FallingObject>();
            EXPECT_EQ(thing.SizeRequired(), 1);
            EXPECT_FALSE(thing.OnlyForPlayer()) << "bots swallow keys too";
            EXPECT_TRUE(thing.PooledObject()) << "so that it never grows back";
        }
        // The spawner and the player's hole both go before the next seed; a hole left over would
        // let the next spawner start before its own player is added.
        spawner.Object().Destroy();
        BaseGameManager::Instance->CurrentHole()->Object().Destroy();
        RunFrames();
    }
    EXPECT_EQ(layouts, (std::set<std::vector<int>>{{0, 2, 4}, {1, 3}}));
    EXPECT_EQ(chestroom.counterUpdates, 0);
}

TEST_F(ChestRoomKeySpawnerTest, ItAsksWithTheGameCountOnceThePlayersHoleIsThere) {
    ServiceLocator::IncreaseGameCount();
    const ChestRoomKeySpawner& spawner = AddSpawner(4);
    RunSeconds(0.5);
    EXPECT_TRUE(chestroom.askedAt.empty()) << "the match has not counted this game yet";

    // The expected number is one above the present count, because the count rises before the hole
    // arrives. A spawner that asked too early would report the lower number.
    const int games = ServiceLocator::GetGameCount() + 1;
    ServiceLocator::IncreaseGameCount();
    AddPlayer();
    RunFrames(2);
    EXPECT_EQ(chestroom.askedAt, std::vector{games});
    // Four places give two keys from either start, 0 and 2 or 1 and 3, so no seed is needed.
    EXPECT_EQ(spawner.Keys().size(), 2u);
    RunSeconds(1);
    EXPECT_EQ(chestroom.askedAt.size(), 1u) << "once a match";
}

TEST_F(ChestRoomKeySpawnerTest, AMatchWithoutKeysBringsTheNextOneCloser) {
    chestroom.isKeyLevel = false;
    const ChestRoomKeySpawner& spawner = AddSpawner(9);
    AddPlayer();
    RunFrames(2);
    EXPECT_TRUE(spawner.Keys().empty());
    EXPECT_EQ(chestroom.counterUpdates, 1);
}

TEST_F(ChestRoomKeySpawnerTest, SwitchedOffItDoesNothing) {
    FeatureManager::Config().Chestroom.Override(false);
    const ChestRoomKeySpawner& spawner = AddSpawner(9);
    AddPlayer();
    RunFrames(2);
    EXPECT_TRUE(spawner.Keys().empty());
    EXPECT_TRUE(chestroom.askedAt.empty());
    // Switched off, the match does not count towards the next key match either, unlike a match
    // that merely has no keys.
    EXPECT_EQ(chestroom.counterUpdates, 0);
}

TEST_F(ChestRoomKeySpawnerTest, ASinglePlaceMayGetNoKeyThoughTheMatchCarriesKeys) {
    int empty = 0;
    // The random first place is 0 or 1 even when there is one place. A start of 1 lies past the
    // end and gives no key, so over six seeds some matches, but not all, must come out empty.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Random::Shared() = Generator(seed);
        const ChestRoomKeySpawner& spawner = AddSpawner(1);
        AddPlayer();
        RunFrames(2);
        empty += spawner.Keys().empty();
        spawner.Object().Destroy();
        BaseGameManager::Instance->CurrentHole()->Object().Destroy();
        RunFrames();
    }
    EXPECT_GT(empty, 0);
    EXPECT_LT(empty, 6);
    // The chest room did call this a key match, so the counter stays put although no key was laid.
    EXPECT_EQ(chestroom.counterUpdates, 0);
}

TEST_F(ChestRoomKeySpawnerTest, TheFirstKeySwallowedEvenByABotIsThePlayersAndTheOthersGo) {
    // Respawning is on, so that keys staying away later is the keys' own doing and not a setting
    // of the match.
    match->respawns = true;
    Random::Shared() = Generator(1);
    const ChestRoomKeySpawner& spawner = AddSpawner(6);
    AddPlayer();
    RunFrames(2);
    ASSERT_EQ(spawner.Keys().size(), 3u);
    const Vec3 first = spawner.Keys().front()->Object().Position();
    // Placed right on the first key, so the bot swallows it while the player's hole is far off.
    Hole& bot = AddHole(2, 1, first);
    match->AddHole(bot);
    RunSeconds(4);
    EXPECT_EQ(chestroom.grants, (std::vector<std::pair<bool, int>>{{true, 1}}));
    EXPECT_EQ(missions.events, std::vector{DailyMissionKey::EatKeys});
    EXPECT_EQ(ActiveKeys(spawner), (std::vector{false, false, false}));
    // The match still records the capture under the bot's number, 2, although the key itself is
    // granted to the player.
    EXPECT_EQ(match->captures, std::vector{2});

    // Nothing grows back, even in a match where other things do, and the player finds no second key.
    RunSeconds(35);
    EXPECT_EQ(ActiveKeys(spawner), (std::vector{false, false, false}));
    // The withdrawn key is inactive but not destroyed, so its position can still be read and the
    // player's hole moved onto it.
    BaseGameManager::Instance->CurrentHole()->Object().SetPosition(spawner.Keys()[1]->Object().Position());
    RunSeconds(4);
    EXPECT_EQ(chestroom.grants.size(), 1u);
    EXPECT_EQ(match->captures, std::vector{2});
}

TEST_F(ChestRoomKeySpawnerTest, AKeyWonElsewhereTakesTheRestOffTheMap) {
    const ChestRoomKeySpawner& spawner = AddSpawner(8);
    AddPlayer();
    RunFrames(2);
    ASSERT_EQ(spawner.Keys().size(), 4u);
    ChestroomEvents::KeysWithdrawn.Fire();
    // Read with no frame in between: the keys must be off the map by the time Fire returns.
    EXPECT_EQ(ActiveKeys(spawner), (std::vector{false, false, false, false}));
    RunSeconds(1);
    EXPECT_TRUE(chestroom.grants.empty());
}

TEST_F(ChestRoomKeySpawnerTest, AMapGetsItsSpawnerOnItsPlacesForKeys) {
    // The fixture's own map goes first, so that the built one is the only map in the scene.
    map->Destroy();
    RunFrames();
    // The plan asks for a row of nine key markers. AddTo has to put the spawner on their parent
    // and a spawn point on each of them.
    Map& built = BuildMap(World::MainScene().Root(), PlanField("  marker keys row 9 8 0 at -32 10\n"));
    ChestRoomKeySpawner::AddTo(built);
    const SceneObject& places = built.Markers(MarkerSet::Keys);
    EXPECT_NE(places.Get<ChestRoomKeySpawner>(), nullptr);
    EXPECT_EQ(built.Object().GetAllInChildren<ChestRoomKeySpawnPoint>().size(), 9u);
}

/// Every map but the lesson has eight to twelve places for keys, each on open ground that a hole of the first
/// level can reach, and none inside or under anything that stands on the map.
TEST_F(ChestRoomKeySpawnerTest, EveryMapHasPlacesForKeysInTheOpen) {
    for (const auto& listed : MapCatalog::All()) {
        const MapPlan plan = MapPlanner::PlanLayout(Outline::Load(MapCatalog::FileOf(listed->id)));
        const std::vector<Vec2> places = plan.Markers(MarkerSet::Keys);
        // Handled before the lower limit of eight, which a map without places would fail.
        if (listed->id == "Onboarding") {
            EXPECT_TRUE(places.empty());
            continue;
        }
        SCOPED_TRACE(listed->id);
        EXPECT_GE(places.size(), 8u);
        EXPECT_LE(places.size(), 12u);
        const WalkableGround ground(plan, MapVariant::Normal, MapCatalog::OpenGroundOf(listed->id));
        for (Vec2 place : places) {
            EXPECT_GE(ground.Clearance(place), 2) << place.x << " " << place.y;
            // The key gets a footprint of its own, so the test below compares areas and not just
            // the distance between centres.
            const Footprint key(Spot{.position = place, .set = MarkerSet::Keys});
            for (const Thing& thing : plan.things) {
                // Scenery passes without a footprint test; any other thing whose footprint crowds
                // the key fails, and the message names it and the place.
                EXPECT_TRUE(thing.isScenery || !Footprint(thing).Crowds(key, 0))
                    << thing.kind->name << " stands on " << place.x << " " << place.y;
            }
        }
    }
}

} // namespace
} // namespace game
