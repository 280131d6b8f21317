#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Tells the publisher's statistics that the home has appeared.
class HomeEvent : public engine::Component {
    void OnCreate() override;
};

/// The same for the loading screen.
class LoadingEvent : public engine::Component {
    void OnCreate() override;
};

} // namespace game
