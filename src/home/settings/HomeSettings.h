#pragma once

#include "ui_toolkit/theme/Theme.h"

namespace game {

/// The settings button, at its parent's top right, and the popup that it opens. On the classic home the popup
/// slides, and refuses to close until it has arrived; on the second home it is simply there.
class HomeSettings : public ui::Placeable<HomeSettings> {
public:
    enum class Style { Classic, V2 };

    explicit HomeSettings(Style style) : _style(style) {}

    /// The classic popup asks for the rest of the home to make way (false) and to come back (true).
    engine::Signal<bool> HomeUIRequested;

    /// Slides the button in or out.
    void DisplayWithAnimation(bool state);

    void CALLBACK_BUTTON_OpenSettings();
    void CALLBACK_BUTTON_CloseSettings();
    /// Only the classic popup's slide; false when it is refused.
    bool CALLBACK_BUTTON_CloseSettingsAmazon();
    void CALLBACK_BUTTON_ToggleVibrations();
    void CALLBACK_BUTTON_ToggleSound();
    void CALLBACK_BUTTON_OpenMoreGame();
    void CALLBACK_BUTTON_OpenFeedBack();
    void CALLBACK_BUTTON_ShowPrivacyPolicy();
    void CALLBACK_BUTTON_ShowUserAgreement();
    void OpenCheatPanel();

private:
    /// One of the two large on/off tiles.
    struct Tile {
        engine::Ref<theme::Button> button;
        engine::Ref<ui::Label> text;
        std::string title;
    };

    void Build() override;
    void OnStart() override;

    Tile AddTile(engine::SceneObject& row, std::string name, engine::Figure icon, std::string title,
                 void (HomeSettings::*toggle)());
    void AddLinks(engine::SceneObject& card);
    void ShowOn(const Tile& tile, bool on) const;
    void SlideIn();
    void ShowChannelButtons();
    void OnGDPRApplicabiliy(bool applies) { _GDPRObject->SetVisible(applies); }

    Style _style;
    engine::Ref<theme::Button> _settingsButton;
    engine::Ref<theme::Popup> _popup;
    Tile _vibration;
    Tile _sound;
    engine::Ref<theme::Button> _GDPRObject;
    engine::Ref<theme::Button> _feedbackButton;
    engine::Ref<theme::Button> _moreGameButton;
    engine::Ref<theme::Button> _cheatPanel;
    engine::Tween _displayTween;
    bool _canClosePopup = false;
};

} // namespace game
