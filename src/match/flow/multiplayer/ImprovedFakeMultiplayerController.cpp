/*
 * Finds the player's country once the SDK has started, and announces its flag through
 * ShowPlayerFlag. A saved code is used straight away; without one the provider is asked, and a
 * real answer is saved for later runs. SetPlayerCountryByCode is the one place that changes the
 * flag, so the stored sprite and the signal stay in step.
 */
#include "match/flow/multiplayer/ImprovedFakeMultiplayerController.h"

#include "engine/scene/Persistent.h"
#include "engine/storage/Preferences.h"
#include "foundation/config/Configs.h"
#include "foundation/country/CountryCodeProvider.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/services/ServiceLocator.h"
#include "host/sdk/Toruvan.h"

namespace game {

using namespace engine;

bool ImprovedFakeMultiplayerController::IsEnabled() {
    // Both must hold, and a game count equal to the configured one is already enough.
    return FeatureManager::Config().ImprovedSenseOfMultiplayer &&
           ServiceLocator::GetGameCount() >= Configs().improvedSenseOfMultiplayerConfig.firstTimeAppearance;
}

void ImprovedFakeMultiplayerController::OnCreate() {
    KeepAsOnly(*this, Instance());
}

void ImprovedFakeMultiplayerController::OnStart() {
    Toruvan::SubscribeOnInitFinishedEvent(this, [this] { FindPlayerCountry(); });
}

void ImprovedFakeMultiplayerController::FindPlayerCountry() {
    // Dropped first, so that another init event does not start the search again.
    Toruvan::UnSubscribeOnInitFinishedEvent(this);
    // Gives PlayerFlag a value while the provider is still working, and leaves one standing if it
    // only comes back with a fallback.
    SetPlayerCountryByCode(CountryCodeProvider::DEFAULT_CODE);
    if (Preferences::HasKey(PlayerCountryCodeKey)) {
        SetPlayerCountryByCode(Preferences::GetString(PlayerCountryCodeKey));
        return;
    }
    CountryCodeProvider::Get(this, [this](const std::string& code, bool isFallback) {
        // Saved, a fallback would stand for good; this way the next run asks again.
        if (!isFallback) {
            Preferences::SetString(PlayerCountryCodeKey, code);
            SetPlayerCountryByCode(code);
        }
    });
}

void ImprovedFakeMultiplayerController::SetPlayerCountryByCode(std::string_view code) {
    _playerCountryFlag = _countryFlags.GetCountryFlag(code);
    ShowPlayerFlag.Fire(_playerCountryFlag);
}

} // namespace game
