/*
 * Fills a debug page with buttons that change the player's balances, the running match, the
 * language and event progress. Setup lays the page out section by section; a button calls one of
 * the static steps, which goes to the system that owns the value, and then, where a label shows
 * that value, refreshes the screen. Labels are given functions rather than finished text, so they
 * read the current state when evaluated. The chosen language is also stored, to be put back by a
 * separate call at the start.
 */
#include "devtools/cheats/CheatDebugPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "liveops/chest_room/ChestroomController.h"
#include "liveops/seasonal_event/SeasonalEventController.h"
#include "liveops/stickers/StickerCollectionsController.h"
#include "match/core/BaseGameManager.h"
#include "progression/powerups/InGamePickablePowerup.h"
#include "progression/ranks/RankManager.h"
#include "progression/star_road/CrownsController.h"

namespace game {

namespace {

// Goes along with wallet rewards and with crowns added through their controller; XP, and crowns
// set directly, carry no source.
constexpr std::string_view SOURCE = "debug";
// The button's title spells this number out separately, so change both together.
constexpr int CANDY_CANES = 10;

struct CurrencyRow {
    std::string_view title;
    int amount;
    CurrencyType type;
};

// The title is only shown and the amount is what gets paid, so a new amount needs a new title too.
constexpr std::array CURRENCY_ROWS{
    CurrencyRow{"500 coins", 500, CurrencyType::Coins},
    CurrencyRow{"500 gems", 500, CurrencyType::Gems},
    CurrencyRow{"100 tickets", 100, CurrencyType::Tickets},
    CurrencyRow{"100 Crowns", 100, CurrencyType::CROWNS},
    CurrencyRow{"100 XP", 100, CurrencyType::XP},
};

/// The buttons' codes and the localisation's names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> LANGUAGE_CODES{
    {{"EN", "English"}, {"CH", "Chinese"}, {"JP", "Japanese"}, {"FR", "France"}}};

constexpr std::array<std::pair<std::string_view, PowerUpType>, 5> POWERUP_ROWS{
    {{"SIZE UP", PowerUpType::Bigger},
     {"SHRINK", PowerUpType::Shrink},
     {"MAGNET", PowerUpType::Magnet},
     {"SPEED", PowerUpType::Speed},
     {"MORE TIME", PowerUpType::MoreTime}}};

// Reads each balance from the same owner that AddCurrency pays into: the wallet for three, the
// crowns controller for crowns, the profile for XP. A currency moved to another owner has to move
// in both places.
std::string Balances() {
    const int crowns = CrownsController::TotalCrowns();
    return fmt::format("Coins: {}  Gems: {}  Tickets: {}\nCrowns: {}  XP: {}",
                       CurrencyV2Controller::GetCurrencyAmount(CurrencyType::Coins),
                       CurrencyV2Controller::GetCurrencyAmount(CurrencyType::Gems),
                       CurrencyV2Controller::GetCurrencyAmount(CurrencyType::Tickets), crowns,
                       PlayerData::Instance().xp);
}

// Outside a match, or in one without a pickup, the label reads "Pickup: none here".
std::string Pickup() {
    const auto* pickup = engine::World::Find<InGamePickablePowerup>();
    return "Pickup: " +
           (pickup ? std::string(POWER_UP_TYPES.NameOf(pickup->Type())) : std::string("none here"));
}

} // namespace

void CheatDebugPanel::SetupScreen(DebugScreen& screen) {
    AddCurrencies(screen);
    AddGame(screen);
    AddLanguages(screen);
    AddPowerups(screen);
    AddOther(screen);
}

void CheatDebugPanel::AddCurrencies(DebugScreen& screen) {
    screen.CreateHeader("Currencies");
    for (const CurrencyRow& row : CURRENCY_ROWS) {
        // The row is copied into the callback but the screen is held by reference, so the buttons
        // must not outlive it. The change comes before the refresh, or the labels would still show
        // the old balance. "100 XP", for example, runs AddCurrency(100, XP), then AddXp(100), then
        // the refresh.
        screen.CreateButton(std::string(row.title), [&screen, row] {
            AddCurrency(row.amount, row.type);
            screen.Refresh();
        });
    }
    screen.CreateLabel(Balances, "balances");
}

void CheatDebugPanel::AddGame(DebugScreen& screen) {
    screen.CreateHeader("Game");
    screen.CreateButton("Game count +1", [&screen] {
        ServiceLocator::IncreaseGameCount();
        screen.Refresh();
    });
    screen.CreateLabel([] { return fmt::format("Game count: {}", ServiceLocator::GetGameCount()); }, "games");
    screen.CreateLabel([] { return fmt::format("Session count: {}", ServiceLocator::GetSessionCount()); },
                       "sessions");
    screen.CreateButton("Win game", WinGame);
    screen.CreateButton("3 key", [&screen] {
        FillChestroomKeys();
        screen.Refresh();
    });
    screen.CreateLabel([] { return fmt::format("Keys: {}", ChestroomController::KeysCount()); }, "keys");
}

