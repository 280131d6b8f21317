#pragma once

#include "match/core/ports/MatchFlowPort.h"
#include "match/core/ports/SkinNotificationPort.h"

namespace game {

/// Passes what holes and bots have to show on to the screens of the running match, if there is one.
class MatchScreens final : public MatchFlowPort {
    void ShowDeathPanel() override;
    void HideDeathPanel() override;
    void AddDangerIndicator(Hole& hunter) override;
    void RemoveDangerIndicator(Hole& hunter) override;
    void ShowAnimalNotification(const std::string& animalName, float progress) override;
    bool IsImprovedMultiplayerEnabled() const override;
    bool ShowsKillsOnHoles() const override;
};

class SkinBanners final : public SkinNotificationPort {
    void ShowUnlock(const SkinParameters& skin) override;
    void ShowBuy(const SkinParameters& skin) override;
};

} // namespace game
