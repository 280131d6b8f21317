/*
 * Builds the tab bar, moves its highlight and chosen tab, and decides when the bar is seen. The
 * shorter Select and SelectInstant both end in the five-argument Select, which runs the tabs' own
 * Select and Unselect and then tweens widths and positions. CurrentButtonSelect holds the choice
 * between changes. The order of FooterButtonType indexes the buttons, looks, names and anchors
 * alike, so these must stay in step. Visibility is worked out again at each game state change.
 */
#include "home/footer/FooterController.h"

#include "engine/ui/WidgetTweens.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/screen/AspectRatioUtility.h"
#include "foundation/state/GameStateController.h"
#include "home/footer/FooterLayout.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;
using OptimizationHelper::HasPlayed;

namespace {

/// The widths of a tab and of the chosen one, and where the highlight lies under each chosen tab, for the
/// widths that the canvas takes on ordinary, 3:4 and 2:3 screens (540, 720 and 640 units).
struct FooterMetrics {
    float buttonWidth;
    float selectedWidth;
    std::array<float, FOOTER_BUTTON_COUNT> anchors;
};

// Four plain tabs and the chosen one fill the canvas exactly: 4 * 96 + 156 = 540, 4 * 128 + 208 =
// 720 and 4 * 112 + 192 = 640. Each anchor equals TabCentre for a tab that is itself chosen, so a
// changed width needs new anchors too.
constexpr FooterMetrics ORDINARY{96, 156, {-192, -96, 0, 96, 192}};
constexpr FooterMetrics TABLET{128, 208, {-256, -128, 0, 128, 256}};
constexpr FooterMetrics TWO_THIRDS{112, 192, {-224, -112, 0, 112, 224}};

const FooterMetrics& MetricsNow() {
    switch (AspectRatioUtility::Current()) {
    case AspectRatio::treQuarti:
        return TABLET;
    case AspectRatio::dueTerzi:
        return TWO_THIRDS;
    default:
        return ORDINARY;
    }
}

struct TabLook {
    const char* emoji;
    const char* title;
};

/// By FooterButtonType. The Stickers and Holes tabs change theirs once their features say what they are.
constexpr std::array<TabLook, FOOTER_BUTTON_COUNT> TAB_LOOKS{{
    {"🏷️", "贴纸"},
    {"🕳️", "TXT_FOOTER_HOLES"},
    {"🏠", "TXT_FOOTER_HOME"},
    {"🌍", "TXT_FOOTER_WORLDS"},
    {"⚡", "TXT_FOOTER_POWERUPS"},
}};

constexpr float TAB_HEIGHT = FooterLayout::HEIGHT - 8;
constexpr float BAR_RADIUS = 28;
constexpr float SELECTION_INSET = 6;

/// Where tab `index` stands when `selected` is the chosen one: the tabs lie side by side, centred.
float TabCentre(const FooterMetrics& metrics, int index, int selected) {
    // On an ordinary screen with Play chosen, total is 540 and left starts at -270. Stickers then
    // centres at -270 + 48 = -222, Play at -270 + 192 + 78 = 0 and Worlds at -270 + 192 + 156 + 48
    // = 126.
    const float total = (FOOTER_BUTTON_COUNT - 1) * metrics.buttonWidth + metrics.selectedWidth;
    float left = -total / 2;
    for (int i = 0; i < index; ++i) {
        left += i == selected ? metrics.selectedWidth : metrics.buttonWidth;
    }
    return left + (index == selected ? metrics.selectedWidth : metrics.buttonWidth) / 2;
}

} // namespace

void FooterController::Build() {
    FillWidth().Tall(FooterLayout::HEIGHT).At(ui::BOTTOM);
    // Taller than the footer, so that only its top corners are round.
    theme::AddPanel(*this, "bar", theme::BLUE, BAR_RADIUS)
        .FillWidth()
        .Tall(FooterLayout::HEIGHT + BAR_RADIUS)
        .At(ui::BOTTOM, {0, -BAR_RADIUS});
    _selection = theme::AddPatch(*this, "selection", theme::BLUE.light, 22)
                     .Sized(ORDINARY.selectedWidth - 2 * SELECTION_INSET, TAB_HEIGHT - SELECTION_INSET)
                     .At(ui::BOTTOM, {0, SELECTION_INSET});
    for (int i = 0; i < FOOTER_BUTTON_COUNT; ++i) {
        const TabLook& look = TAB_LOOKS[i];
        // Laid out with the ordinary widths whatever the screen; the forced Select in OnCreate
        // moves the tabs to the metrics of the real one.
        _buttons[i] = Object()
                          .AddChild<FooterButton>(std::string(FOOTER_BUTTON_NAMES[i]),
                                                  theme::Emoji(look.emoji), Tr(look.title))
                          .Sized(ORDINARY.buttonWidth, TAB_HEIGHT)
                          .At(ui::BOTTOM, {TabCentre(ORDINARY, i, static_cast<int>(CurrentButtonSelect)), 0});
    }
}

