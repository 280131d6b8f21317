#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

/// A toggle that a scene carries: applied for everyone once validated, and until then for one cohort.
class AbstractFeature : public engine::Component {
public:
    enum class State { Testing, Validated };

    explicit AbstractFeature(State initialState = State::Testing, std::string group = {})
        : state(initialState), ABGroup(std::move(group)) {}

    State state;
    std::string ABGroup;

    /// Applies it if the player is in its cohort.
    void ApplyTesting();
    void ForceApplyTesting() { OnApplyTesting(); }

private:
    virtual void OnApplyTesting() = 0;
};

/// Switches the home's start-bigger button on.
class StartBigRVFeature : public AbstractFeature {
public:
    using AbstractFeature::AbstractFeature;

private:
    void OnApplyTesting() override;
};

/// At its start, applies the toggles on its object and the active ones below it, the validated ones first.
class ABFeatureManager : public engine::Component {
public:
    /// The one created last.
    static inline engine::Ref<ABFeatureManager> instance;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    /// Before the screens that read what the toggles set.
    int StartOrder() const override { return -90; }
};

} // namespace game
