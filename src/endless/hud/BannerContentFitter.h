#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/SingletonMB.h"

namespace game::endless {

/// Keeps the hole above the banner: while one shows, the field's bottom wall moves up. Not the game's banner
/// fitter of the same name.
class BannerContentFitter final : public engine::SingletonMB<BannerContentFitter> {
public:
    /// The wall's place, in the world, with and without a banner.
    static constexpr engine::Vec3 WITH_BANNER{0, 0, -19};
    static constexpr engine::Vec3 WITHOUT_BANNER{0, 0, -23};

    /// The name it looks for when it starts without a wall.

    /// The field's bottom invisible wall.
    engine::Ref<engine::SceneObject> bottomWall;

    void SetOffset(bool b);

private:
    void OnStart() override;
};

} // namespace game::endless
