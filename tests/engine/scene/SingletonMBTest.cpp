/*
 * Creates two components of one singleton type and follows which of them is the instance. The
 * first keeps that place even while inactive, and after its destruction the second gets it by
 * being switched off and on.
 */
#include "engine/scene/SingletonMB.h"

#include "engine/core/Log.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Keeper : SingletonMB<Keeper> {};

using SingletonMBTest = EngineTest;

TEST_F(SingletonMBTest, KeepsTheFirstUntilItIsDestroyed) {
    std::vector<std::string> lines;
    Log::Written.Connect(this, [&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Keeper& first = World::Create("first").Add<Keeper>();
    Keeper& second = World::Create("second").Add<Keeper>();
    EXPECT_EQ(Keeper::Instance(), &first);
    Keeper::SetActive(false);
    EXPECT_EQ(Keeper::Instance(), &first);
    // The duplicate costs one log line, and switching the instance off adds none.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with("::Keeper"));

    first.Object().Destroy();
    RunFrames();
    second.Object().SetActive(false);
    EXPECT_EQ(Keeper::Instance(), nullptr);
    second.Object().SetActive(true);
    EXPECT_EQ(Keeper::Instance(), &second);
}

} // namespace
