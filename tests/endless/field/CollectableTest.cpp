/*
 * Exercises the life of a thing on the field: what it pays when eaten, how magnets draw it,
 * whether it fits the hole, and how it appears. The fixture builds a level-3 world whose managers
 * are reached through their Instance() calls, so a test steers a thing by changing manager fields
 * and then running frames or seconds. Calls to OnCollected stand in for the hole, which keeps the
 * payment tests free of physics. Distances are measured from the origin, where the hole stands.
 */
#include "endless/field/Collectable.h"
#include "endless/core/Balance.h"
#include "endless/field/EndlessHole.h"
#include "endless/field/EndlessHoleController.h"
#include "endless/field/FieldTest.h"
#include "endless/field/ScreenBounds.h"
#include "endless/hud/UIManager.h"
#include "endless/powerups/PowerUpManager.h"
#include "endless/upgrades/UpgradeManager.h"
#include "engine/core/Vectors.h"
#include "engine/physics/RigidBody.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/Swallowable.h"

using namespace engine;
using namespace game::endless;

namespace {

/// A level-3 field with its two earlier rings, a hole at the middle and the managers that the objects read.
class CollectableTest : public FieldTest {
protected:
    // The level loop is made in the initializer, ahead of the body, so the level is already set
    // when the spawner runs its first frames inside AddSpawner. The final RunFrames comes after
    // the ground and mesh are assigned.
    CollectableTest() : manager(AddLevelLoop(3)) {
        game::MakeGround(World::Create("Ground"));
        World::Create("Toast").Add<AnnounceToast>();
        World::Create("Upgrades").Add<UpgradeManager>();
        World::Create("PowerUps").Add<PowerUpManager>();
        World::Create("Hole").Add<EndlessHole>().Object().Add<EndlessHoleController>();
        World::Create("Screen").Add<ScreenBounds>().bound = {{-5, -5, -5}, {5, 5, 5}};
        SpawnManager& spawner = AddSpawner();
        spawner.ground = World::Create("SpawnGround");
        spawner.mesh = SpawnSurface::Rectangle(Vec2(-4), Vec2(4));
        RunFrames();
    }

    /// The first object of that ring lying between those distances from the middle.
    static Collectable& ObjectOf(const Stage& stage, float nearest, float furthest) {
        for (SceneObject* carrier : stage.Object().Children()) {
            // Measured on the ground plane, so height does not count. Search::All also finds
            // things in a hidden ring; a thing returned here need not be shown.
            const float distance = glm::length(ToVector2(carrier->Position()));
            if (auto* collectable = carrier->GetInChildren<Collectable>(Search::All);
                collectable && distance >= nearest && distance <= furthest) {
                return *collectable;
            }
        }
        throw std::runtime_error("no object there");
    }

