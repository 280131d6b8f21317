#pragma once

#include "engine/scene/SingletonMB.h"

namespace game {

struct TestGroup {
    std::string TestName;
    std::string UUID;
};

struct ABTest {
    std::string Title;
    std::vector<TestGroup> tests;
};

struct ABTestSettings {
    std::vector<ABTest> tests;
};

/// Tells the developer tools which A/B tests there are and which cohort is forced. It survives scene loads.
class ABTestController : public engine::SingletonMB<ABTestController> {
public:
    explicit ABTestController(ABTestSettings abTest = {}) : _abTest(std::move(abTest)) {}

    /// The name of the cohort forced on this device, or empty.
    static std::string Cohort();

    /// The tests it was given, and then one for the cohorts of the configuration, if that has any.
    ABTestSettings AbTest() const;
    /// Of the first group named like the forced cohort, or empty.
    std::string GetUID() const;

private:
    void OnCreate() override { Object().KeepAcrossScenes(); }

    ABTestSettings _abTest;
};

} // namespace game
