#include "match/flow/hud/UISkinNotification.h"

#include "engine/platform/Screen.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundManager.h"
#include "match/core/BaseGameManager.h"
#include "match/core/ports/AchievementsPort.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// The height over a line a little below the top of the screen.
constexpr float SHOWN_Y = 100;
constexpr float PICTURE_SIZE = 76;
constexpr float LINE_DEPTH = 172;
constexpr float HEIGHT = 112;
constexpr float WIDTH = 484;
/// During play it keeps to the right of the clock and the counters, under the ranking.
constexpr float NARROW_WIDTH = 332;
constexpr float NARROW_MARGIN = 8;
/// From the top of the screen, when there is nothing to keep under.
constexpr float TOP_MARGIN = 16;
constexpr float TEXTS_LEFT = 108;
/// How often a banner held back by the end screens looks again.
constexpr float WAIT_SECONDS = 0.5f;

/// The animal's own picture, by the phrase of its name.
constexpr std::pair<std::string_view, std::string_view> ANIMAL_PICTURES[]{
    {"TXT_ANIMAL_BEAR", "🐻"},    {"TXT_ANIMAL_CAT", "🐱"},          {"TXT_ANIMAL_COW", "🐮"},
    {"TXT_ANIMAL_DEER", "🦌"}, {"TXT_ANIMAL_ELEPHANT", "🐘"},     {"TXT_ANIMAL_GIRAFFE", "🦒"},
    {"TXT_ANIMAL_HORSE", "🐴"},   {"TXT_ANIMAL_PENGUIN", "🐧"},      {"TXT_ANIMAL_RABBIT", "🐰"},
    {"TXT_ANIMAL_SNAKE", "🐍"},   {"TXT_ANIMAL_SPIDER", "🕷️"}, {"TXT_ANIMAL_WOLF", "🐺"},
};

Sprite AnimalPicture(std::string_view phrase) {
    const auto known =
        std::ranges::find(ANIMAL_PICTURES, phrase, &std::pair<std::string_view, std::string_view>::first);
    return theme::Emoji(std::string(known != std::end(ANIMAL_PICTURES) ? known->second : "🦁"));
}

bool IsMatchOn() {
    return BaseGameManager::Instance && !BaseGameManager::Instance->HasGameEnded();
}

/// The end screens' titles fill the top of the screen: what comes then waits for the home.
bool IsMatchOver() {
    return BaseGameManager::Instance && BaseGameManager::Instance->HasGameEnded();
}

} // namespace

void UISkinNotification::Build() {
    auto& canvas = theme::AddCanvas(Object(), "notifications", theme::EFFECT_ORDER);
    _canvas = canvas;
    _line = theme::AddRect(canvas, "line").Sized(0);
    // Not a panel, which would stop the drag that steers the hole.
    _banner = theme::AddImage(*_line, "banner", theme::Raised(theme::PAPER, 28, 6)).Hidden();
    auto& well = theme::AddPatch(*_banner, "well", theme::WELL, 20).Sized(88).At(ui::LEFT, {10, 3});
    _picture = theme::AddIcon(well, "picture", {}, PICTURE_SIZE);
    _texts = theme::AddColumn(*_banner, "texts", 0).At(ui::LEFT, {TEXTS_LEFT, 3});
    _title = theme::AddWorldText(*_texts, "title", "", 26).Aligned(ui::LEFT);
    _detail = theme::AddText(*_texts, "detail", "", 19).Wrapped().Aligned(ui::LEFT);
    const Sprite tick = theme::Glyph(Figure::Check, theme::GREEN.light, theme::GREEN.ink);
    _check = theme::AddIcon(*_banner, "check", tick, 40).At(ui::BOTTOM_LEFT, {58, 6});
}

void UISkinNotification::ShowBelow(ui::Rect& widget) {
    _below.emplace_back(widget);
}

float UISkinNotification::TopOfRoom() const {
    const float scale = _canvas->ScaleFactor();
    float top = static_cast<float>(Screen::Height()) - TOP_MARGIN * scale;
    for (const auto& widget : _below) {
        if (widget && widget->Object().IsActive()) {
            top = std::min(top, widget->ShownArea().min.y - NARROW_MARGIN * scale);
        }
    }
    return top;
}

