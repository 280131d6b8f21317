#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class Hole;

/// Reports a kill to the match for as long as a smaller hole lies wholly inside its own.
class HoleCore : public engine::Component {
private:
    void Build() override;
    void TestKill(engine::Collider& other);

    engine::Ref<Hole> _hole;
};

} // namespace game
