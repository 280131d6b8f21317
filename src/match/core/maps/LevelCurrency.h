#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// On the container of a map's pickups, of which there are more than one match should offer.
class LevelPickupsController : public engine::Component {
public:
    /// Lists the container's children.
    void Refresh();

protected:
    /// Leaves that share of the pickups, chosen by chance; without one, not even the container.
    void Offer(std::optional<float> share);

private:
    std::vector<engine::Ref<engine::SceneObject>> _pickups;
};

class LevelCoinsController final : public LevelPickupsController {
    void OnCreate() override;
};

class LevelGemsController final : public LevelPickupsController {
    void OnCreate() override;
};

// These go on a pickup's look, not on its body, which would never come to rest.

/// Spins a coin.
class PickableCurrencyAnimation : public engine::Component {
    void OnStart() override;
};

class InGameGemAnimation : public engine::Component {
public:
    /// How far it sinks from where it starts.
    static constexpr float BOB = 0.3f;

private:
    void OnStart() override;
};

} // namespace game
