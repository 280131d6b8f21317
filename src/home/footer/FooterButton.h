#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/footer/FooterButtonType.h"

#include <array>
#include <functional>

namespace game {

class FooterController;

namespace theme {
class Badge;
} // namespace theme
class FooterButtonStyle;

/// One tab of the footer: an icon that grows when chosen, a title that shows when it is not, a badge that
/// wiggles, and a lock until its feature has come. The page behind it comes through its two actions.
class FooterButton : public engine::ui::Placeable<FooterButton, engine::ui::Button> {
public:
    using Action = std::function<void(int dir)>;

    /// Which look the tab wears: the plain main screen, or a tab or the Play tab of the reworked one.
    enum StyleIndex { PLAIN, REBORN, REBORN_PLAY, STYLE_COUNT };

    FooterButton(engine::Sprite icon, std::string title)
        : _iconSprite(std::move(icon)), _titleText(std::move(title)) {}

    void Initialize(FooterController& core, FooterButtonType type);
    void ApplyButtonStyle();

    /// Runs after the tab became the chosen one by a press, with the side its page comes in from.
    void SetNavigationAction(Action action) { _navigationAction = std::move(action); }
    /// Runs when the tab stops being the chosen one, with the side its page leaves to.
    void SetUnselectAction(Action action) { _unselectAction = std::move(action); }

    /// The press; the navigation and other features press tabs from code with it too.
    void CALLBACK_BUTTON_OnButtonPressed();
    void Select();
    /// `time` is not used.
    void Unselect(float time, FooterButtonType newIndex);
    void ShowNotification(bool show);
    bool IsNotificationShown() const;
    void Lock();
    bool IsLocked() const { return _isLocked; }

    FooterButtonType Type() const { return _type; }
    void SetIcon(engine::Sprite icon);
    void SetTitle(std::string title);
    /// The icon's own transform, which the styles scale; a tab that shows a picture of its own copies it.
    engine::SceneObject& IconTransform() const;

private:
    void Build() override;
    void OnClicked() override { CALLBACK_BUTTON_OnButtonPressed(); }
    void BuildStyles();
    void BadgeAnim();

    engine::Sprite _iconSprite;
    std::string _titleText;
    engine::Ref<FooterController> _core;
    FooterButtonType _type = FooterButtonType::Play;
    std::array<engine::Ref<FooterButtonStyle>, STYLE_COUNT> _buttonStyles;
    engine::Ref<FooterButtonStyle> _currentStyle;
    Action _navigationAction;
    Action _unselectAction;
    engine::Ref<engine::ui::Rect> _iconRoot;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Label> _title;
    engine::Ref<engine::ui::Label> _titlePlay;
    engine::Ref<engine::SceneObject> _badgeSlot;
    engine::Ref<theme::Badge> _notificationBadge;
    engine::Ref<engine::ui::Image> _lockIcon;
    /// Dimmed by the lock.
    std::vector<engine::Ref<engine::ui::Graphic>> _lockableElements;
    bool _isLocked = false;
    engine::Tween _badgeSpin;
    engine::Tween _badgePunch;
};

} // namespace game
