/*
 * Checks the list helpers at their edges, the fairness of the shuffle and the queue that forgets
 * its oldest entries.
 */
#include "engine/core/Collections.h"

#include "engine/core/FixedSizedQueue.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

TEST(CollectionsTest, IndicesOutsideTheListAreClampedOrLooped) {
    const std::vector list{10, 20, 30};
    EXPECT_EQ(GetClamped(list, -1), 10);
    EXPECT_EQ(GetClamped(list, 9), 30);
    // 30 sits at index 2, the size of the remainder -5 % 3 = -2. Counting back from the end would
    // give 20.
    EXPECT_EQ(GetLooped(list, -5), 30);
    EXPECT_EQ(GetLooped(list, 7), 20);
    EXPECT_EQ(GetLooped(std::vector<int>(), 1), 0);
    EXPECT_EQ(IndexOf(list, [](int n) { return n > 30; }), -1);
}

TEST(CollectionsTest, EveryOrderOfAShuffleIsEquallyLikely) {
    Generator random(7);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        ++seen[GetRandoms(std::vector{1, 2, 3}, random)];
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // 6000 shuffles over 6 orders give about 1000 each; 90 is roughly three standard
        // deviations, and the fixed seed keeps the result repeatable.
        EXPECT_NEAR(count, 1000, 90);
    }
}

TEST(CollectionsTest, AFixedSizedQueueDropsItsOldest) {
    FixedSizedQueue<int> queue;
    queue.Enqueue(1);
    // A new queue has a limit of 0 and keeps nothing.
    EXPECT_TRUE(queue.GetReadOnlyCollection().empty());
    queue.SetLimit(2);
    for (const int n : {2, 3, 4}) {
        queue.Enqueue(n);
    }
    EXPECT_EQ(queue.GetReadOnlyCollection(), (std::vector{3, 4}));
}
