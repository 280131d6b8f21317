/*
 * Builds the settings button and its popup, and keeps the two switches in step with the player's
 * saved data. Opening shows the popup, moves the game state to Settings and brings up the native
 * part; closing undoes all three. In the classic style a slide is added at both ends, and
 * _canClosePopup decides whether a close is accepted. Which links are visible is partly settled at
 * opening, from the channel and the test flag, and partly by the answer to the GDPR request.
 */
#include "home/settings/HomeSettings.h"

#include "foundation/ads/AdManager.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/KavrinServiceLocator.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "foundation/state/GameStateController.h"
#include "host/sdk/debug/DebuggerCanvas.h"
#include "platform_bridge/SDKManager.h"
#include "platform_bridge/qelt/CoreManager.h"

namespace game {
namespace {

using engine::Ease;
using engine::Figure;
using engine::Tween;

constexpr float BUTTON_SHOWN_X = 110;
constexpr float BUTTON_HIDDEN_X = 250;
constexpr float MARGIN = 16;
/// The card rests clear of the ad square, and waits below the tallest screen.
constexpr float CARD_SHOWN_Y = 80;
constexpr float CARD_HIDDEN_Y = -1000;
constexpr float CLASSIC_DIM = 0.4f;
constexpr float FADE_SECONDS = 0.3f;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float CELL_WIDTH = 200;

} // namespace

void HomeSettings::Build() {
    Placeable::Build();
    // A point without size, 16 + 110 = 126 in from the right edge. The button at X 110 therefore
    // rests 16 inside the edge, and at X 250 its right side is 124 beyond it.
    auto& corner =
        theme::AddRect(Object(), "corner").Sized(0).At(ui::TOP_RIGHT, {-MARGIN - BUTTON_SHOWN_X, -MARGIN});
    _settingsButton = theme::AddRoundButton(corner, "settings", Figure::Gear)
                          .At(ui::TOP_RIGHT, {BUTTON_SHOWN_X, 0})
                          .OnTap(this, &HomeSettings::CALLBACK_BUTTON_OpenSettings);

    _popup =
        theme::AddPopup(theme::AddCanvas(Object(), "front", theme::POPUP_ORDER), "popup", Tr("TXT_SETTINGS"))
            .Hidden();
    _popup->AddClose().OnTap(this, &HomeSettings::CALLBACK_BUTTON_CloseSettings);
    ui::Stack& card = _popup->Card();
    card.GetRect().SetAnchoredY(CARD_SHOWN_Y);
    ui::Stack& tiles = theme::AddRow(card, "switches");
    _sound =
        AddTile(tiles, "sound", Figure::Speaker, Tr("Sound"), &HomeSettings::CALLBACK_BUTTON_ToggleSound);
    _vibration = AddTile(tiles, "vibration", Figure::Vibration, Tr("TXT_VIBRATIONS"),
                         &HomeSettings::CALLBACK_BUTTON_ToggleVibrations);
    AddLinks(card);
}

HomeSettings::Tile HomeSettings::AddTile(engine::SceneObject& row, std::string name, Figure icon,
                                         std::string title, void (HomeSettings::*toggle)()) {
    theme::Button& button =
        theme::AddTile(row, std::move(name), theme::GREEN).Sized(CELL_WIDTH, 160).OnTap(this, toggle);
    theme::AddIcon(button.Face(), "icon", theme::Glyph(icon), 64).At(ui::TOP, {0, -12});
    ui::Label& text = theme::AddWorldText(button.Face(), "state", {}, 22).Wide(CELL_WIDTH - MARGIN);
    // The second style gives the title a label of its own, so ShowOn writes only the state below
    // it. The classic tile has one label for both, which is why the title is kept in the Tile.
    if (_style == Style::V2) {
        theme::AddWorldText(button.Face(), "title", title, 22)
            .Wide(CELL_WIDTH - MARGIN)
            .At(ui::TOP, {0, -80});
    }
    return {button, text.At(ui::BOTTOM, {0, 20}), std::move(title)};
}

void HomeSettings::AddLinks(engine::SceneObject& card) {
    ui::Grid& grid = theme::AddGrid(card, "links", 2, {CELL_WIDTH, 56});
    const auto link = [&](const char* name, const std::string& text, auto action) -> theme::Button& {
        return theme::AddButton(grid, name, text, theme::BLUE)
            .Sized(CELL_WIDTH, 56)
            .Font(20)
            .OnTap(this, action);
    };
    link("privacy", Tr("TXT_PRIVACY_POLICY"), &HomeSettings::CALLBACK_BUTTON_ShowPrivacyPolicy);
    link("agreement", Tr("TXT_USER_AGREEMENT"), &HomeSettings::CALLBACK_BUTTON_ShowUserAgreement);
    // This link and the next start hidden; ShowChannelButtons decides about them each time the
    // popup opens.
    _feedbackButton =
        link("feedback", Tr("TXT_FEEDBACK"), &HomeSettings::CALLBACK_BUTTON_OpenFeedBack).Hidden();
    _moreGameButton =
        link("more_games", Tr("TXT_MORE_GAMES"), &HomeSettings::CALLBACK_BUTTON_OpenMoreGame).Hidden();
    _GDPRObject =
        link("my_data", Tr("TXT_PRIVACY_SETTINGS"), [] { KavrinServiceLocator::Ads->ShowGDPRSettings(); });
    _cheatPanel = link("cheats", Tr("TXT_CHEATS"), &HomeSettings::OpenCheatPanel);
}

void HomeSettings::OnStart() {
    ShowOn(_vibration, PlayerData::Instance().vibrations);
    ShowOn(_sound, PlayerData::Instance().sound);
    // The answer comes through a callback, so the data link is switched there and not in this
    // method.
    KavrinServiceLocator::Ads->RequestGdprApplicability(
        [this](bool applies) { OnGDPRApplicabiliy(applies); });
    _sound.button->SetVisible(FeatureManager::Config().SoundFX.IsEnabled());
}

// Colours the tile and writes its state. A classic sound tile that is on reads as its title, a
// line break and the translated TXT_YES; in the second style the state stands alone.
void HomeSettings::ShowOn(const Tile& tile, bool on) const {
    tile.button->SetTone(on ? theme::GREEN : theme::GREY);
    tile.text->SetText(_style == Style::V2
                           ? Tr(on ? "开" : "关")
                           : fmt::format("{}\n{}", tile.title, Tr(on ? "TXT_YES" : "TXT_NO")));
}

void HomeSettings::DisplayWithAnimation(bool state) {
    // Quick calls in and out would otherwise leave two tweens pulling the button to different
    // places.
    _displayTween.Kill();
    _displayTween =
        ui::TweenAnchoredX(*_settingsButton, state ? BUTTON_SHOWN_X : BUTTON_HIDDEN_X, SLIDE_SECONDS)
            .Eased(state ? Ease::OutBack : Ease::OutQuad);
}

void HomeSettings::CALLBACK_BUTTON_OpenSettings() {
    _popup->SetVisible(true);
    if (_style == Style::Classic) {
        SlideIn();
    }
    GameStateController::Instance()->SetCurrentState(GameState::Settings);
    ShowChannelButtons();
    _cheatPanel->SetVisible(SDKManager::IsTest);
    SDKManager::ShowNative();
}

// Closing is refused from here until the dim has faded in, after 0.3 seconds. The card sets off
// 0.2 seconds late and travels for 0.2, so it lands at 0.4: a close can be accepted during its
// last 0.1 seconds.
void HomeSettings::SlideIn() {
    _canClosePopup = false;
    HomeUIRequested.Fire(false);
    ui::TweenAlpha(_popup->Dim(), CLASSIC_DIM, FADE_SECONDS).From(0).OnComplete(this, [this] {
        _canClosePopup = true;
    });
    ui::TweenAnchoredY(_popup->Card(), CARD_SHOWN_Y, SLIDE_SECONDS)
        .From(CARD_HIDDEN_Y)
        .Delay(SLIDE_SECONDS)
        .Eased(Ease::OutBack);
}

// Matches by substring, and case matters. A channel with the first name gets the feedback link,
// and the more-games link keeps the state it had, hidden since Build. One with only the second
// name gets both links, and any other channel neither.
void HomeSettings::ShowChannelButtons() {
    const std::string channel = Qelt::CoreManager::Instance()->GetChannel();
    const bool vivo = channel.find("vivo") != std::string::npos;
    const bool oppo = channel.find("oppo") != std::string::npos;
    _feedbackButton->SetVisible(vivo || oppo);
    if (!vivo) {
        _moreGameButton->SetVisible(oppo);
    }
}

void HomeSettings::CALLBACK_BUTTON_CloseSettings() {
    if (_style == Style::V2) {
        _popup->SetVisible(false);
    } else if (!CALLBACK_BUTTON_CloseSettingsAmazon()) {
        return;
    }
    // Set at once in both styles; the classic popup is still sliding away at this point.
    GameStateController::Instance()->SetCurrentState(GameState::Home);
    SDKManager::CloseNative();
}

bool HomeSettings::CALLBACK_BUTTON_CloseSettingsAmazon() {
    // Reads the permission and withdraws it in one step, so a second tap during the slide is
    // refused. The next opening grants it again.
    if (!std::exchange(_canClosePopup, false)) {
        return false;
    }
    // The dim takes 0.3 seconds and the card 0.2, so the card has arrived below before the popup
    // is hidden and the home is asked to come back.
    ui::TweenAlpha(_popup->Dim(), 0, FADE_SECONDS).OnComplete(this, [this] {
        _popup->SetVisible(false);
        HomeUIRequested.Fire(true);
    });
    // The card may still be on its way up, and that tween would fight the one that takes it down.
    Tween::KillAll(_popup->Card().Object());
    ui::TweenAnchoredY(_popup->Card(), CARD_HIDDEN_Y, SLIDE_SECONDS).From(CARD_SHOWN_Y);
    return true;
}

void HomeSettings::CALLBACK_BUTTON_ToggleVibrations() {
    PlayerData& profile = PlayerData::Instance();
    profile.vibrations = !profile.vibrations;
    profile.SaveData();
    ShowOn(_vibration, profile.vibrations);
    // Tests the value just stored, so the classic home vibrates on switching on, never on
    // switching off. The sound toggle is the reverse: it mutes the moving sound on switching off.
    if (_style == Style::Classic && profile.vibrations) {
        VibrationUtils::StrongVibrate();
    }
}

void HomeSettings::CALLBACK_BUTTON_ToggleSound() {
    PlayerData& profile = PlayerData::Instance();
    profile.sound = !profile.sound;
    profile.SaveData();
    ShowOn(_sound, profile.sound);
    if (_style == Style::Classic && !profile.sound) {
        SoundManager::MuteMovingSound();
    }
}

void HomeSettings::CALLBACK_BUTTON_OpenMoreGame() {
    SDKManager::ShowMoreGame();
}

void HomeSettings::CALLBACK_BUTTON_OpenFeedBack() {
    Qelt::CoreManager::Instance()->OpenFeedback();
}

void HomeSettings::CALLBACK_BUTTON_ShowPrivacyPolicy() {
    SDKManager::ShowPrivacy();
}

void HomeSettings::CALLBACK_BUTTON_ShowUserAgreement() {
    SDKManager::ShowUserAgree();
}

// Closes only the native part; the settings popup and the Settings state stay as they are.
void HomeSettings::OpenCheatPanel() {
    DebuggerCanvas::Instance().Open();
    SDKManager::CloseNative();
}

} // namespace game
