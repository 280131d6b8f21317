/*
 * Holds the choice of power-up in static fields and turns it into effects on the player's hole.
 * Initialize draws an offer, ActivatePowerUp puts it in force, and Equip passes it to a hole,
 * while Grant puts a kind in force and starts it directly. The three caption methods read the same
 * offer and differ only in the column they take.
 */
#include "match/core/powerups/PowerUpManager.h"

#include "engine/core/Collections.h"
#include "engine/scene/Persistent.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/App.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/ports/PowerUpsPort.h"
#include "match/core/powerups/HolePowerUps.h"

namespace game {

using namespace engine;

namespace {

struct Captions {
    const char* home;
    const char* comeBack;
    const char* revenge;
};

/// In the order of PowerUpType.
constexpr std::array<Captions, 6> CAPTIONS{{{"开局变大!", "复活变大!", "变大!"},
                                            {"开局变大!", "复活变大!", "变大!"},
                                            {"开局变小!", "复活加缩放!", "获得光球!"},
                                            {"吸收物品!", "复活加磁铁!", "获得磁铁!"},
                                            {"提升速度!", "提升速度!", "提升速度!"},
                                            {"更多时间!", "更多时间!", "更多时间!"}}};

const Captions& OfferCaptions() {
    return GetClamped(CAPTIONS, static_cast<int>(*PowerUpManager::AvailablePoweUp));
}

} // namespace

void PowerUpManager::OnCreate() {
    KeepAsOnly(*this, Instance);
}

void PowerUpManager::Initialize() {
    CurrentPowerUp = PowerUpType::None;
    // Counts from 1, since 0 is None and would be no offer.
    AvailablePoweUp = static_cast<PowerUpType>(Random::Range(1, CountOf(CAPTIONS)));
}

void PowerUpManager::ActivatePowerUp() {
    bool& bigStart = App::Instance->enableBigStart;
    if (Configs().rebornMainScreenConfig.Version >= 2 && bigStart) {
        AvailablePoweUp = PowerUpType::Bigger;
    }
    if (FeatureManager::Config().PowerUps) {
        CurrentPowerUp = *AvailablePoweUp;
        // With nothing on offer, the big start is all that the player gets for the video.
        bigStart = bigStart && AvailablePoweUp == PowerUpType::None;
    }
}

std::string PowerUpManager::AvailableText() {
    return Tr(OfferCaptions().home);
}

std::string PowerUpManager::CurrentComeBackText() {
    return Tr(OfferCaptions().comeBack);
}

std::string PowerUpManager::CurrentRevengeText() {
    return Tr(OfferCaptions().revenge);
}

void PowerUpManager::Equip(Hole& player) {
    // A waiting Bigger is taken out as it is used, so it serves one hole only. Any other starter
    // stays where it is, and the power-up in force is passed instead.
    player.SetPowerUp(starter == PowerUpType::Bigger ? std::exchange(*starter, {}) : *CurrentPowerUp);
}

void PowerUpManager::Grant(PowerUpType type) {
    // Set before StartCurrent, because Initialize compares each kind with it. With no match or
    // hole to act on, it stays in force and nothing else happens.
    CurrentPowerUp = type;
    Hole* player = BaseGameManager::Instance ? BaseGameManager::Instance->CurrentHole() : nullptr;
    if (!player) {
        return;
    }
    if (type == PowerUpType::Bigger) {
        // From level 4, a stat of 3 gives level 7 with the gate open; with it closed the result is
        // level 5.
        player->SetLevel(player->Level() + (IsUpgradeGateOpen() ? PowerUpsPort::Get().CurrentStat(type) : 1));
    }
    player->references.powerUpSet->StartCurrent();
}

bool PowerUpManager::IsUpgradeGateOpen() {
    return Configs().rebornBoostersConfig.IsEnable() || OptimizationHelper::IsUpgradablePowerupsEnabled();
}

} // namespace game
