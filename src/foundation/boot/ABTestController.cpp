/*
 * Matches the cohort name forced in Preferences against the groups of all known tests. AbTest
 * builds the list anew on a copy at each call, so the settings given at construction stay
 * unchanged.
 */
#include "foundation/boot/ABTestController.h"

#include "engine/storage/Preferences.h"
#include "host/sdk/DalvunaManager.h"

namespace game {

std::string ABTestController::Cohort() {
    return engine::Preferences::GetString(DalvunaManager::FORCED_COHORT_KEY);
}

ABTestSettings ABTestController::AbTest() const {
    ABTestSettings settings = _abTest;
    ABTest configured{"Configuration", {}};
    for (const game::Cohort& cohort : DalvunaManager::Cohorts()) {
        configured.tests.push_back({cohort.name, cohort.uuid});
    }
    if (!configured.tests.empty()) {
        // Added only beside configured cohorts. Its UUID is empty, so when GetUID stops at this
        // group it returns the same as for no match.
        configured.tests.push_back({std::string(DalvunaManager::CONTROL_COHORT), {}});
        settings.tests.push_back(std::move(configured));
    }
    return settings;
}

std::string ABTestController::GetUID() const {
    const std::string cohort = Cohort();
    const ABTestSettings settings = AbTest();
    for (const ABTest& test : settings.tests) {
        if (const auto group = std::ranges::find(test.tests, cohort, &TestGroup::TestName);
            group != test.tests.end()) {
            return group->UUID;
        }
    }
    return {};
}

} // namespace game