void CheatDebugPanel::AddLanguages(DebugScreen& screen) {
    screen.CreateHeader("Languages");
    for (const auto& [code, name] : LANGUAGE_CODES) {
        // The code is a view of a literal in the constant table, so keeping it in the callback is
        // valid for the whole run.
        screen.CreateButton(std::string(code), [&screen, code] {
            ChangeLanguage(code);
            screen.Refresh();
        });
    }
    screen.CreateLabel([] { return "Language: " + LocalizationManager::GetLanguage(); }, "language");
}

void CheatDebugPanel::AddPowerups(DebugScreen& screen) {
    screen.CreateHeader("Powerups");
    for (const auto& [title, type] : POWERUP_ROWS) {
        screen.CreateButton(std::string(title), [&screen, type] {
            ChangePowerupInGame(type);
            screen.Refresh();
        });
    }
    screen.CreateLabel(Pickup, "pickup");
}

void CheatDebugPanel::AddOther(DebugScreen& screen) {
    screen.CreateHeader("Other");
    // Neither button here refreshes the screen, since this section has no label to bring up to
    // date.
    screen.CreateButton("All stickers except 2", UnlockAllStickersExceptTwo);
    screen.CreateButton("+10 Candycanes", AddCandyCanes);
}

void CheatDebugPanel::AddCurrency(int amount, CurrencyType type) {
    // The wallet keeps coins, gems and tickets; crowns and XP have owners of their own.
    if (type == CurrencyType::CROWNS) {
        AddCrowns(amount);
    } else if (type == CurrencyType::XP) {
        AddXp(amount);
    } else {
        CurrencyV2Controller::AddReward(Currency_Data(amount, type), SOURCE);
    }
}

void CheatDebugPanel::AddCrowns(int amount) {
    if (CrownsController::Instance) {
        CrownsController::Instance->AddCrowns(amount, SOURCE);
    } else {
        // With no controller in the scene the stored total is raised directly. The saturating sum
        // stops at the type's limit instead of overflowing when the button is pressed at a very
        // high total.
        CrownsController::SetTotalCrowns(engine::SaturatingAdd(CrownsController::TotalCrowns(), amount));
    }
}

/// Straight into the profile: the game's own XP reward turns into crowns while the star road is live.
void CheatDebugPanel::AddXp(int amount) {
    PlayerData& profile = PlayerData::Instance();
    profile.xp = engine::SaturatingAdd(profile.xp, amount);
    // Saved before the rank is touched, so the XP is kept even where there is no rank manager.
    profile.SaveData();
    if (RankManager::Instance) {
        // Writing the field directly tells nobody, so the rank has to be worked out again from the
        // new XP.
        RankManager::Instance->CalculatePlayerRank();
    }
}

void CheatDebugPanel::WinGame() {
    if (BaseGameManager::Instance) {
        BaseGameManager::Instance->GameEnd(false, -1);
    }
}

void CheatDebugPanel::FillChestroomKeys() {
    // Sets the count to its maximum rather than adding to it, so pressing again changes nothing.
    engine::Preferences::SetInt(ChestroomController::KEYS_KEY, ChestroomController::MOST_KEYS);
}

void CheatDebugPanel::ChangeLanguage(std::string_view lang) {
    // The match is exact and case-sensitive: "JP" finds "Japanese", while "jp" finds nothing and
    // leaves both the language and the stored choice alone.
    const auto found =
        std::ranges::find_if(LANGUAGE_CODES, [lang](const auto& entry) { return entry.first == lang; });
    if (found != LANGUAGE_CODES.end()) {
        LocalizationManager::SetLanguage(found->second);
        // The name is stored, not the button's code, because RestoreLanguage hands the stored text
        // to SetLanguage unchanged; "CH" is kept as "Chinese".
        engine::Preferences::SetString(LANGUAGE_KEY, found->second);
    }
}

void CheatDebugPanel::RestoreLanguage() {
    const std::string language = engine::Preferences::GetString(LANGUAGE_KEY);
    // An empty value means that no choice was stored, and the test order then skips SetLanguage
    // and the warning. A stored name that is refused is only logged; it stays in the preferences
    // and is tried again at the next call.
    if (!language.empty() && !LocalizationManager::SetLanguage(language)) {
        engine::Log::Warning("{} names no language, so the options' language stays", LANGUAGE_KEY);
    }
}

void CheatDebugPanel::ChangePowerupInGame(PowerUpType powerup) {
    if (auto* pickup = engine::World::Find<InGamePickablePowerup>()) {
        // The type is passed as its underlying number, so the receiver depends on the order of the
        // enum's values.
        pickup->DebugChangePowerup(static_cast<int>(powerup));
    }
}

void CheatDebugPanel::UnlockAllStickersExceptTwo() {
    if (StickerCollectionsController::Instance) {
        StickerCollectionsController::Instance->DebugUnlockAllStickersExceptTwo();
    }
}

void CheatDebugPanel::AddCandyCanes() {
    if (SeasonalEventController* event = SeasonalEventController::Instance()) {
        event->DebugAddPendingCollectibles(CANDY_CANES);
    }
}

} // namespace game
