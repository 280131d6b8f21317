#pragma once

#include "engine/core/Static.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "match/core/skins/SkinParameters.h"
#include "ui_toolkit/theme/Palette.h"

#include <deque>
#include <variant>

namespace game {

/// A skin won through an achievement.
struct NotificationContentUnlock {
    SkinParameters skinParameters;
};

/// A skin or a character obtained any other way.
struct NotificationContentBuy {
    SkinParameters skinParameters;
};

struct NotificationContentAnimal {
    /// A phrase key.
    std::string animalName;
    /// The share of all animals caught so far.
    float unlockRatio = 0;
};

struct NotificationContentListedAchievement {
    std::string description;
    engine::Sprite icon;
    /// Takes the icon's place, if there is one.
    engine::Sprite skinIcon;
};

using NotificationContent = std::variant<NotificationContentUnlock, NotificationContentBuy,
                                         NotificationContentAnimal, NotificationContentListedAchievement>;

/// Announces unlocks at the top of the screen, one at a time, and none over the end screens of a match,
/// whose titles take that place. What is still waiting when the scene ends is announced by the next scene's
/// banner. It brings its own canvas, so any parent will do.
class UISkinNotification final : public engine::Component {
public:
    static inline engine::Ref<UISkinNotification> Instance;

    /// Through the latest banner; dropped when there is none.
    static void Announce(NotificationContent content);

    bool IsShowingNotification() const { return _isShowingNotification; }
    void ShowNotification(NotificationContent content);
    void CheckPendingNotifications();
    /// During play a banner slides in from the side, under whichever of these is on show.
    void ShowBelow(ui::Rect& widget);
    /// For whatever keeps clear of it.
    ui::Rect& Banner() const { return _banner->GetRect(); }

private:
    void Build() override;
    void OnCreate() override { Instance = this; }
    void OnStart() override { CheckPendingNotifications(); }

    void Fill(const NotificationContentUnlock& content);
    void Fill(const NotificationContentBuy& content);
    void Fill(const NotificationContentAnimal& content);
    void Fill(const NotificationContentListedAchievement& content);
    void SetContent(engine::Sprite picture, std::string title, std::string detail);
    void Arrange(bool isNarrow);
    /// In screen pixels from the bottom.
    float TopOfRoom() const;
    void Show();

    static inline engine::Static<std::deque<NotificationContent>> _pendingNotifications;

    bool _isShowingNotification = false;
    bool _isWaitingForHome = false;
    engine::Ref<ui::Canvas> _canvas;
    engine::Ref<ui::Rect> _line;
    std::vector<engine::Ref<ui::Rect>> _below;
    engine::Ref<ui::Image> _banner;
    engine::Ref<ui::Image> _picture;
    engine::Ref<ui::Stack> _texts;
    engine::Ref<ui::Label> _title;
    engine::Ref<ui::Label> _detail;
    engine::Ref<ui::Image> _check;
};

} // namespace game
