#pragma once

#include "engine/render/paint/Sprite.h"
#include "engine/scene/Component.h"

#include <functional>

namespace game {

/// On an image that stands for the upgrades: it shows `sprite` from the moment they have come. `apply` puts
/// it on a picture that is not the image on this object.
class UpgradablePowerupIconSwap final : public engine::Component {
public:
    using Apply = std::function<void(engine::Sprite)>;

    explicit UpgradablePowerupIconSwap(engine::Sprite sprite, Apply apply = {})
        : _sprite(std::move(sprite)), _apply(std::move(apply)) {}

private:
    void OnStart() override;

    engine::Sprite _sprite;
    Apply _apply;
};

} // namespace game
