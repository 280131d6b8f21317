#pragma once

#include "engine/core/DateTime.h"
#include "engine/motion/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/config/ProgressionConfigs.h"
#include "foundation/wallet/Currency.h"
#include "home/windows/WindowsController.h"

#include <array>

namespace game {

class CoinAnimScript;
class CurrencyView;
class RvButtonDecorator;
class StoreItemView;

namespace theme {
class Button;
class Popup;
} // namespace theme

/// The store: free gems on a timer, coins for a video, gem packs paid in videos, the lasting
/// double-currencies bonus, and coins bought with gems. The window manager makes it once a scene and reuses
/// it. Every button pays at most once a press: a video that fails pays nothing, and a press while its video
/// is out is ignored.
class StorePopupController final : public StoreWindow {
public:
    static constexpr std::string_view LAST_GEMS_KEY = "Kavrin.Optimization.Store.lastGems";
    static constexpr std::string_view LAST_COINS_KEY = "Kavrin.Optimization.Store.lastCoins";
    static constexpr std::string_view LAST_GEMS_NOTIFICATION_KEY =
        "Kavrin.Optimization.Store.lastFreeGemsNot";
    static constexpr std::string_view VIP_PRICE_KEY = "VipPrice";
    static constexpr std::string_view IS_VIP_KEY = "IsVip";
    static constexpr int FREE_GEMS_NOTIFICATION_ID = 100;

    /// The gem packs, then the double-currencies bonus, as `CALLBACK_BUTTON_ON_CONSUMABLE_PRESSED` numbers
    /// them.
    enum Consumable { GemsSmall, GemsMedium, GemsBig, DoubleCurrencies };

    static inline engine::Ref<StorePopupController> Instance;

    static const StoreConfig& Config();
    /// Coins that the free coins video gives: a round amount towards the cheapest next power-up upgrade.
    static int GetFreeCoinsReward();
    static bool IsFreeGemsAvailable();
    /// When the free gems, or the free coins, can next be taken: in the past when they can now.
    static engine::DateTime FreeGemsReadyAt();
    static engine::DateTime FreeCoinsReadyAt();
    /// Videos watched so far towards a pack or the bonus.
    static int VideosWatched(Consumable consumable);

    void Show(GameState from, std::function<void()> closeCallback) override;
    void CALLBACK_BUTTON_SHOW() { Show(GameState::Home, nullptr); }
    void Close() override;
    void RefreshView();
    bool IsShown() const { return _shown; }

    void CALLBACK_BUTTON_ON_FREE_GEMS_PRESSED();
    void CALLBACK_BUTTON_ON_FREE_COINS_PRESSED();
    void CALLBACK_BUTTON_ON_CONSUMABLE_PRESSED(int index);
    void CALLBACK_BUTTON_ON_COINS(std::string_view id);

private:
    void Build() override;
    void OnCreate() override;
    void BuildBalances(engine::SceneObject& card);
    void BuildFreeItems(engine::SceneObject& card);
    void BuildGemPacks(engine::SceneObject& card);
    void BuildDoubleCurrencies(engine::SceneObject& card);
    void BuildConversions(engine::SceneObject& card);
    /// The labels that are set once for the window's life.
    void SetUpLabels();

    void SwitchAspect();
    void FreeGemsCheck();
    void FreeCoinsCheck();
    void OnFreeCoinsRVWatched(bool rewarded);
    void OnConsumableWatched(Consumable consumable, bool rewarded);
    void PayGemPack(Consumable consumable);
    void GrantDoubleCurrencies();
    void ScheduleFreeGemsReminder();
    void ShowPackProgress(Consumable consumable, int watched);
    /// Pauses the balance, flies `amount` icons of that currency from `from`, and lets the balance count on
    /// as the first one lands.
    void Fly(CurrencyType type, int amount, engine::Vec2 from, std::function<void()> landed = nullptr);

    engine::Ref<engine::ui::Canvas> _canvasScaler;
    float _canvasScalerMatch = 0;
    engine::Ref<theme::Popup> _popupView;
    engine::Ref<engine::ui::Rect> _popup;
    engine::Ref<StoreItemView> _freeGems;
    engine::Ref<StoreItemView> _freeCoins;
    engine::Ref<RvButtonDecorator> _coinsForRvBtn;
    std::array<engine::Ref<StoreItemView>, 3> _gemPacks;
    std::array<engine::Ref<StoreItemView>, 3> _conversions;
    engine::Ref<theme::Button> _doubleCurrenciesPrice;
    engine::Ref<engine::ui::Image> _doubleCurrenciesCheck;
    engine::Ref<engine::SceneObject> _doubleCurrenciesParticle;
    engine::Ref<CurrencyView> _coinsView;
    engine::Ref<CurrencyView> _gemsView;
    engine::Ref<engine::ui::Rect> _coinsTarget;
    engine::Ref<engine::ui::Rect> _gemsTarget;
    engine::Ref<CoinAnimScript> _coinsAnim;
    engine::Ref<CoinAnimScript> _gemsAnim;
    engine::RoutineHandle _wait;

    GameState _from = GameState::Home;
    std::function<void()> _onClosed;
    bool _shown = false;
    bool _freeGemsAvailable = false;
    bool _freeCoinsAvailable = false;
    /// A row whose video is out takes no second press until it answers.
    std::array<bool, 4> _videoOut{};
    /// Coins bought with gems are in the air: a second press of the same moment buys nothing.
    bool _converting = false;
};

} // namespace game
