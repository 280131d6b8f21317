/*
 * Turns a count of candy canes into bar progress and the milestone being worked on. Each milestone
 * takes an equal part of the bar, however many canes it needs, and both progress methods rest on
 * the same walk over the segments.
 */
#include "liveops/seasonal_event/SeasonalEventModel.h"

#include <algorithm>

namespace game {

namespace {

/// How far `total` candy canes fill the milestones' segments, walked in order: the segments wholly filled,
/// and the share of the one that stops the walk (none when every one is full).
struct Walk {
    int full = 0;
    std::optional<float> partial;
};

Walk WalkSegments(const MilestoneList& milestones, int total) {
    Walk walk;
    int previous = 0;
    float left = static_cast<float>(total);
    for (const std::shared_ptr<MilestoneModel>& milestone : milestones) {
        const float size = static_cast<float>(milestone->requirement - previous);
        // Requirements must rise strictly, or a size of 0 would be the divisor here. With
        // requirements 10 and 30, a total of 20 fills the first and half of the second.
        const float share = left / size;
        if (share < 1) {
            walk.partial = std::max(share, 0.0f);
            return walk;
        }
        ++walk.full;
        left -= size;
        previous = milestone->requirement;
    }
    return walk;
}

} // namespace

float SeasonalEventModel::CalculateProgress(int totalCollectibles) const {
    const Walk walk = WalkSegments(milestones, totalCollectibles);
    // Also taken for an empty list, which keeps the division below from meeting 0. Requirements 10
    // and 30 with 20 canes give (1 + 0.5) / 2 = 0.75.
    if (!walk.partial) {
        return 1;
    }
    return (static_cast<float>(walk.full) + *walk.partial) / static_cast<float>(milestones.size());
}

float SeasonalEventModel::CalculateCurrentMilestoneProgress() const {
    return WalkSegments(milestones, currentCollectibles).partial.value_or(1.0f);
}

std::shared_ptr<MilestoneModel> SeasonalEventModel::GetCurrentMilestone() const {
    // A requirement met exactly counts as passed, as in the walk; null once all are met.
    const auto found = std::ranges::find_if(
        milestones, [this](const auto& milestone) { return milestone->requirement > currentCollectibles; });
    return found == milestones.end() ? nullptr : *found;
}

std::optional<int> SeasonalEventModel::IndexOf(const MilestoneModel& milestone) const {
    // Compares addresses, so an equal copy is not found.
    const auto found =
        std::ranges::find_if(milestones, [&](const auto& each) { return each.get() == &milestone; });
    return found == milestones.end() ? std::nullopt
                                     : std::optional(static_cast<int>(found - milestones.begin()));
}

} // namespace game
