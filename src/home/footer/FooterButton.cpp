/*
 * Builds one footer tab and runs its press, its chosen and unchosen looks, its badge and its lock.
 * A press goes to FooterController::Select and then to the navigation action, while Select and
 * Unselect switch the current style and the badge slot. Initialize has to come before
 * ApplyButtonStyle, which reads the type, and ApplyButtonStyle before Select or Unselect, which
 * use the style it picks.
 */
#include "home/footer/FooterButton.h"

#include "engine/core/Log.h"
#include "engine/ui/WidgetTweens.h"
#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "home/footer/FooterButtonStyle.h"
#include "home/footer/FooterController.h"
#include "ui_toolkit/ToastController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float ICON_SIZE = 48;
/// The icon sits above the title, and a chosen one, twice as big, fills the tab.
constexpr Vec2 ICON_PLACE{0, 12};
constexpr float TITLE_SIZE = 17;
constexpr float TITLE_Y = 10;
constexpr float UNDERLINE_WIDTH = 56;

constexpr float BADGE_POP_SECONDS = 0.35f;
constexpr float BADGE_REST_SECONDS = 4;
constexpr float BADGE_PUNCH_SECONDS = 0.6f;
constexpr Vec3 BADGE_TURN{0, 0, 70};
constexpr Vec3 BADGE_GROW{0.2f, 0.2f, 0.2f};

constexpr Color LOCKED_TINT = Color::Hex(0x9AA7C4, 0.55f);

} // namespace

void FooterButton::Build() {
    _iconRoot = theme::AddRect(*this, "iconRoot").Sized(ICON_SIZE).At(ICON_PLACE.x, ICON_PLACE.y);
    _icon = theme::AddImage(*_iconRoot, "icon", _iconSprite);
    // The slot is what a chosen tab hides; the badge in it is what the notifications switch.
    _badgeSlot = theme::AddRect(*_iconRoot, "badgeSlot").Object();
    _notificationBadge = theme::AddBadge(*_badgeSlot, "badge");
    _notificationBadge->Object().SetActive(false);
    _title = theme::AddText(*this, "title", _titleText, TITLE_SIZE).At(ui::BOTTOM, {0, TITLE_Y});
    _title->SetStyle(theme::OutlinedStyle(TITLE_SIZE));
    _lockIcon =
        theme::AddIcon(*_iconRoot, "lock", theme::Glyph(Figure::Lock), 28).At(ui::BOTTOM_RIGHT, {6, -6});
    _lockIcon->SetEnabled(false);
    // The lock icon and the badge are left out, so they keep their full colour on a locked tab.
    _lockableElements = {_icon, _title};
    // Comes last because the styles take references to the icon root and the title made above.
    BuildStyles();
}

/// Each look has a gold underline that stretches in under the chosen tab; the Play tab of the reworked main
/// screen also says so.
void FooterButton::BuildStyles() {
    // All three looks are built up front, each under its own holder and at its StyleIndex;
    // ApplyButtonStyle later leaves the underline of just one active.
    for (int index = 0; index < STYLE_COUNT; ++index) {
        SceneObject& holder = theme::AddRect(*this, fmt::format("style{}", index)).Object();
        ui::Image& underline = theme::AddPatch(holder, "underline", theme::GOLD.base, 4)
                                   .Sized(UNDERLINE_WIDTH, 8)
                                   .At(ui::BOTTOM, {0, 2});
        FooterButtonStyleNormal* normal = nullptr;
        if (index == REBORN_PLAY) {
            auto& play = holder.Add<FooterButtonStyleRebornPlay>();
            play._titlePlay =
                theme::AddText(holder, "titlePlay", Tr("TXT_PLAY"), TITLE_SIZE + 3).At(ui::BOTTOM, {0, 12});
            play._titlePlay->SetStyle(theme::OutlinedStyle(TITLE_SIZE + 3));
            play._titlePlay->Object().SetActive(false);
            normal = &play;
        } else {
            normal = &holder.Add<FooterButtonStyleNormal>();
        }
        normal->_icon = _iconRoot->Object();
        normal->_title = _title;
        normal->_items = {underline.Object()};
        normal->_animatedItems = {underline.Object()};
        // Zero width is the resting state of an unchosen tab; Disable starts no tween from it.
        underline.Object().SetLocalScale({0, 1, 1});
        _buttonStyles[index] = normal;
    }
}

void FooterButton::Initialize(FooterController& core, FooterButtonType type) {
    _core = core;
    _type = type;
}

