#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/SingletonMB.h"

namespace game {

/// Keeps the banner ad in step with the game state. It survives scene loads.
class BannerController : public engine::SingletonMB<BannerController> {
public:
    /// Of the screen's height, kept clear at its bottom for the banner while it shows.
    static constexpr float ROOM_SHARE = 170.0f / 1920;

    /// The banner's room in pixels: 0 while it is hidden.
    static int RoomInPixels();

    /// Raised at every show and hide, also when nothing changes.
    engine::Signal<bool> OnBannerShown;

    bool IsBannerActive() const { return _isBannerActive; }
    /// Most states leave the banner as it is: one shown while loading stays through the match.
    void Check();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetShown(bool shown);

    bool _isBannerActive = false;
};

} // namespace game
