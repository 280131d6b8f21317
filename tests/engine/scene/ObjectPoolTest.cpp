/*
 * Takes objects from a pool that has four copies ready and checks their order, when they are
 * enabled, and how the pool grows or shrinks. Spark counts its OnEnable calls, so a count of 1
 * shows that a copy stayed inactive until it was handed out.
 */
#include "engine/scene/ObjectPool.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Spark : Component {
    int timesEnabled = 0;
    void OnEnable() override { ++timesEnabled; }
};

SceneObject& MakeSpark(SceneObject& parent) {
    return parent.AddChild<Spark>("Spark").Object();
}

using ObjectPoolTest = EngineTest;

TEST_F(ObjectPoolTest, HandsOutDormantCopiesInOrderThenGrows) {
    auto& pool = World::Create("Pool").Add<ObjectPool>(MakeSpark, 4, 3);
    for (int slot = 0; slot < 4; ++slot) {
        const Spark& spark = pool.GetNext<Spark>();
        EXPECT_EQ(spark.Object().Name(), "Pool Object " + std::to_string(slot));
        EXPECT_EQ(spark.timesEnabled, 1);
    }
    EXPECT_GE(pool.GetNext().SiblingIndex(), 4);
    // Four copies at first and one growth step of three: 4 + 3 = 7.
    EXPECT_EQ(pool.Object().ChildCount(), 7);
}

TEST_F(ObjectPoolTest, ReusesReturnedCopiesAndPassesOverDestroyedOnes) {
    auto& pool = World::Create("Pool").Add<ObjectPool>(MakeSpark, 4, 4);
    pool.GetNext().Destroy();
    RunFrames();
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(pool.GetNext().IsActive());
        pool.ResetAll();
    }
    // One of the four is destroyed, and twenty rounds of taking and returning add none.
    EXPECT_EQ(pool.Object().ChildCount(), 3);
}

} // namespace
