#pragma once

#include "engine/scene/Component.h"
#include "liveops/special_mode/SpecialModeWindow.h"

#include <functional>

namespace game {

/// Starts a match that a video has paid for, in a special mode, behind the home's fast loading screen. Should
/// the home refuse the start (the offline gate), the mode there was comes back, so that the next ordinary
/// match is one, and `refused` runs; `owner` keeps watch, and the watch ends with it.
void StartSpecialMatch(engine::Component& owner, const SpecialMode& mode, std::function<void()> start,
                       std::function<void()> refused = nullptr);

/// True once no match is on its way from the home.
bool IsStartRefused();

} // namespace game
