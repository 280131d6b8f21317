#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Shows the chest room's panel of keys while the plain home is in front and one or two keys are held (three
/// open the room itself on the way home), and hides it on every other state and as the home goes.
class ChestroomHomeChecker final : public engine::Component {
public:
    void CheckAndShow();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace game