void UISkinNotification::Arrange(bool isNarrow) {
    const float width = isNarrow ? NARROW_WIDTH : WIDTH;
    if (isNarrow) {
        _line->SetScreenPosition(
            {static_cast<float>(Screen::Width()) - NARROW_MARGIN * _canvas->ScaleFactor(), TopOfRoom()});
    } else {
        _line->At(ui::TOP, {0, -LINE_DEPTH});
    }
    _banner->Sized(width, HEIGHT);
    const float textWidth = width - TEXTS_LEFT - 14;
    _texts->Wide(textWidth);
    _title->Sized(textWidth, 38);
    _detail->Sized(textWidth, 52);
}

void UISkinNotification::Announce(NotificationContent content) {
    if (Instance) {
        Instance->ShowNotification(std::move(content));
    }
}

void UISkinNotification::ShowNotification(NotificationContent content) {
    _pendingNotifications->push_back(std::move(content));
    CheckPendingNotifications();
}

void UISkinNotification::CheckPendingNotifications() {
    if (_isShowingNotification || _pendingNotifications->empty() || _isWaitingForHome) {
        return;
    }
    if (IsMatchOver()) {
        _isWaitingForHome = true;
        After(
            WAIT_SECONDS,
            [this] {
                _isWaitingForHome = false;
                CheckPendingNotifications();
            },
            TimeBase::Unscaled);
        return;
    }
    std::visit([this](const auto& content) { Fill(content); }, _pendingNotifications->front());
    _pendingNotifications->pop_front();
    Show();
}

void UISkinNotification::Fill(const NotificationContentUnlock& content) {
    const SkinParameters& skin = content.skinParameters;
    SetContent(skin.skinIcon, Tr("TXT_NOTIFICATION_SKIN"),
               AchievementsPort::Get().SkinCondition(skin.skinIndex));
    _title->SetColor(theme::Legible(skin.mainColor));
}

void UISkinNotification::Fill(const NotificationContentBuy& content) {
    SetContent(content.skinParameters.skinIcon, Tr("TXT_NOTIFICATION_SKIN"), "");
    _title->SetColor(theme::Legible(content.skinParameters.mainColor));
}

void UISkinNotification::Fill(const NotificationContentAnimal& content) {
    // The animal that was caught, whole: a picture filled to the share of the zoo would be mostly its grey
    // shadow, which reads as a missing picture.
    SetContent(AnimalPicture(content.animalName), Tr("TXT_NOTIFICATION_ZOO"),
               Tr("TXT_SKIN_ZOO_ESCAPE_CAPTURE", Tr(content.animalName)));
}

void UISkinNotification::Fill(const NotificationContentListedAchievement& content) {
    SoundManager::PlaySound("Kill");
    SetContent(content.skinIcon ? content.skinIcon : content.icon, Tr("TXT_NOTIFICATION_DONE"),
               content.description);
}

void UISkinNotification::SetContent(Sprite picture, std::string title, std::string detail) {
    _picture->Filled({.method = FillMethod::Vertical}).SetSprite(std::move(picture));
    _title->Tinted(theme::GOLD.light).SetText(std::move(title));
    _detail->SetVisible(!detail.empty());
    _detail->SetText(std::move(detail));
}

void UISkinNotification::Show() {
    SoundManager::PlaySound("Kill");
    _isShowingNotification = true;
    const bool isNarrow = IsMatchOn();
    Arrange(isNarrow);
    _check->Object().SetLocalScale(0);
    // It swells in place, from its corner during play: sliding, it would be cut by the screen's edge on
    // its way, and would pass over the ranking.
    isNarrow ? _banner->At(ui::TOP_RIGHT) : _banner->At(0, SHOWN_Y);
    _banner->SetVisible(true);
    _banner->Object().SetLocalScale(0);
    Sequence(this)
        .Append(Tween::Scale(*_banner, 1, 0.4f).Eased(Ease::OutBack))
        .AppendInterval(0.4f)
        .Append(Tween::Scale(*_check, 1, 0.2f).Eased(Ease::OutBack))
        .AppendInterval(1.5f)
        .Append(Tween::Scale(*_banner, 0, 0.3f).Eased(Ease::InBack))
        .OnComplete(this, [this] {
            _isShowingNotification = false;
            _banner->SetVisible(false);
            CheckPendingNotifications();
        });
}

} // namespace game
