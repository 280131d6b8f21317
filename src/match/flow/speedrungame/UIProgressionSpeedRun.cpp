/*
 * Draws the bar of the eaten share with the record beneath it, and formats shares as text for this
 * widget and the game-over screen.
 */
#include "match/flow/speedrungame/UIProgressionSpeedRun.h"

#include "foundation/localization/LocalizationManager.h"
#include "ui_toolkit/theme/Theme.h"
#include "ui_toolkit/theme/Tones.h"

namespace game::speedrungame {

using namespace engine;

std::string ShareText(float share) {
    // Rounds to the nearest hundredth, so 0.87659 reads 87.66%.
    return fmt::format("{:.2f}%", share * 100);
}

void UIProgressionSpeedRun::Build() {
    Sized(296, 80);
    _progressionImage = theme::AddProgressBar(*this, "bar").Sized(296, 48).At(ui::TOP);
    _progressionImage->TextLabel().Font(30);
    _bestScoreText = theme::AddWorldText(*this, "best", "", 20).Sized(272, 28).At(ui::BOTTOM);
    _bestScoreText->Aligned(ui::RIGHT).Tinted(theme::GOLD.light);
}

void UIProgressionSpeedRun::SetProgression(float share) {
    _progressionImage->SetValue(share);
    _progressionImage->TextLabel().SetText(ShareText(share));
}

void UIProgressionSpeedRun::SetBest(float percent) {
    // The record is a percentage already, so it is not multiplied by 100 as in ShareText.
    _bestScoreText->SetText(fmt::format("{} {:.2f}%", Tr("TXT_GAME_BEST"), percent));
}

void UIProgressionSpeedRun::SetColor(Color color) {
    _progressionImage->SetTone(theme::ToneOf(theme::Legible(color)));
}

} // namespace game::speedrungame
