#pragma once

#include "engine/ui/Widget.h"

namespace game {

/// Lifts the bottom edge of its rectangle clear of the banner ad while that shows.
class BannerContentFitter : public engine::ui::Widget {
public:
    /// The lift suits a canvas 1920 units tall or, with `smallResFix`, one of 600.
    explicit BannerContentFitter(bool smallResFix = false) : _smallResFix(smallResFix) {}

    void SetOffset(bool bannerShown);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _smallResFix;
};

} // namespace game
