#pragma once

#include "foundation/services/PowerUpType.h"
#include "foundation/wallet/Currency.h"
#include "host/sdk/debug/DebugScreen.h"

namespace game {

/// The testers' page of the debug screen: currencies, the game count, the running match, the chest room's
/// keys, the language, the pickup of the running match, the sticker album and the seasonal event's
/// collectibles. It holds no state; whatever it looks for in the scenes may be missing, and then its button
/// does nothing.
class CheatDebugPanel : public CustomDebugger {
public:
    std::string GetTitle() const override { return "Cheat panel"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(DebugScreen& screen) override;

    /// The language last chosen here, which stays chosen from one start to the next.
    static constexpr std::string_view LANGUAGE_KEY = "Debug_Language";

    /// "EN", "CH", "JP" or "FR"; any other code does nothing.
    static void ChangeLanguage(std::string_view lang);
    /// At the start, over the language of the options.
    static void RestoreLanguage();
    /// Turns the running match's pickup into that power-up.
    static void ChangePowerupInGame(PowerUpType powerup);

    // The steps behind the buttons, on their own so that they can be tested without a screen.
    static void AddCurrency(int amount, CurrencyType type);
    static void WinGame();
    static void FillChestroomKeys();
    static void UnlockAllStickersExceptTwo();
    static void AddCandyCanes();

private:
    static void AddCrowns(int amount);
    static void AddXp(int amount);
    static void AddCurrencies(DebugScreen& screen);
    static void AddGame(DebugScreen& screen);
    static void AddLanguages(DebugScreen& screen);
    static void AddPowerups(DebugScreen& screen);
    static void AddOther(DebugScreen& screen);
};

} // namespace game
