#pragma once

#include "engine/scene/Component.h"

namespace game {

class Hole;

/// Base of whatever moves a hole. It goes on the hole's own object, after the Hole.
class HoleController : public engine::Component {
public:
    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }
    /// Also starts the power-up that was chosen for the match.
    void StartMoving();

protected:
    /// Finds the hole: an override calls this first.
    void OnCreate() override;

    bool _canMove = false;
    engine::Ref<Hole> _hole;
};

} // namespace game
