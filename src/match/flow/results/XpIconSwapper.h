#pragma once

#include "engine/scene/Component.h"

namespace game {

/// On an image that shows XP: while the star road is live, the match pays crowns instead, so it shows a
/// crown.
class XpIconSwapper final : public engine::Component {
private:
    void OnEnable() override;
};

} // namespace game
