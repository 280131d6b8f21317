#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The home's way to the game SDK's privacy and cross-promotion services, reached as
/// KavrinServiceLocator::Ads. Videos, interstitials and banners go through SDKManager instead.
class AdManager : public engine::Component {
public:
    /// Answers at once.
    void RequestGdprApplicability(const std::function<void(bool)>& callback);
    /// The promotion square makes way while the settings are open.
    void ShowGDPRSettings();
    void ShowGDPRBanner();

    void ShowCrossPromo();
    /// After `delay` seconds of game time, unless it is hidden meanwhile.
    void ShowCrossPromo(float delay);
    void HideCrossPromo();
    /// This edition asks for no ratings.
    void ShowRater() {}

private:
    void OnCreate() override;

    bool _showCrossPromo = false;
};

} // namespace game
