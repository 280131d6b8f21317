#pragma once

#include "engine/scene/SingletonMB.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {
class ScrollView;
}

namespace game::endless {

enum class UpgradeType { Size = 0, Speed = 1, Value = 2, Spawn = 3, Magnet = 4, Offline = 5, Luck = 6 };

inline constexpr int UPGRADE_COUNT = 7;
inline constexpr std::array<UpgradeType, UPGRADE_COUNT> UPGRADE_TYPES{
    UpgradeType::Size,   UpgradeType::Speed,   UpgradeType::Value, UpgradeType::Spawn,
    UpgradeType::Magnet, UpgradeType::Offline, UpgradeType::Luck};

/// "Size", "Speed", ...: the name of the upgrade's button.
std::string_view NameOf(UpgradeType type);

class UpgradeButtons;

/// What an upgrade's button shows.
struct UpgradeLabels {
    std::string title;
    /// What the next level has reached: "110%", "x1.1", "57/分".
    std::string effect;
    std::string price;
    /// The price's place shows "最大等级" with no button.
    bool maxLevel = false;
};

/// How a button stands when a free offer is chosen.
struct OfferState {
    bool disabled = false;
    bool lastOffer = false;
    bool reachLimit = false;
    std::int64_t price = 0;
};

/// Levels, prices and labels of the seven upgrades bought with stars, and their effects. At most one upgrade
/// that is out of reach is offered for a video at a time.
class UpgradeManager final : public engine::SingletonMB<UpgradeManager> {
public:
    /// No free offer below this endless level.
    static constexpr std::int32_t OFFER_LEVEL = 4;
    /// Seconds of game time between a purchase and the search for a free offer.
    static constexpr float OFFER_DELAY = 2;
    static constexpr const char* CURRENCY = "Stars";

    /// The row slides from its right end to its left when the scene opens.
    bool animateOnStart = true;

    std::int32_t SizeLevel = 1;
    std::int32_t SpeedLevel = 1;
    /// Multiplies the stars of every eaten object.
    std::int32_t ValueLevel = 1;
    std::int32_t SpawnLevel = 1;
    /// Scales the permanent magnet's pull; 0 means not bought.
    std::int32_t MagnetLevel = 0;
    /// Stars per minute away.
    std::int32_t OfflineLevel = 1;
    std::int32_t LuckLevel = 1;

    std::int64_t SizeCurrentPrice = 0;
    std::int64_t SpeedCurrentPrice = 0;
    std::int64_t ValueCurrentPrice = 0;
    std::int64_t SpawnCurrentPrice = 0;
    std::int64_t MagnetCurrentPrice = 0;
    std::int64_t OfflineCurrentPrice = 0;
    std::int64_t LuckCurrentPrice = 0;

    /// A free offer stands on one of the buttons.
    bool hasOffer = false;
    engine::Ref<engine::ui::ScrollView> scroll;

    // Each buys one level: from the stars, or for nothing after a watched video. The button checks that the
    // stars suffice.
    void UpgradeSize(bool rv);
    void UpgradeSpeed(bool rv);
    void UpgradeValue(bool rv);
    void UpgradeSpawn(bool rv);
    void UpgradeMagnet(bool rv);
    void UpgradeOffline(bool rv);
    void UpgradeLuck(bool rv);
    void Buy(UpgradeType type, bool rv);

    /// After every purchase: every button refreshes, the balance is saved, and an offer is looked for soon.
    void Upgrade();
    /// Offers the cheapest upgrade out of reach for a video, from endless level 4.
    void RvOffer();
    void RvOffer(bool /*unused*/) { RvOffer(); }
    /// On every level-up.
    void NextLevel();

    void UpdateSizeText();
    void UpdateSpeedText();
    void UpdateValueText();
    void UpdateSpawnText();
    void UpdateMangetText();
    void UpdateOfflineText();
    void UpdateLuckText();

    std::int32_t LevelOf(UpgradeType type) const;
    std::int64_t PriceOf(UpgradeType type) const;
    const UpgradeLabels& LabelsOf(UpgradeType type) const { return _labels[Index(type)]; }
    /// Seconds between two spawns, and the chance of a coin or a gem, as they stand now.
    float SpawnInterval() const;
    float LuckChance() const;

    void Register(UpgradeButtons& button);
    UpgradeButtons* Button(UpgradeType type) const;

    /// The candidate with the lowest price, in the table's order on a tie, of those that may be offered.
    static std::optional<UpgradeType> ChooseOffer(const std::array<OfferState, UPGRADE_COUNT>& states,
                                                  float holeScale, std::int32_t magnetLevel,
                                                  float maxSizeForFree);
    /// The magnet's price after a purchase that reached `newLevel`.
    static std::int64_t NextMagnetPrice(std::int64_t price, std::int32_t newLevel);

private:
    static int Index(UpgradeType type) { return static_cast<int>(type); }

    void OnCreate() override;
    void OnStart() override;
    int StartOrder() const override { return -1; }

    void Load();
    void StartAfresh(UpgradeType type);
    void RefreshAllTexts();
    void ShowMagnetAtStart();
    void ShowMaxLevels();
    void SetTitle(UpgradeType type, std::string title);
    void SetLabels(UpgradeType type, std::string effect, bool maxLevel = false);
    void ShowLabels(UpgradeType type);
    void ShowMaxLevel(UpgradeType type);

    void Pay(UpgradeType type, bool rv);
    void GrowPrice(UpgradeType type);
    void Finish(UpgradeType type);
    void Save(UpgradeType type);
    void PlayFx(UpgradeType type);
    void RaiseZoomedOut();
    std::array<OfferState, UPGRADE_COUNT> OfferStates() const;

    std::int32_t& LevelRef(UpgradeType type);
    std::int64_t& PriceRef(UpgradeType type);

    std::array<UpgradeLabels, UPGRADE_COUNT> _labels;
    std::array<engine::Ref<UpgradeButtons>, UPGRADE_COUNT> _buttons;
    /// What the spawner's interval and luck are when there is no spawner in the scene.
    float _spawnInterval = 1;
    float _luckChance = 0;
};

} // namespace game::endless
