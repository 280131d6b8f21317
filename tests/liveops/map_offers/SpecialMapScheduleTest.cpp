/*
 * Checks the integer rules behind the special map: on which game it is offered, which maps take
 * part in what order, and which comes next. They are pure functions of their arguments, so plain
 * tables of cases without a world are enough, extremes of int included.
 */
#include "liveops/map_offers/SpecialMapSchedule.h"

#include "foundation/config/LiveOpsConfigs.h"
#include "foundation/features/OptimizationHelper.h"

#include <gtest/gtest.h>

#include <climits>

namespace game {
namespace {

using Maps = std::vector<std::string>;

TEST(SpecialMapSchedule, OffersOnTheFirstGameAndEveryIntervalAfter) {
    struct Case {
        int first;
        int interval;
        std::vector<int> offered;
        std::vector<int> not_offered;
    };
    // With first 7 and interval 6 the offers fall on 7, 13, 19. An interval of 0 leaves only the
    // first game, and -3 counts as 3. From INT_MIN to INT_MAX the difference does not fit in an
    // int, so it needs a wider type.
    const Case cases[] = {
        {7, 6, {7, 13, 19, 25}, {0, 6, 8, 12, 14}},
        {8, 6, {8, 14, 20, 26}, {7, 9, 13}},
        {6, 5, {6, 11, 16, 21}, {5, 7, 10}},
        {8, 0, {8}, {14, 16, 9}},
        {8, -3, {8, 11, 14}, {5, 9}},
        {INT_MIN, 1, {0, INT_MAX}, {}},
        {INT_MAX, 5, {INT_MAX}, {INT_MIN, 0}},
    };
    for (const Case& c : cases) {
        for (const int games : c.offered) {
            EXPECT_TRUE(OptimizationHelper::IsOfferGame(games, c.first, c.interval))
                << games << " " << c.first << " " << c.interval;
        }
        for (const int games : c.not_offered) {
            EXPECT_FALSE(OptimizationHelper::IsOfferGame(games, c.first, c.interval))
                << games << " " << c.first << " " << c.interval;
        }
    }
}

TEST(SpecialMapSchedule, TheRotationFillsTheFourSlotsAndIgnoresOtherIndices) {
    struct Case {
        int mars, winter, office, farm;
        Maps rotation;
    };
    // An index is a slot from 0 to 3; others leave the map out, and empty slots are closed up. In
    // {2, 2, -1, 0} Winter replaces Mars in slot 2 and Farm has slot 0.
    const Case cases[] = {
        {0, 1, 2, -1, {"Mars", "Winter", "Office"}},
        {0, -1, -1, 1, {"Mars", "Farm"}},
        {3, 0, 1, 2, {"Winter", "Office", "Farm", "Mars"}},
        // In the order Mars, Farm, Office, Winter, the later one keeps a shared slot.
        {1, -1, 1, 1, {"Office"}},
        {2, 2, -1, 0, {"Farm", "Winter"}},
        {-1, -1, -1, -1, {}},
        {4, 7, -2, INT_MIN, {}},
        {0, 9, 3, INT_MAX, {"Mars", "Office"}},
    };
    for (const Case& c : cases) {
        const RVForSpecialMapConfig config{
            .MarsIndex = c.mars, .WinterIndex = c.winter, .OfficeIndex = c.office, .FarmIndex = c.farm};
        EXPECT_EQ(SpecialMapRotation(config), c.rotation) << c.mars << c.winter << c.office << c.farm;
    }
}

TEST(SpecialMapSchedule, PositionsCycleFromAnyStoredNumberAndAnEmptyListHasNone) {
    // The next position is the stored one plus 1, wrapped into the list even when negative: -2
    // gives -1, which is 2 of 3. INT_MAX plus 1 must not overflow.
    const std::tuple<int, int, int> cases[] = {
        {-1, 3, 0}, {0, 3, 1},       {1, 3, 2},       {2, 3, 0}, {5, 3, 0},  {-7, 3, 0},
        {-2, 3, 2}, {INT_MAX, 3, 2}, {INT_MIN, 3, 2}, {0, 1, 0}, {4, 0, -1}, {-1, -2, -1},
    };
    for (const auto& [stored, size, next] : cases) {
        EXPECT_EQ(NextRotationPosition(stored, size), next) << stored << " of " << size;
    }
    // Wraps without stepping on, so -1 of 9 is the last position, 8.
    EXPECT_EQ(WrappedPosition(-1, 9), 8);
    EXPECT_EQ(WrappedPosition(18, 9), 0);
    EXPECT_EQ(WrappedPosition(3, 0), -1);
}

} // namespace
} // namespace game
