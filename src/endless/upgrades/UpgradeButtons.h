#pragma once

#include "endless/upgrades/UpgradeManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <functional>

namespace game {
class QuibCurrencyExplosion;
class QuibFlash;
class RvButtonDecorator;
namespace theme {
class Badge;
class Button;
} // namespace theme
} // namespace game

namespace game::endless {

/// One upgrade's card in the row: its icon, title and effect, the level badge, and the button that buys it
/// with stars, or for a video while it carries the free offer. Named by its type; the button is "upgrade".
class UpgradeButtons final : public engine::ui::Placeable<UpgradeButtons> {
public:
    static constexpr float WIDTH = 132;
    static constexpr float HEIGHT = 176;
    static constexpr const char* PLACEMENT = "upgrade_dj_mfzs";
    static constexpr const char* SHOW_ITEM = "Endless_Free_Upgrade";

    explicit UpgradeButtons(UpgradeType type) : type(type) {}

    UpgradeType type;
    /// The manager's price for this type as of the last refresh.
    std::int64_t price = 0;
    bool disabled = false;
    /// The last level is reached; for good.
    bool reachLimit = false;
    /// Carries the free offer now.
    bool rvOffer = false;
    /// Received the latest offer.
    bool itWasLastOffer = false;

    /// The press of the button.
    void Upgrade();
    /// From the manager's price and the balance.
    void UpdatePrice();
    void Enable(bool rv);
    void Disable(bool forever);
    /// A video or a ticket; the callback hears true only when it was earned.
    void ShowRV(std::function<void(bool)> callback);

    void ShowLabels(const UpgradeLabels& labels);
    /// The title shows the magnet's state before its labels do.
    void SetTitle(const std::string& title);
    /// The lock over the card, with "等级N解锁".
    void ShowLocker(bool locked, std::int32_t unlockLevel);
    void ShowLevelBadge(bool shown);
    /// Stars burst over the card.
    void PlayFx();
    bool IsLocked() const;

private:
    void Build() override;
    void BuildFace();
    void BuildButton();
    void BuildLocker();
    void OnStart() override;
    void PlayStartAnimation();
    void ShowLocksAtStart();
    std::int32_t UnlockLevel() const;
    void Celebrate();
    void SetVideoLook(bool video);
    int SiblingIndex() const;

    engine::Ref<engine::ui::Image> _card;
    engine::Ref<engine::ui::Rect> _canvas;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Label> _title;
    engine::Ref<engine::ui::Label> _effect;
    engine::Ref<theme::Button> _btn;
    engine::Ref<engine::ui::Label> _maxLabel;
    engine::Ref<theme::Badge> _levelRect;
    engine::Ref<engine::ui::Image> _mark;
    engine::Ref<engine::ui::Image> _locker;
    engine::Ref<engine::ui::Label> _lockerTitle;
    engine::Ref<engine::ui::Label> _lockerText;
    engine::Ref<QuibFlash> _shine;
    engine::Ref<QuibCurrencyExplosion> _fx;
    engine::Ref<RvButtonDecorator> _rvBtn;
    std::string _priceText;
    bool _videoLook = false;
};

} // namespace game::endless
