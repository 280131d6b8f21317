#pragma once

#include "engine/core/Port.h"
#include "engine/render/paint/Sprite.h"

namespace game {

/// The second home's rank button beside the footer, which wears the selected character's icon. Without it
/// nothing shows the icon there.
class HolesButtonPort : public engine::Port<HolesButtonPort> {
public:
    virtual void SetIcon(engine::Sprite /*icon*/) {}
};

} // namespace game
