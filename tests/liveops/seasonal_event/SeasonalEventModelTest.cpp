/*
 * Checks the arithmetic behind the event's progress bar and the rules for accepting configured
 * milestone requirements. Ladder builds a model from the default configuration, and the tests ask
 * it for overall progress, progress within the current stretch and the next milestone. No scene or
 * save is involved.
 */
#include "liveops/seasonal_event/SeasonalEventModel.h"
#include "liveops/seasonal_event/SeasonalEventController.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// The default ladder: 10, 50, 200, 400, 800.
SeasonalEventModel Ladder(int current, int pending = 0) {
    SeasonalEventModel model{.pendingCollectibles = pending, .currentCollectibles = current};
    for (const int requirement : SeasonalEventChristmasConfig{}.milestoneCollectibleRequirements) {
        model.milestones.push_back(
            std::make_shared<MilestoneModel>(MilestoneModel{.requirement = requirement}));
    }
    return model;
}

// With five milestones each share is 0.2, whatever its number of canes. 30 has finished the first
// share and half of the stretch from 10 to 50, so the bar stands at 0.2 + 0.5 * 0.2 = 0.3. Totals
// below 0 or above 800 are held at the ends.
TEST(SeasonalEventModel, EachMilestoneOwnsAnEqualShareOfTheBar) {
    const struct {
        int total;
        float overall;
        float inSegment;
        int next;
    } cases[] = {
        {0, 0, 0, 10},
        {5, 0.1f, 0.5f, 10},
        {10, 0.2f, 0, 50},
        {30, 0.3f, 0.5f, 50},
        {200, 0.6f, 0, 400},
        {600, 0.9f, 0.5f, 800},
        {799, 0.2f * 4 + 0.2f * 399 / 400, 399.0f / 400, 800},
        {800, 1, 1, 0},
        {5000, 1, 1, 0},
        {-4, 0, 0, 10},
    };
    for (const auto& c : cases) {
        const SeasonalEventModel model = Ladder(c.total);
        EXPECT_FLOAT_EQ(model.CalculateProgress(c.total), c.overall) << c.total;
        EXPECT_FLOAT_EQ(model.TotalProgress(), c.overall) << c.total;
        EXPECT_FLOAT_EQ(model.MilestoneProgress(), c.inSegment) << c.total;
        const std::shared_ptr<MilestoneModel> current = model.CurrentMilestone();
        // At 800 and beyond there is no current milestone and the pointer is null, which the table
        // writes as 0.
        EXPECT_EQ(current ? current->requirement : 0, c.next) << c.total;
    }
}

TEST(SeasonalEventModel, TheNewTotalAddsThePendingCanes) {
    const SeasonalEventModel model = Ladder(30, 170);
    EXPECT_EQ(model.NewTotalCount(), 200);
    // 30 applied and 170 pending make 200, which completes three of the five shares.
    EXPECT_FLOAT_EQ(model.NewTotalProgress(), 0.6f);
    EXPECT_EQ(model.IndexOf(*model.milestones[3]), 3);
    EXPECT_EQ(model.IndexOf(MilestoneModel{}), std::nullopt);
    EXPECT_FLOAT_EQ(SeasonalEventModel{}.CalculateProgress(3), 1) << "no milestones: the bar is full";
}

// The first five requirements must start above zero and rise strictly. Anything after them is
// dropped unread, so the trailing 7 does no harm, while one bad value among the five replaces the
// whole list.
TEST(SeasonalEventModel, FewerThanFiveOrUnorderedRequirementsGiveTheDefaults) {
    const std::vector<int> defaults{10, 50, 200, 400, 800};
    const struct {
        std::vector<int> given;
        std::vector<int> used;
    } cases[] = {
        {{5, 20, 30, 40, 100}, {5, 20, 30, 40, 100}},
        {{5, 20, 30, 40, 100, 7}, {5, 20, 30, 40, 100}},
        {{10, 50, 200, 400}, defaults},
        {{}, defaults},
        {{10, 50, 40, 400, 800}, defaults},
        {{10, 50, 50, 400, 800}, defaults},
        {{0, 50, 200, 400, 800}, defaults},
    };
    for (const auto& c : cases) {
        SeasonalEventChristmasConfig config;
        config.milestoneCollectibleRequirements = c.given;
        EXPECT_EQ(SeasonalEventController::Requirements(config), c.used) << testing::PrintToString(c.given);
    }
}

} // namespace
} // namespace game