void FooterButton::ApplyButtonStyle() {
    int index = PLAIN;
    if (Configs().rebornMainScreenConfig.IsEnable()) {
        index = _type == FooterButtonType::Play ? REBORN_PLAY : REBORN;
    }
    _currentStyle = _buttonStyles[index];
    for (int i = 0; i < STYLE_COUNT; ++i) {
        _buttonStyles[i]->Initialize(i == index);
    }
}

void FooterButton::CALLBACK_BUTTON_OnButtonPressed() {
    if (_isLocked) {
        if (ToastController::Instance) {
            ToastController::Instance->Show(Tr("参加更多比赛解锁功能"));
        }
        return;
    }
    if (!_core || _core->IsNavigating) {
        return;
    }
    // Read before Select, which can change CurrentButtonSelect; afterwards a press on the tab
    // already chosen could not be told from a real move.
    const FooterButtonType previous = _core->CurrentButtonSelect;
    _core->Select(_type, true);
    // A repeated press still reaches the controller but does not slide the page in again.
    if (previous == _type) {
        return;
    }
    if (_navigationAction) {
        _navigationAction(SlideDirection(previous, _type));
    }
}

void FooterButton::Select() {
    _currentStyle->Enable();
    // Hiding the slot leaves the badge's own switch alone, so a notification set or cleared
    // meanwhile is right when the tab is left.
    _badgeSlot->SetActive(false);
}

void FooterButton::Unselect(float /*time*/, FooterButtonType newIndex) {
    _currentStyle->Disable();
    _badgeSlot->SetActive(true);
    // The old page leaves towards the side away from the new tab.
    const int dir = _type < newIndex ? -1 : 1;
    Log::Info("xx Unselect dir: {}  CurrentButtonIndex: {}", dir,
              FOOTER_BUTTON_NAMES[static_cast<int>(_core->CurrentButtonSelect)]);
    if (_unselectAction) {
        _unselectAction(dir);
    }
}

void FooterButton::ShowNotification(bool show) {
    SceneObject& badge = _notificationBadge->Object();
    // A badge shown again may be in the middle of its wiggle. Without the kills the old loop would
    // run on beside the new one, and a hidden badge would keep restarting its tweens.
    Tween::KillAll(badge);
    _badgeSpin.Kill();
    _badgePunch.Kill();
    badge.SetActive(show);
    if (!show) {
        return;
    }
    badge.SetLocalScale(0);
    Tween::Scale(badge, 1, BADGE_POP_SECONDS);
    badge.SetLocalRotation(NO_ROTATION);
    BadgeAnim();
}

bool FooterButton::IsNotificationShown() const {
    // Asks for the badge's own switch, so a notification still counts while a chosen tab hides the
    // slot around it.
    return _notificationBadge->Object().IsActiveSelf();
}

/// Every 4.6 s the badge shakes its head and swells for a moment, until its tweens are killed.
void FooterButton::BadgeAnim() {
    SceneObject& badge = _notificationBadge->Object();
    // Only the spin has a completion, which starts the next round of both tweens; the same 4 s of
    // rest and 0.6 s of punch keep the two in step.
    _badgeSpin = Tween::PunchRotation(badge, BADGE_TURN, BADGE_PUNCH_SECONDS, 10, 1)
                     .Delay(BADGE_REST_SECONDS)
                     .OnComplete(this, [this] {
                         BadgeAnim();
                         _notificationBadge->Object().SetLocalRotation(NO_ROTATION);
                     });
    _badgePunch = Tween::PunchScale(badge, BADGE_GROW, BADGE_PUNCH_SECONDS, 10, 1).Delay(BADGE_REST_SECONDS);
}

// Nothing in this class clears the lock again. The tint multiplies the present colours, so each
// element's own colour still counts under the dimming.
void FooterButton::Lock() {
    _isLocked = true;
    for (const auto& element : _lockableElements) {
        element->SetColor(element->GetColor() * LOCKED_TINT);
    }
    _lockIcon->SetEnabled(true);
}

void FooterButton::SetIcon(Sprite icon) {
    _iconSprite = std::move(icon);
    _icon->SetSprite(_iconSprite);
}

void FooterButton::SetTitle(std::string title) {
    _titleText = std::move(title);
    _title->SetText(_titleText);
}

SceneObject& FooterButton::IconTransform() const {
    return _iconRoot->Object();
}

} // namespace game