    GameManager& manager;
};

// With 0 of 1000 points, clearing the screen pays (1000 - 0) / 4 = 250 and turns canShow off,
// which is what limits it to once. At 1200 points the missing part is -200, and a quarter of that
// would take 50 away; the total has to stay at 1200.
TEST_F(CollectableTest, TheClearedScreenPaysAQuarterOfWhatIsMissingOnceAndNeverLess) {
    manager.PointsToCompleteLevel = 1000;
    // The list is cut down to a single thing so that eating it leaves none. It is put at the
    // middle, inside the screen bounds of 5 each way set by the fixture, and CanPlay is off so
    // that its own worth does not mix into the 250.
    manager.collectables = {ObjectOf(*manager.CurrentStage, 0, 100).Object()};
    manager.collectables.front()->SetPosition({0, 0, 0});
    manager.CanPlay = false;
    manager.collectables.front()->Get<Collectable>()->OnCollected();
    EXPECT_EQ(manager.LevelPoints, 250);
    EXPECT_FALSE(AnnounceToast::Instance()->canShow);

    // Switched on again by hand, or the second half would pass merely because the bonus had
    // already been paid.
    AnnounceToast::Instance()->canShow = true;
    manager.LevelPoints = 1200;
    Collectable& next = ObjectOf(*manager.CurrentStage, 0, 100);
    manager.collectables = {next.Object()};
    next.OnCollected();
    EXPECT_EQ(manager.LevelPoints, 1200);
}

TEST_F(CollectableTest, WhileHeldAnEatenObjectPaysNothingButIsCountedOffAndReplaced) {
    SpawnManager& spawner = *SpawnManager::Instance();
    manager.CanPlay = false;
    // Keeps the cleared-screen bonus out of the way, so that zero points can be expected.
    AnnounceToast::Instance()->canShow = false;
    const int count = spawner.currentCount;
    ObjectOf(*manager.CurrentStage, 0, 100).OnCollected();
    EXPECT_EQ(manager.LevelPoints, 0);
    EXPECT_EQ(spawner.currentCount, count - 1);
    EXPECT_EQ(spawner.orders, 1);
    // The count drops at once, but the replacement comes after the cooldown; the extra tenth of a
    // second lets the order be carried out before the count is compared.
    RunSeconds(spawner.cooldown + 0.1);
    EXPECT_EQ(spawner.currentCount, count);
    EXPECT_EQ(spawner.orders, SpawnManager::STEADY_ORDERS);
}

TEST_F(CollectableTest, ThePermanentMagnetPullsEarlierRingsOnlyAndThePowerUpPullsAll) {
    const float radius = game::endless::BalanceManager::Current().MagnetRadius;
    // The lower limit of 1 leaves room to move inwards, and the upper one, a unit short of the
    // radius, keeps both things within reach from the start. Otherwise a thing that stays put
    // would prove nothing about which ring is pulled.
    Collectable& earlier = ObjectOf(*manager.PreviousStages[0], 1, radius - 1);
    Collectable& current = ObjectOf(*manager.CurrentStage, 1, radius - 1);
    const float earlierStart = glm::length(ToVector2(earlier.Object().Position()));
    const float currentStart = glm::length(ToVector2(current.Object().Position()));
    RunSeconds(0.5);
    EXPECT_NEAR(glm::length(ToVector2(earlier.Object().Position())), earlierStart, 0.01f)
        << "no magnet bought";

    // The steps build on each other: the upgrade stays bought when the power-up is switched on
    // below, and the distances are compared with the same starting values throughout.
    UpgradeManager::Instance()->MagnetLevel = 3;
    RunSeconds(0.5);
    EXPECT_LT(glm::length(ToVector2(earlier.Object().Position())), earlierStart - 0.1f);
    // It may be jostled by what streams past it, but it is not drawn in.
    EXPECT_GT(glm::length(ToVector2(current.Object().Position())), currentStart - 0.05f);

    PowerUpManager::Instance()->isMagnetActive = true;
    RunSeconds(0.5);
    EXPECT_LT(glm::length(ToVector2(current.Object().Position())), currentStart - 0.1f);
}

TEST_F(CollectableTest, APullTooSlowToSeeIsLeftOutAndThePowerUpOutranksTheRing) {
    Collectable& earlier = ObjectOf(*manager.PreviousStages[0], 1, 100);
    Collectable& current = ObjectOf(*manager.CurrentStage, 1, 100);
    const Vec3 place = earlier.Object().Position();
    const float distance = glm::length(place);
    // Mass 3 cancels level 3 in the formula, so the expected speed depends on distance alone. At 6
    // from the hole the ring magnet gives 2 x (1 - 6 / 30) = 1.6 and the power-up 6 x (1 - 6 / 30)
    // = 4.8. The case with slowest = 5 gets no pull, since the ring magnet cannot exceed 2 here.
    earlier.Mass = current.Mass = 3;
    const struct {
        const Collectable& thing;
        Magnets magnets;
        float speed; // 0: no pull
    } cases[] = {
        // 2 x (1 - d / 30) x level / mass towards the hole at the middle.
        {earlier, {.reach = 100, .level = 3, .currentStage = manager.CurrentStage}, 2 * (1 - distance / 30)},
        {earlier, {.reach = distance - 0.1f, .level = 3, .currentStage = manager.CurrentStage}, 0},
        {earlier, {.reach = 100, .level = 3, .currentStage = manager.CurrentStage, .slowest = 5}, 0},
        {current, {.reach = 100, .level = 3, .currentStage = manager.CurrentStage}, 0},
        {current,
         {.powerUp = true, .currentStage = manager.CurrentStage},
         6 * (1 - glm::length(current.Object().Position()) / 30)},
    };
    for (const auto& c : cases) {
        const std::optional<Vec2> pull = c.thing.MagnetPull(c.magnets);
        ASSERT_EQ(pull.has_value(), c.speed > 0) << c.speed;
        if (pull) {
            EXPECT_NEAR(glm::length(*pull), c.speed, 1e-4f);
            // The length alone would also accept a push outwards. With the hole at the origin, the
            // negated position points at it, so a positive dot product settles the direction.
            EXPECT_GT(glm::dot(*pull, -ToVector2(c.thing.Object().Position())), 0) << "towards the hole";
        }
    }
}

TEST_F(CollectableTest, OnlyAThingThatFitsThroughTheOpeningMayBeTakenAndAMagnetLeavesTheRestBe) {
    Collectable& thing = ObjectOf(*manager.CurrentStage, 1, 100);
    const game::FallingObject& falling = *thing.Object().Get<game::FallingObject>();
    for (const auto& [diameter, fits] : {std::pair{0.05f, false}, std::pair{50.0f, true}}) {
        EXPECT_EQ(thing.MatchOpening(diameter), fits) << diameter;
        // MatchOpening changes the size that the falling object requires, so this has to be read
        // after the call, within the same pass. The two diameters lie far to either side of the
        // thing's real size.
        EXPECT_EQ(falling.SizeRequired() <= game::Hole::HOLE_LEVEL_MIN, fits) << diameter;
    }
    // Drawn to a hole far too small, it stays put.
    EndlessHole::Instance()->Object().SetPosition(thing.Object().Position() + Vec3(1.5f, 0, 0));
    // The hole is 1.5 away and the power-up is on, so distance and ring cannot explain a thing
    // that stays where it is; the tiny opening is the one reason left.
    EndlessHole::Instance()->Object().SetLocalScale(0.01f);
    PowerUpManager::Instance()->isMagnetActive = true;
    const Vec3 before = thing.Object().Position();
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(thing.Object().Position(), before), 0.01f);
}

