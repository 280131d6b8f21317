#pragma once

#include "engine/core/Random.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/chest_room/ChestroomPrize.h"

#include <array>
#include <functional>
#include <vector>

namespace game {

class ChestroomSlot;
class CoinAnimScript;
class RvButtonDecorator;

namespace theme {
class Button;
}

/// The room of nine chests at the end of a match. Each key held opens one chest of the player's choice, which
/// takes the next prize of an order dealt as the room opens; the grand prize above the grid is never among
/// the first four. With no key left the player may leave, or watch a video for three more. Every match scene
/// has one.
class ChestroomPanel final : public engine::Component {
public:
    static constexpr int CHESTS = 9;
    static constexpr std::string_view VIDEO_PLACEMENT = "mission_mfzs";
    /// The analytics source of the XP that the chests pay.
    static constexpr std::string_view XP_SOURCE = "chestroom";

    static inline engine::Ref<ChestroomPanel> Instance;

    /// Deals the prizes afresh and closes every chest. `closedCallback` runs once, as the room is left. While
    /// the room is up, a second call changes nothing in it, and its callback runs as the room is left.
    void Show(std::function<void()> closedCallback);
    void Hide();
    /// Back and continue.
    void OnExitPressed();
    void OnRVPressed();
    void OnUserRewarded(bool rewarded);
    /// Spends a key on that chest and pays its prize at once; the flight and the burst only show it.
    void OnChestClicked(ChestroomSlot& chest);

    bool IsVisible() const { return _isVisible; }
    bool IsAllOpened() const { return CurrentChests() == 0; }
    /// Not yet opened.
    int CurrentChests() const;
    const ChestroomConfig& Config() const;
    /// In the order they are opened.
    const std::vector<ChestroomPrize>& OrderedPrizes() const { return _orderedPrizes; }

private:
    void Build() override;
    void BuildTop(engine::SceneObject& column);
    void BuildGrandPrize(engine::SceneObject& column);
    void BuildButtons(engine::SceneObject& column);
    void OnCreate() override { Instance = this; }

    void RefreshButtons();
    void InitializeChests();
    void InitializePrizes();
    void ShowGrandPrize(const ChestroomPrize& grand);
    void ShowKeys();
    void AnimateOpening();
    engine::Routine RandomShake();
    void ShowCurrenciesAnimation(int currencyAmount, engine::SceneObject& origin);
    static void ShowButtonAnimation(engine::SceneObject& button, float delay);
    static void HideButton(engine::SceneObject& button);
    void Pay(const ChestroomPrize& prize);
    static void PaySkin(int skinIndex);

    engine::Ref<engine::SceneObject> _content;
    std::array<engine::Ref<ChestroomSlot>, CHESTS> _chestroomSlots;
    engine::Ref<theme::Button> _backButton;
    engine::Ref<theme::Button> _continueButton;
    engine::Ref<theme::Button> _rvButton;
    std::array<engine::Ref<engine::ui::Image>, 3> _keyImages;
    engine::Ref<engine::ui::Label> _topPrizeText;
    engine::Ref<engine::ui::Rect> _gridBody;
    engine::Ref<engine::ui::Rect> _topPrizeBox;
    engine::Ref<engine::ui::Image> _prizeRays;
    engine::Ref<engine::ui::Image> _keysRewardedParticles;
    engine::Ref<engine::ui::Rect> _topPrizeXPGO;
    engine::Ref<engine::ui::Image> _topPrizeXpIcon;
    engine::Ref<engine::ui::Image> _skinIcon;
    engine::Ref<CoinAnimScript> _coinAnimScript;
    engine::Ref<engine::ui::Image> _rankIcon;
    engine::Ref<RvButtonDecorator> _rvBtn;
    /// Keys on their way to a chest.
    engine::Ref<engine::ui::Rect> _flights;

    bool _isVisible = false;
    std::vector<ChestroomPrize> _orderedPrizes;
    int _prizeIndex = 0;
    std::function<void()> _onClosed;
    /// Which chest shakes is only for show.
    engine::Generator _shakeChance{0xC4E57};
    engine::RoutineHandle _shake;
};

} // namespace game
