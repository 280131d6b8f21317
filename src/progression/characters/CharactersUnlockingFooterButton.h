#pragma once

#include "engine/scene/Component.h"
#include "home/footer/FooterButton.h"

namespace game {

namespace theme {
class ProgressBar;
} // namespace theme

/// The footer's Holes tab: it wears the selected character's icon, shows the rank road's bar while that road
/// is used, and opens the characters page of whichever system is live. Locked until one of them has come.
class CharactersUnlockingFooterButton final : public engine::Component {
public:
    explicit CharactersUnlockingFooterButton(FooterButton& footerButton) : _footerButton(footerButton) {}

    /// The footer's way in, from side `dir`.
    void CALLBACK_BUTTON_Open(int dir);
    /// The footer's way out, towards side `dir`.
    void CALLBACK_BUTTON_Close(int dir);
    /// Badge handlers; the value is not used.
    void UpdateProgress(bool b);
    void CharacterSelected(bool b);

private:
    void Build() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    engine::Ref<FooterButton> _footerButton;
    engine::Ref<theme::ProgressBar> _progressBar;
};

} // namespace game