void FooterController::OnCreate() {
    Instance = this;
    // Each tab gets its footer, type and style before the first Select, which already calls into
    // the chosen one.
    for (int i = 0; i < FOOTER_BUTTON_COUNT; ++i) {
        _buttons[i]->Initialize(*this, static_cast<FooterButtonType>(i));
        _buttons[i]->ApplyButtonStyle();
    }
    // Forced, because CurrentButtonSelect already holds this tab and a plain Select would return
    // early. Forcing also skips Unselect, which would otherwise be called on the very tab just
    // selected.
    Select(DEFAULT_BUTTON_SELECT_INDEX, nullptr, nullptr, true, true);
    // Disconnected in OnDestroy rather than on disable: a hidden footer must still hear state
    // changes, as CheckActive is what shows it again.
    GameStateController::Instance()->OnGameStateChange.Connect(this, &FooterController::CheckActive);
}

void FooterController::OnDestroy() {
    if (GameStateController* state = GameStateController::Instance()) {
        state->OnGameStateChange.Disconnect(this);
    }
}

void FooterController::OnEnable() {
    if (!AnyTabHasAppeared()) {
        Object().SetActive(false);
    }
}

// A feature counts once it is both switched on and past its first appearance. The characters have
// no tab name of their own here but still bring the footer.
bool FooterController::AnyTabHasAppeared() {
    const FeatureConfiguration& switches = FeatureManager::Config();
    const ConfigItems& items = Configs();
    const bool worlds = switches.WorldsShop && HasPlayed(items.worldsShopConfig.FirstTimeAppearance);
    const bool powerups =
        switches.UpgradablePowerups && HasPlayed(items.upgradablePowerupsConfig.FirstTimeAppearance);
    const bool characters =
        switches.CharactersUnlocking && HasPlayed(items.charactersUnlocking.FirstTimeAppearance);
    const bool stickers =
        switches.StickerCollections && HasPlayed(items.stickerCollectionsConfig.FirstTimeAppearLevel);
    // The daily missions take the stickers' tab, so they bring the footer too.
    return worlds || powerups || characters || stickers || OptimizationHelper::IsDailyMissionsEnabled() ||
           OptimizationHelper::IsStarRoadEnabled();
}

void FooterController::CheckActive() {
    Object().SetActive(GameStateController::Instance()->IsFooterVisible() && AnyTabHasAppeared());
}

// The flags are set and cleared through the two callbacks, so a Select that returns early, on the
// tab already chosen, leaves them untouched.
void FooterController::Select(FooterButtonType type, bool isFooter) {
    Select(
        type,
        [this] {
            IsNavigating = true;
            GameStateController::Instance()->IsFooterNavigating = true;
        },
        [this] {
            IsNavigating = false;
            GameStateController::Instance()->IsFooterNavigating = false;
        },
        false, isFooter);
}

// Skips the flags and the old tab's Unselect, but sizes and positions still tween over
// ANIM_DURATION.
void FooterController::SelectInstant(FooterButtonType type) {
    Select(type, nullptr, nullptr, true, true);
}

void FooterController::Select(FooterButtonType type, std::function<void()> input,
                              std::function<void()> callback, bool isForce, bool isFooter) {
    // A repeated choice changes nothing, except that a press of Play from the footer itself may
    // start a game. Other features pass isFooter as false to select Play without that effect.
    if (!isForce && type == CurrentButtonSelect) {
        if (type == FooterButtonType::Play && isFooter && Configs().rebornMainScreenConfig.IsEnable() &&
            _playAction) {
            _playAction();
        }
        return;
    }
    // Runs before the tabs are told, so that the navigating flags are already up when their pages
    // open and close.
    if (input) {
        input();
    }
    Button(type).Select();
    if (!isForce) {
        // CurrentButtonSelect must still name the old tab here; it is overwritten just below.
        Button(CurrentButtonSelect).Unselect(ANIM_DURATION, type);
    }
    CurrentButtonSelect = type;
    SetAnchorPos(type);
    const FooterMetrics& metrics = MetricsNow();
    for (int i = 0; i < FOOTER_BUTTON_COUNT; ++i) {
        const bool chosen = i == static_cast<int>(type);
        FooterButton& button = *_buttons[i];
        // Ends the tweens of an earlier change, which would pull the tab towards its old place. It
        // has to come before the two new tweens, or it would kill them as well.
        Tween::KillAll(button.Object());
        ui::TweenSizeDelta(button, {chosen ? metrics.selectedWidth : metrics.buttonWidth, TAB_HEIGHT},
                           ANIM_DURATION);
        // Neighbours shift as well: going from Play to Worlds on an ordinary screen, Play moves
        // from 0 to -30 and Worlds from 126 to 96, while Stickers stays at -222.
        ui::TweenAnchoredX(button, TabCentre(metrics, i, static_cast<int>(type)), ANIM_DURATION)
            .Eased(IN_EASE);
    }
    if (callback) {
        // Unscaled time lets the callback, and with it the clearing of the flags, come even while
        // the game's time scale is zero.
        After(ANIM_DURATION, std::move(callback), TimeBase::Unscaled);
    }
}

void FooterController::SetAnchorPos(FooterButtonType type) {
    const FooterMetrics& metrics = MetricsNow();
    _selectionSlide.Kill();
    ui::TweenSizeDelta(*_selection,
                       {metrics.selectedWidth - 2 * SELECTION_INSET, TAB_HEIGHT - SELECTION_INSET},
                       ANIM_DURATION);
    _selectionSlide =
        ui::TweenAnchoredX(*_selection, metrics.anchors.at(static_cast<int>(type)), ANIM_DURATION)
            .Eased(IN_EASE);
}

} // namespace game