TEST_F(CollectableTest, AThingOfTheSpawnBurstHopsInAndLandsWhereItStands) {
    SpawnManager& spawner = *SpawnManager::Instance();
    Collectable& made =
        spawner.MakeCollectable(*manager.CurrentStage, Field().objects[0], CollectableType::Object, {2, 2});
    // Set before the first frames run, so that the thing starts with the flag already off.
    made.replacable = false;
    RunFrames();
    const SceneObject& look = *made.Object().FindChild("Look");
    // Halfway through the hop the look must be above half the height, which leaves slack for frame
    // timing. A further full hopSeconds makes 1.5 hops' time, by which it is back at 0. Just the
    // look moves; the body stays asleep.
    RunSeconds(Field().hopSeconds / 2);
    EXPECT_GT(look.LocalPosition().y, Field().hopHeight / 2);
    RunSeconds(Field().hopSeconds);
    EXPECT_NEAR(look.LocalPosition().y, 0, 1e-4f);
    EXPECT_FALSE(made.Object().Get<RigidBody>()->IsAwake());
}

TEST_F(CollectableTest, AThingIsWorthItsRingsLevelTimesTheMultiplierSaturatingAtTheIntegerRange) {
    auto& balance = World::Create("Balance").Add<BalanceManager>();
    const struct {
        float multiplier;
        std::int32_t point;
    } cases[] = {{2.5f, 7},
                 {1e30f, std::numeric_limits<std::int32_t>::max()},
                 {-1e30f, std::numeric_limits<std::int32_t>::min()}};
    for (const auto& c : cases) {
        // The ring is at level 3, so 2.5 gives 7.5, cut to 7, while 3e30 and -3e30 stop at the
        // ends of the 32-bit range. The multiplier is set before the thing is made, and each pass
        // makes a new thing.
        balance.ObjectValueMultiplierByLevel = c.multiplier;
        auto& thing = World::Create("Thing").Add<Collectable>();
        thing.stage = manager.CurrentStage;
        RunFrames();
        EXPECT_EQ(thing.Point, c.point) << c.multiplier;
    }
}

TEST_F(CollectableTest, OnlyObjectsTakeARandomTiltCoinsAndGemsStandUpright) {
    for (const CollectableType type :
         {CollectableType::Object, CollectableType::Coin, CollectableType::Gem}) {
        SceneObject& object = World::Create("Thing");
        SceneObject& look = object.CreateChild("Look");
        auto& thing = object.Add<Collectable>();
        thing.stage = manager.CurrentStage;
        thing.type = type;
        RunFrames();
        // A quaternion and its negative are the same rotation, hence the absolute value. A dot
        // product of 0.999999 allows a tilt of about 0.16 degrees.
        const bool upright = std::abs(glm::dot(look.LocalRotation(), NO_ROTATION)) > 0.999999f;
        EXPECT_EQ(upright, type != CollectableType::Object) << static_cast<int>(type);
    }
}

TEST_F(CollectableTest, TheNextRingComesInHiddenAndShowsWhenItIsCurrent) {
    // NextStage prepares the ring one above the manager's level, so raising the level to 4 first
    // is what yields a ring of level 5.
    manager.Level = 4;
    SpawnManager::Instance()->NextStage();
    Stage& next = *manager.NextStage;
    EXPECT_EQ(next.Level, 5);
    EXPECT_FLOAT_EQ(next.Object().LocalScale().x, 2.25f);
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(next.Object().LocalScale().x, SpawnManager::OUTER_SCALE);
    const auto [all, shown] = CountsOf(next);
    EXPECT_EQ(all, Field().count);
    EXPECT_EQ(shown, 0);
    // Taken while the new ring is still hidden, so the later difference is exactly the number of
    // its things.
    const auto before = std::ssize(SpawnManager::ShownCollectables());
    next.EnableObjects();
    RunSeconds(1.5);
    EXPECT_EQ(CountsOf(next).second, all);
    EXPECT_EQ(std::ssize(SpawnManager::ShownCollectables()), before + all);
}

} // namespace
