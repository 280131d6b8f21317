#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/SingletonMB.h"
#include "foundation/country/CountryFlagsModel.h"
#include "match/flow/multiplayer/NicknameGenerator.h"

namespace game {

/// Dresses the bots up as players from around the world: holds the switch, the flags and the nicknames.
class ImprovedFakeMultiplayerController final
    : public engine::SingletonMB<ImprovedFakeMultiplayerController> {
public:
    static constexpr std::string_view PlayerCountryCodeKey = "PlayerCountryCode";

    engine::Signal<const engine::Sprite&> ShowPlayerFlag;

    static bool IsEnabled();

    /// Empty until the SDK has started.
    const engine::Sprite& PlayerFlag() const { return _playerCountryFlag; }
    const PseudoPool& Nicknames() const { return _nicknames; }
    void SetPlayerCountryByCode(std::string_view code);
    engine::Sprite GetRandomFlag() const { return _countryFlags.GetRandomCountryFlag(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void FindPlayerCountry();

    CountryFlagsModel _countryFlags = CountryFlagsModel::Load();
    NicknameGenerator _nicknames;
    engine::Sprite _playerCountryFlag;
};

} // namespace game
