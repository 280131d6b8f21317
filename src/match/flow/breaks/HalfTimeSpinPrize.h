#pragma once

#include "engine/ui/Widget.h"
#include "ui_toolkit/theme/Palette.h"

#include <string>

namespace game {

/// One slot of the reel. Its prize is "coins_15", "gems_3" or "sticker_1" with any amount, "key" or "vip".
class HalfTimeSpinPrize final : public ui::Placeable<HalfTimeSpinPrize> {
public:
    static constexpr engine::Vec2 SIZE{116, 132};

    /// Not if it is misspelt, or its feature is absent or can take no more.
    static bool CanBeWon(const std::string& prize);

    void Init(const std::string& prize);
    /// Smeared by speed.
    void Shifted();
    void Normal();
    /// Celebrates, and pays a moment later.
    void Redeem();

private:
    void Build() override;
    void Pay() const;

    std::string _prize;
    engine::Ref<engine::SceneObject> _main;
    engine::Ref<engine::SceneObject> _smear;
};

} // namespace game
