#include "endless/upgrades/UpgradeManager.h"

#include "endless/core/Balance.h"
#include "endless/core/EndlessPrefs.h"
#include "endless/core/GameManager.h"
#include "endless/core/Utility.h"
#include "endless/field/EndlessHole.h"
#include "endless/field/SpawnManager.h"
#include "endless/hud/UIManager.h"
#include "endless/upgrades/UpgradeButtons.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetTweens.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform_bridge/SDKManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::endless {

using namespace engine;

namespace {

/// The four slots of the power-up statistics, in the order the call takes them.
enum StatisticsSlot { MAGNET_SLOT, SHHRINK_SLOT, SPEED_SLOT, GET_BIGGER_SLOT };

/// What sets one upgrade apart from another, as data.
struct UpgradeRecord {
    std::string_view name;
    std::string_view title;
    std::string_view analyticsItem;
    std::string_view levelKey;
    std::string_view priceKey;
    std::int32_t BalanceSettings::*startLevel;
    /// The price before the first purchase; the unlock price for the magnet.
    std::int32_t BalanceSettings::*startPrice;
    /// None for the magnet, whose price follows its own rule.
    float BalanceSettings::*priceFactor;
};

constexpr std::array<UpgradeRecord, UPGRADE_COUNT> RECORDS{{
    {"Size", "TXT_ENDLESS_UPGRADE_SIZE", "endless_size", keys::SIZE_LVL, keys::SIZE_PRICE,
     &BalanceSettings::SizeStartLevel, &BalanceSettings::SizeStartPrice,
     &BalanceSettings::SizePriceMultiplier},
    {"Speed", "TXT_ENDLESS_UPGRADE_SPEED", "endless_speed", keys::SPEED_LVL, keys::SPEED_PRICE,
     &BalanceSettings::SpeedStartLevel, &BalanceSettings::SpeedStartPrice,
     &BalanceSettings::SpeedPriceMultiplier},
    {"Value", "TXT_ENDLESS_UPGRADE_VALUE", "endless_object_value", keys::VALUE_LVL, keys::VALUE_PRICE,
     &BalanceSettings::ValueStartLevel, &BalanceSettings::ValueStartPrice,
     &BalanceSettings::ValuePriceMultiplier},
    {"Spawn", "TXT_ENDLESS_UPGRADE_SPAWN", "endless_spawn_rate", keys::SPAWN_LVL, keys::SPAWN_PRICE,
     &BalanceSettings::SpawnStartLevel, &BalanceSettings::SpawnStartPrice,
     &BalanceSettings::SpawnPriceMultiplier},
    {"Magnet", "磁铁", "endless_magnet", keys::MAGNET_LVL, keys::MAGNET_PRICE,
     &BalanceSettings::MagnetStartLevel, &BalanceSettings::MagnetUnlockPrice, nullptr},
    {"Offline", "TXT_ENDLESS_UPGRADE_OFFLINE", "endless_offline_eatings", keys::OFFLINE_LVL,
     keys::OFFLINE_PRICE, &BalanceSettings::OfflineStartLevel, &BalanceSettings::OfflineStartPrice,
     &BalanceSettings::OfflinePriceMultiplier},
    {"Luck", "TXT_ENDLESS_UPGRADE_LUCK", "endless_luck", keys::LUCK_LVL, keys::LUCK_PRICE,
     &BalanceSettings::LuckStartLevel, &BalanceSettings::LuckStartPrice,
     &BalanceSettings::LuckPriceMultiplier},
}};

constexpr const char* STAR = "<sprite name=Star>";
constexpr const char* MAX_LEVEL = "最大等级";

const UpgradeRecord& RecordOf(UpgradeType type) {
    return RECORDS[static_cast<std::size_t>(type)];
}

const BalanceSettings& Balance() {
    return BalanceManager::Current();
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

void SendStatistics(StatisticsSlot slot, std::int32_t level) {
    std::array<std::string, 4> slots{};
    slots[slot] = std::to_string(level);
    SDKManager::SendTjSelfPowerUps(slots[MAGNET_SLOT], slots[SHHRINK_SLOT], slots[SPEED_SLOT],
                                   slots[GET_BIGGER_SLOT]);
}

void Track(UpgradeType type, std::int32_t newLevel, std::int64_t price) {
    OptimizationCustomEventTrackerWrapper::TrackUpgradeEvent(RecordOf(type).analyticsItem, newLevel, price,
                                                             UpgradeManager::CURRENCY);
}

/// A float as its shortest exact text: 110, 112.5.
std::string PlainNumber(float value) {
    return fmt::format("{}", value);
}

std::int32_t EndlessLevel() {
    const GameManager* game = GameManager::Instance();
    return game ? game->Level : 1;
}

} // namespace

std::string_view NameOf(UpgradeType type) {
    return RecordOf(type).name;
}

std::int32_t& UpgradeManager::LevelRef(UpgradeType type) {
    static constexpr std::array<std::int32_t UpgradeManager::*, UPGRADE_COUNT> LEVELS{
        &UpgradeManager::SizeLevel,  &UpgradeManager::SpeedLevel,  &UpgradeManager::ValueLevel,
        &UpgradeManager::SpawnLevel, &UpgradeManager::MagnetLevel, &UpgradeManager::OfflineLevel,
        &UpgradeManager::LuckLevel};
    return this->*LEVELS[Index(type)];
}

std::int64_t& UpgradeManager::PriceRef(UpgradeType type) {
    static constexpr std::array<std::int64_t UpgradeManager::*, UPGRADE_COUNT> PRICES{
        &UpgradeManager::SizeCurrentPrice,   &UpgradeManager::SpeedCurrentPrice,
        &UpgradeManager::ValueCurrentPrice,  &UpgradeManager::SpawnCurrentPrice,
        &UpgradeManager::MagnetCurrentPrice, &UpgradeManager::OfflineCurrentPrice,
        &UpgradeManager::LuckCurrentPrice};
    return this->*PRICES[Index(type)];
}

std::int32_t UpgradeManager::LevelOf(UpgradeType type) const {
    return const_cast<UpgradeManager*>(this)->LevelRef(type);
}

std::int64_t UpgradeManager::PriceOf(UpgradeType type) const {
    return const_cast<UpgradeManager*>(this)->PriceRef(type);
}

float UpgradeManager::SpawnInterval() const {
    const SpawnManager* spawner = SpawnManager::Instance();
    return spawner ? spawner->cooldown : _spawnInterval;
}

float UpgradeManager::LuckChance() const {
    const SpawnManager* spawner = SpawnManager::Instance();
    return spawner ? spawner->luckChance : _luckChance;
}

void UpgradeManager::Register(UpgradeButtons& button) {
    _buttons[Index(button.type)] = button;
}

UpgradeButtons* UpgradeManager::Button(UpgradeType type) const {
    return _buttons[Index(type)].Get();
}

// Purchases. Each follows its own order of steps; Finish is what they share.

void UpgradeManager::Pay(UpgradeType type, bool rv) {
    GameManager* game = GameManager::Instance();
    if (!rv && game) {
        game->Points -= PriceOf(type);
    }
}

void UpgradeManager::GrowPrice(UpgradeType type) {
    PriceRef(type) = TruncatedProduct(PriceOf(type), Balance().*RecordOf(type).priceFactor);
}

void UpgradeManager::UpgradeSize(bool rv) {
    const std::int64_t before = SizeCurrentPrice;
    Pay(UpgradeType::Size, rv);
    SoundManager::PlaySound("Size_Up");
    PlayFx(UpgradeType::Size);
    ++SizeLevel;
    SendStatistics(GET_BIGGER_SLOT, SizeLevel);
    if (EndlessHole* hole = EndlessHole::Instance()) {
        hole->SizeUp(Balance().SizeMultiplier);
    }
    Track(UpgradeType::Size, SizeLevel, before);
    GrowPrice(UpgradeType::Size);
    UpdateSizeText();
    Finish(UpgradeType::Size);
}

void UpgradeManager::UpgradeSpeed(bool rv) {
    const std::int64_t before = SpeedCurrentPrice;
    Pay(UpgradeType::Speed, rv);
    PlayFx(UpgradeType::Speed);
    ++SpeedLevel;
    SendStatistics(SPEED_SLOT, SpeedLevel);
    if (EndlessHole* hole = EndlessHole::Instance()) {
        hole->Speed += hole->Speed * Balance().SpeedMultiplier;
    }
    Track(UpgradeType::Speed, SpeedLevel, before);
    GrowPrice(UpgradeType::Speed);
    UpdateSpeedText();
    Finish(UpgradeType::Speed);
}

void UpgradeManager::UpgradeValue(bool rv) {
    const std::int64_t before = ValueCurrentPrice;
    Pay(UpgradeType::Value, rv);
    ++ValueLevel;
    SendStatistics(SHHRINK_SLOT, ValueLevel);
    Track(UpgradeType::Value, ValueLevel, before);
    GrowPrice(UpgradeType::Value);
    UpdateValueText();
    Finish(UpgradeType::Value);
}

void UpgradeManager::UpgradeSpawn(bool rv) {
    const BalanceSettings& balance = Balance();
    const std::int64_t before = SpawnCurrentPrice;
    Pay(UpgradeType::Spawn, rv);
    Track(UpgradeType::Spawn, SpawnLevel + 1, before);
    // From the level before this purchase; the floor wins should the two bounds cross.
    const float interval = balance.StartCooldown - balance.CooldownSubtract * static_cast<float>(SpawnLevel);
    _spawnInterval = std::max(balance.SpawnMinValue, std::min(interval, balance.StartCooldown));
    if (SpawnManager* spawner = SpawnManager::Instance()) {
        spawner->cooldown = _spawnInterval;
    }
    GrowPrice(UpgradeType::Spawn);
    ++SpawnLevel;
    if (SpawnLevel >= balance.SpawnMaxLevel) {
        ShowMaxLevel(UpgradeType::Spawn);
    }
    UpdateSpawnText();
    Finish(UpgradeType::Spawn);
}

void UpgradeManager::UpgradeMagnet(bool rv) {
    const std::int64_t before = MagnetCurrentPrice;
    Pay(UpgradeType::Magnet, rv);
    PlayFx(UpgradeType::Magnet);
    ++MagnetLevel;
    SendStatistics(MAGNET_SLOT, MagnetLevel);
    Track(UpgradeType::Magnet, MagnetLevel, before);
    MagnetCurrentPrice = NextMagnetPrice(MagnetCurrentPrice, MagnetLevel);
    UpdateMangetText();
    Finish(UpgradeType::Magnet);
}

void UpgradeManager::UpgradeOffline(bool rv) {
    const std::int64_t before = OfflineCurrentPrice;
    Pay(UpgradeType::Offline, rv);
    ++OfflineLevel;
    Track(UpgradeType::Offline, OfflineLevel, before);
    GrowPrice(UpgradeType::Offline);
    UpdateOfflineText();
    Finish(UpgradeType::Offline);
}

void UpgradeManager::UpgradeLuck(bool rv) {
    const BalanceSettings& balance = Balance();
    const std::int64_t before = LuckCurrentPrice;
    Pay(UpgradeType::Luck, rv);
    Track(UpgradeType::Luck, LuckLevel + 1, before);
    _luckChance =
        std::clamp(LuckChance() + balance.LuckStepValue, 0.0f, std::max(balance.LuckMaxValue, 0.0f));
    if (SpawnManager* spawner = SpawnManager::Instance()) {
        spawner->luckChance = _luckChance;
    }
    GrowPrice(UpgradeType::Luck);
    UpdateLuckText();
    ++LuckLevel;
    if (LuckLevel >= balance.LuckMaxLevel) {
        ShowMaxLevel(UpgradeType::Luck);
    }
    Finish(UpgradeType::Luck);
}

void UpgradeManager::Buy(UpgradeType type, bool rv) {
    using Purchase = void (UpgradeManager::*)(bool);
    static constexpr std::array<Purchase, UPGRADE_COUNT> PURCHASES{
        &UpgradeManager::UpgradeSize,  &UpgradeManager::UpgradeSpeed,  &UpgradeManager::UpgradeValue,
        &UpgradeManager::UpgradeSpawn, &UpgradeManager::UpgradeMagnet, &UpgradeManager::UpgradeOffline,
        &UpgradeManager::UpgradeLuck};
    (this->*PURCHASES[Index(type)])(rv);
}

void UpgradeManager::Finish(UpgradeType type) {
    if (UIManager* ui = UIManager::Instance()) {
        ui->UpdatePoints();
    }
    Upgrade();
    Save(type);
}

void UpgradeManager::Save(UpgradeType type) {
    if (type == UpgradeType::Spawn) {
        Preferences::SetFloat(keys::SPAWN_VALUE, _spawnInterval);
    } else if (type == UpgradeType::Luck) {
        Preferences::SetFloat(keys::LUCK_VALUE, _luckChance);
    }
    Preferences::SetInt(RecordOf(type).levelKey, LevelOf(type));
    SaveWhole(RecordOf(type).priceKey, PriceOf(type));
}

void UpgradeManager::PlayFx(UpgradeType type) {
    if (UpgradeButtons* button = Button(type)) {
        button->PlayFx();
    }
}

std::int64_t UpgradeManager::NextMagnetPrice(std::int64_t price, std::int32_t newLevel) {
    const BalanceSettings& balance = Balance();
    if (newLevel <= 1) {
        return SaturatingAdd(balance.MagnetStartPrice, balance.MagnetUnlockPrice);
    }
    const std::int64_t above =
        TruncatedProduct(price - balance.MagnetUnlockPrice, balance.MagnetPriceMultiplier);
    return SaturatingAdd(above, balance.MagnetUnlockPrice);
}

// The step after every purchase, and the free offer.

void UpgradeManager::Upgrade() {
    RaiseZoomedOut();
    if (const GameManager* game = GameManager::Instance()) {
        SaveWhole(keys::POINTS, game->Points);
    }
    if (!hasOffer) {
        // Several purchases within the delay look several times; the first offer made stops the rest.
        After(OFFER_DELAY, [this] { RvOffer(); });
    }
}

void UpgradeManager::RaiseZoomedOut() {
    if (UIManager* ui = UIManager::Instance()) {
        ui->zoomedOut.Fire();
        return;
    }
    for (const Ref<UpgradeButtons>& button : _buttons) {
        if (button) {
            button->UpdatePrice();
        }
    }
}

std::array<OfferState, UPGRADE_COUNT> UpgradeManager::OfferStates() const {
    std::array<OfferState, UPGRADE_COUNT> states{};
    for (UpgradeType type : UPGRADE_TYPES) {
        if (const UpgradeButtons* button = Button(type)) {
            states[Index(type)] = {button->disabled, button->itWasLastOffer, button->reachLimit,
                                   button->price};
        }
    }
    return states;
}

std::optional<UpgradeType> UpgradeManager::ChooseOffer(const std::array<OfferState, UPGRADE_COUNT>& states,
                                                       float holeScale, std::int32_t magnetLevel,
                                                       float maxSizeForFree) {
    std::optional<UpgradeType> best;
    for (UpgradeType type : UPGRADE_TYPES) {
        const OfferState& state = states[Index(type)];
        const bool excluded = (type == UpgradeType::Size && holeScale >= maxSizeForFree) ||
                              (type == UpgradeType::Magnet && magnetLevel <= 0) || state.reachLimit;
        if (!state.disabled || state.lastOffer || excluded) {
            continue;
        }
        // Strictly cheaper, so that the earlier one keeps a tie.
        if (!best || state.price < states[Index(*best)].price) {
            best = type;
        }
    }
    return best;
}

void UpgradeManager::RvOffer() {
    if (EndlessLevel() < OFFER_LEVEL) {
        return;
    }
    // The world scale: during the level-up zoom the hole hangs under a pivot that carries most of its size.
    const EndlessHole* hole = EndlessHole::Instance();
    const float scale = hole ? hole->Object().WorldScale().x : 1;
    const std::optional<UpgradeType> choice =
        ChooseOffer(OfferStates(), scale, MagnetLevel, Balance().MaxSizeForFree);
    if (!choice || hasOffer || !Button(*choice)) {
        return;
    }
    for (const Ref<UpgradeButtons>& button : _buttons) {
        if (button) {
            button->itWasLastOffer = false;
        }
    }
    Button(*choice)->Enable(true);
    hasOffer = true;
}

void UpgradeManager::NextLevel() {
    UpgradeButtons* magnet = Button(UpgradeType::Magnet);
    if (EndlessLevel() < Balance().MagnetUnlockLevel) {
        SetTitle(UpgradeType::Magnet, Tr("磁铁吸力"));
        _labels[Index(UpgradeType::Magnet)].price = "-";
        ShowLabels(UpgradeType::Magnet);
        if (magnet) {
            magnet->Disable(false);
        }
    } else {
        UpdateMangetText();
    }
    for (UpgradeType type : {UpgradeType::Magnet, UpgradeType::Luck, UpgradeType::Offline}) {
        if (UpgradeButtons* button = Button(type)) {
            button->UpdatePrice();
        }
    }
}

// Labels.

void UpgradeManager::SetTitle(UpgradeType type, std::string title) {
    _labels[Index(type)].title = std::move(title);
    if (UpgradeButtons* button = Button(type)) {
        button->SetTitle(_labels[Index(type)].title);
    }
}

void UpgradeManager::SetLabels(UpgradeType type, std::string effect, bool maxLevel) {
    UpgradeLabels& labels = _labels[Index(type)];
    labels.effect = std::move(effect);
    labels.maxLevel = maxLevel;
    labels.price = maxLevel ? Tr(MAX_LEVEL) : Utility::ToShortString(PriceOf(type)) + STAR;
    ShowLabels(type);
}

void UpgradeManager::ShowLabels(UpgradeType type) {
    if (UpgradeButtons* button = Button(type)) {
        button->ShowLabels(_labels[Index(type)]);
    }
}

void UpgradeManager::UpdateSizeText() {
    const float percent = Balance().SizeMultiplier * static_cast<float>(SizeLevel * 100 - 100) + 100;
    SetLabels(UpgradeType::Size, PlainNumber(percent) + "%");
}

void UpgradeManager::UpdateSpeedText() {
    // The size's step, which the balance keeps equal to the speed's.
    const float factor = Balance().SizeMultiplier * static_cast<float>(SpeedLevel - 1) + 1;
    SetLabels(UpgradeType::Speed, fmt::format("x{:.1f}", factor));
}

void UpgradeManager::UpdateValueText() {
    SetLabels(UpgradeType::Value, fmt::format("x{}", ValueLevel));
}

void UpgradeManager::UpdateSpawnText() {
    const float interval = SpawnInterval();
    // Halves to even, as the default rounding does.
    const float perMinute = interval > 0 ? std::nearbyint(60 / interval) : 0;
    SetLabels(UpgradeType::Spawn, PlainNumber(perMinute) + Tr("/分"), SpawnLevel >= Balance().SpawnMaxLevel);
}

void UpgradeManager::UpdateMangetText() {
    const bool bought = MagnetLevel > 0;
    SetTitle(UpgradeType::Magnet, Tr(bought ? "磁铁吸力" : "解锁磁铁吸力"));
    SetLabels(UpgradeType::Magnet, bought ? fmt::format("x{}", MagnetLevel) : "-");
}

void UpgradeManager::UpdateOfflineText() {
    const std::int64_t perHour = static_cast<std::int64_t>(OfflineLevel) * 60;
    SetLabels(UpgradeType::Offline, std::to_string(perHour) + Tr("<sprite name=Star>/时"));
}

void UpgradeManager::UpdateLuckText() {
    SetLabels(UpgradeType::Luck, fmt::format("{:.1f}%", LuckChance() * 100),
              LuckLevel >= Balance().LuckMaxLevel);
}

// The scene's start.

/// Loaded as soon as it is created, since the hole, the spawner and the offline stars read the levels as
/// they start.
void UpgradeManager::OnCreate() {
    Load();
    if (GameManager* game = GameManager::Instance()) {
        game->nextLevel.Connect(this, &UpgradeManager::NextLevel);
    }
}

void UpgradeManager::Load() {
    const BalanceSettings& balance = Balance();
    for (UpgradeType type : UPGRADE_TYPES) {
        const UpgradeRecord& record = RecordOf(type);
        PriceRef(type) = LoadWhole(record.priceKey, balance.*record.startPrice);
        LevelRef(type) = Preferences::GetInt(record.levelKey, balance.*record.startLevel);
        _labels[Index(type)].title = Tr(record.title);
        StartAfresh(type);
    }
    const float saved = Preferences::GetFloat(keys::SPAWN_VALUE, balance.StartCooldown);
    _spawnInterval = saved > 0 ? saved : balance.SpawnMinValue;
    _luckChance = Preferences::GetFloat(keys::LUCK_VALUE, balance.LuckStartValue);
}

/// A price below zero would pay the player for buying, and a level below zero means nothing: either starts
/// the upgrade again from the beginning.
void UpgradeManager::StartAfresh(UpgradeType type) {
    if (PriceOf(type) >= 0 && LevelOf(type) >= 0) {
        return;
    }
    const UpgradeRecord& record = RecordOf(type);
    Log::Warning("The saved {} upgrade (level {}, price {}) starts again", record.name, LevelOf(type),
                 PriceOf(type));
    PriceRef(type) = Balance().*record.startPrice;
    LevelRef(type) = Balance().*record.startLevel;
}

void UpgradeManager::RefreshAllTexts() {
    for (UpgradeType type : UPGRADE_TYPES) {
        SetTitle(type, _labels[Index(type)].title);
    }
    UpdateSizeText();
    UpdateSpeedText();
    UpdateSpawnText();
    UpdateValueText();
    UpdateMangetText();
    UpdateOfflineText();
    UpdateLuckText();
}

void UpgradeManager::ShowMagnetAtStart() {
    if (EndlessLevel() < Balance().MagnetUnlockLevel) {
        SetTitle(UpgradeType::Magnet, Tr("磁铁"));
        _labels[Index(UpgradeType::Magnet)].price = "-";
        ShowLabels(UpgradeType::Magnet);
        if (UpgradeButtons* magnet = Button(UpgradeType::Magnet)) {
            magnet->Disable(false);
        }
    } else {
        SetTitle(UpgradeType::Magnet, Tr(MagnetLevel > 0 ? "磁铁吸力" : "解锁吸力"));
    }
}

void UpgradeManager::ShowMaxLevel(UpgradeType type) {
    if (UpgradeButtons* button = Button(type)) {
        button->Disable(true);
    }
    SetLabels(type, _labels[Index(type)].effect, true);
}

void UpgradeManager::ShowMaxLevels() {
    if (SpawnLevel >= Balance().SpawnMaxLevel) {
        ShowMaxLevel(UpgradeType::Spawn);
    }
    if (LuckLevel >= Balance().LuckMaxLevel) {
        ShowMaxLevel(UpgradeType::Luck);
    }
}

void UpgradeManager::OnStart() {
    RefreshAllTexts();
    ShowMagnetAtStart();
    if (animateOnStart && scroll) {
        scroll->SetNormalizedPosition(ui::HORIZONTAL, 1);
        // On the real clock, as the cards' own opening: a win panel that opens at once holds game time still.
        ui::TweenScroll(*scroll, 0.0f, 1.5f).Eased(Ease::OutCubic).Unscaled();
    }
    ShowMaxLevels();
}

} // namespace game::endless
