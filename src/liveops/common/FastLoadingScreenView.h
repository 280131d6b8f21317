#pragma once

#include "engine/scene/Component.h"

namespace game {

/// On a match loading screen of the home: fills it for the map and mode about to be played, and shows it.
class FastLoadingScreenView final : public engine::Component {
public:
    /// With a tip, the current map's picture and the current mode's title and description.
    void Show();
    void Hide();
};

} // namespace game
