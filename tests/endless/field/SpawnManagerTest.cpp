/*
 * Covers how the field is filled: which ring a new thing joins, where on a surface it lands, and
 * how many things stand there after time away. The choice tests call static functions with plain
 * numbers, while the ring tests write preferences first and then create the level loop and the
 * spawner, which reads them as it starts. That order matters, as values saved later would miss the
 * start.
 */
#include "endless/core/Balance.h"
#include "endless/field/Collectable.h"
#include "endless/field/FieldSettings.h"
#include "endless/field/FieldTest.h"
#include "endless/field/SpawnSurface.h"
#include "endless/offline/OfflineManager.h"
#include "engine/core/DateTime.h"

using namespace engine;
using namespace game::endless;

namespace {

TEST(SpawnChoiceTest, EarlierRingsShareTheThresholdsFromTheTop) {
    // With n earlier rings, the bands just below the last threshold are handed out, the topmost to
    // the last ring. So 0.35 means ring 0 of one, but ring 2 of three. A band includes its upper
    // end and not its lower one, and -1 stands for the current ring.
    const std::array<float, 4> c{0.1f, 0.2f, 0.3f, 0.4f};
    struct Case {
        float v;
        int earlier;
        int ring;
    };
    const Case cases[] = {
        {0.05f, 0, -1}, {0.35f, 0, -1},                                // no earlier ring: always the current
        {0.35f, 1, 0},  {0.3f, 1, -1},  {0.41f, 1, -1},                // one: only c2 < v <= c3
        {0.25f, 2, 0},  {0.4f, 2, 1},   {0.2f, 2, -1},                 // two
        {0.15f, 3, 0},  {0.25f, 3, 1},  {0.35f, 3, 2},  {0.1f, 3, -1}, // three
        {0.0f, 4, 0},   {0.1f, 4, 0},   {0.15f, 4, 1},  {0.3f, 4, 2},  // four
        {0.4f, 4, 3},   {0.9f, 4, -1},                                 //
        {0.05f, 5, -1}, {0.35f, 5, -1},                                // five, during a level-up: current
    };
    for (const Case& test : cases) {
        EXPECT_EQ(SpawnManager::ChooseRing(test.v, test.earlier, c), test.ring)
            << "v " << test.v << " with " << test.earlier << " earlier rings";
    }
}

TEST(SpawnChoiceTest, RingsCycleThroughTheThings) {
    EXPECT_EQ(SpawnManager::ThingIndex(0, 12), 0u);
    EXPECT_EQ(SpawnManager::ThingIndex(11, 12), 11u);
    // The index wraps at the number of things: 12 starts again at 0, and 23 is 12 + 11.
    EXPECT_EQ(SpawnManager::ThingIndex(12, 12), 0u);
    EXPECT_EQ(SpawnManager::ThingIndex(23, 12), 11u);
}

class SpawnSurfaceTest : public EngineTest {};

TEST_F(SpawnSurfaceTest, PointsAreUniformOverTheSurface) {
    // A 3 x 1 triangle and a 1 x 1 one: three quarters of the points fall in the first.
    const SpawnSurface surface({{0, 0, 0}, {3, 0, 0}, {0, 0, 2}, {-1, 0, 0}}, {0, 1, 2, 0, 2, 3});
    // The triangles have areas 3 and 1 and meet at x = 0, so the sign of x tells which one a point
    // fell in. With 20000 samples the share strays by about 0.003 as a rule, so the tolerance of
    // 0.015 is rarely missed by chance.
    constexpr int SAMPLES = 20000;
    int inFirst = 0;
    int nearCorner = 0;
    for (int i = 0; i < SAMPLES; ++i) {
        const Vec3 p = *surface.GetRandomPointOnMesh();
        ASSERT_GE(p.z, -1e-5f);
        ASSERT_LE(p.z, 2 + 1e-5f);
        inFirst += p.x >= 0;
        // The first triangle's part with z above 1 is a quarter of it.
        nearCorner += p.x >= 0 && p.z > 1;
    }
    EXPECT_NEAR(inFirst / double(SAMPLES), 0.75, 0.015);
    EXPECT_NEAR(nearCorner / double(inFirst), 0.25, 0.015);
    EXPECT_EQ(SpawnSurface::GetTriSizes(std::vector{0, 1, 2, 0, 2, 3},
                                        std::vector<Vec3>{{0, 0, 0}, {3, 0, 0}, {0, 0, 2}, {-1, 0, 0}}),
              (std::vector<float>{3, 1}));
}

TEST_F(SpawnSurfaceTest, ASurfaceWithoutAreaFindsNoPoint) {
    // Three points on one line enclose no area, and the default surface has no triangles at all.
    // Both give an empty result and report one error, hence the two errors below.
    const SpawnSurface flat({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 2});
    EXPECT_FALSE(flat.GetRandomPointOnMesh());
    EXPECT_FALSE(SpawnSurface().GetRandomPointOnMesh());
    EXPECT_EQ(TakeErrors().size(), 2u);
}

class RingsTest : public FieldTest {
protected:
    static const FieldSettings& Settings() { return Field(); }
};

TEST_F(RingsTest, TheFirstLevelHasOneFullRingAndTheNextOneHidden) {
    GameManager& manager = AddLevelLoop(1);
    const SpawnManager& spawner = AddSpawner();
    RunSeconds(1.5);
    ASSERT_TRUE(manager.CurrentStage && manager.NextStage);
    EXPECT_TRUE(manager.PreviousStages.empty());
    const int count = Settings().count;
    EXPECT_EQ(CountsOf(*manager.CurrentStage), std::pair(count, count));
    // The next ring is fully built but hidden, and its things are left out of the spawner's count
    // and the manager's list.
    EXPECT_EQ(CountsOf(*manager.NextStage), std::pair(count, 0));
    EXPECT_EQ(manager.CurrentStage->thing.model, Settings().objects[0].model);
    EXPECT_EQ(manager.NextStage->thing.model, Settings().objects[1].model);
    EXPECT_FLOAT_EQ(manager.NextStage->Object().LocalScale().x, SpawnManager::OUTER_SCALE);
    EXPECT_EQ(spawner.currentCount, count);
    EXPECT_EQ(manager.collectables.size(), static_cast<std::size_t>(count));
}

TEST_F(RingsTest, TimeAwayRegrowsUpToFourRingsWorthSharedAmongTheShownRings) {
    const int count = Settings().count;
    struct Case {
        int level;
        int saved;
        double secondsAway;
        int expected;
        std::vector<float> earlierScales;
    };
    // The count grows by one a second: 50 + 20 = 70, or 35 for each of two rings. Long absences
    // stop at 2 rings' worth on level 2 and 4 on level 4. A clock set back gives a negative
    // absence, and the count then stops at 1.
    const Case cases[] = {{2, 50, 600, 2 * count, {0.75f}},
                          {2, 50, 20, 70, {0.75f}},
                          {4, 30, 100000, 4 * count, {0.75f, 0.5625f}},
                          {4, 30, -100000, 1, {0.75f, 0.5625f}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("level {}, {} s away", test.level, test.secondsAway));
        Preferences::SetInt(keys::COUNT, test.saved);
        // A negative absence puts the saved moment in the future.
        Preferences::SetString(keys::LAST_ONLINE, DateTime::Now().AddSeconds(-test.secondsAway).ToString());
        GameManager& manager = AddLevelLoop(test.level);
        const SpawnManager& spawner = AddSpawner();
        // At most three rings share the things, even when the total is four rings' worth. The
        // division drops the remainder: 1 among three leaves every ring empty, although the count
        // still reads 1.
        const int shares = std::min(test.level, 3);
        ASSERT_EQ(manager.PreviousStages.size(), test.earlierScales.size());
        EXPECT_EQ(CountsOf(*manager.CurrentStage).first, test.expected / shares);
        for (std::size_t i = 0; i < test.earlierScales.size(); ++i) {
            const Stage& earlier = *manager.PreviousStages[i];
            // Each step back multiplies the scale by 0.75, so the second earlier ring is at
            // 0.5625.
            EXPECT_FLOAT_EQ(earlier.Object().LocalScale().x, test.earlierScales[i]);
            EXPECT_EQ(earlier.thing.model,
                      Settings()
                          .objects[SpawnManager::ThingIndex(test.level - 2 - i, Settings().objects.size())]
                          .model);
            EXPECT_EQ(CountsOf(earlier), std::pair(test.expected / shares, test.expected / shares));
        }
        EXPECT_EQ(spawner.currentCount, test.expected);
        // The next case needs a manager and a spawner of its own; the frames let the destruction
        // take effect first.
        manager.Object().Destroy();
        spawner.Object().Destroy();
        RunFrames();
    }
}

TEST_F(RingsTest, TheFieldRegrowsEvenWhenTheOfflineEarningsStartFirstAndWriteTheMomentAnew) {
    Preferences::SetInt(keys::COUNT, 50);
    Preferences::SetString(keys::LAST_ONLINE, DateTime::Now().AddSeconds(-600).ToString());
    AddLevelLoop(2);
    // Created ahead of the spawner, so that the saved moment is already overwritten when the check
    // below reads it as 0 seconds ago. A count based on that new moment would stay at 50.
    World::Create("Offline").Add<OfflineManager>();
    const SpawnManager& spawner = AddSpawner();
    EXPECT_EQ(SecondsSinceLastOnline(), 0) << "the offline earnings have started";
    EXPECT_EQ(spawner.currentCount, 2 * Settings().count);
}

TEST_F(RingsTest, AnUnreadableLastOnlineAndABrokenIntervalFallBack) {
    Preferences::SetString(keys::LAST_ONLINE, "yesterday, about teatime");
    Preferences::SetInt(keys::COUNT, 30);
    Preferences::SetFloat(keys::SPAWN_VALUE, 0);
    AddLevelLoop(2);
    const SpawnManager& spawner = AddSpawner();
    // Without a readable moment no time away is credited, so the saved 30 stand as they are. The
    // zero interval is replaced by the balance's minimum.
    EXPECT_EQ(spawner.currentCount, 30);
    EXPECT_FLOAT_EQ(spawner.cooldown, BalanceManager::Current().SpawnMinValue);
}

} // namespace
