#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Sends a scene that was opened before the boot scene back there. Give it an object of its own: that goes
/// when all is well.
class PreloadCheck : public engine::Component {
private:
    void OnCreate() override;
};

} // namespace game
