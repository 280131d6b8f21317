/*
 * Pops a row with the seconds left into view and has Hide shrink it away after a delay. Only the
 * inner content is switched off between uses.
 */
#include "match/flow/hud/UIRemainingTime.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float POP_SECONDS = 0.2f;
constexpr float SHOWN_SECONDS = 3;
constexpr int TICKS = 6;

} // namespace

void UIRemainingTime::Build() {
    Sized(300, 96);
    _content = theme::AddRow(*this, "content", 8).Hidden().Object();
    theme::AddIcon(*_content, "icon", theme::Emoji("⏰"), 68);
    const float size = LocalizationManager::GetLanguage() == "Japanese" ? 55 : 68;
    _remainingTimeText = theme::AddTitle(*_content, "seconds", "", size);
}

void UIRemainingTime::ShowRemainingTime(int seconds) {
    SoundManager::PlaySound("Timer_Tick", TICKS);
    SetVisible(true);
    _content->SetActive(true);
    // A shrink still running from Hide would pull against the new pop.
    Tween::KillAll(*_content);
    Tween::Scale(*_content, 1, POP_SECONDS).From(0).Eased(Ease::OutBack);
    _remainingTimeText->SetText(std::to_string(seconds) + Tr("TXT_GAME_SECOND"));
    After(SHOWN_SECONDS, [this] { Hide(); });
}

void UIRemainingTime::Hide() {
    // The content is switched off only when the shrink has ended; sooner, it would vanish without
    // the animation.
    Tween::Scale(*_content, 0, POP_SECONDS).OnComplete(this, [this] { _content->SetActive(false); });
}

} // namespace game
