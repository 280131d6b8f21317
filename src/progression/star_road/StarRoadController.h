#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the object that holds a home's star road, for whoever looks for it; it does nothing itself.
class StarRoadController : public engine::Component {};

} // namespace game
