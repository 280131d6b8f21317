#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace game {

/// Keeps the home's hole fed: things of the next map pop up over it and tumble in, and `mouth` gulps.
class SnackDropper : public engine::Component {
public:
    explicit SnackDropper(engine::SceneObject& mouth) : _mouth(mouth) {}

private:
    void OnEnable() override { StartRoutine(Feed()); }

    engine::Routine Feed();
    engine::SceneObject& MakeSnack(const std::string& modelName);
    void Drop(engine::SceneObject& snack);

    engine::Ref<engine::SceneObject> _mouth;
    /// Its own, so that the time spent on the home never changes a match.
    engine::Generator _chance{1};
    std::size_t _served = 0;
};

} // namespace game
