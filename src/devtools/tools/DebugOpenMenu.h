#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the debug screen's page of developer tools; it does nothing by itself.
class DebugOpenMenu : public engine::Component {};

} // namespace game
