#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the part of the developer tools' page that testers use during play; it does nothing by itself.
class TestingMenu : public engine::Component {};

} // namespace game
