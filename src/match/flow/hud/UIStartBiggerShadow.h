#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Shows the image on its object only while the first map is the one on offer.
class UIStartBiggerShadow final : public engine::Component {
    void OnStart() override;
};

} // namespace game
