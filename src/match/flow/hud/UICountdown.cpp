/*
 * Shows the numbers before play and, with the feature on, the mission rows under them. Show pops
 * the whole content up, SetCountdown changes the number, and Hide shrinks the content away.
 */
#include "match/flow/hud/UICountdown.h"

#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/core/ports/MapMissionsPort.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float POP_SECONDS = 0.2f;
constexpr float JAPANESE_START_SIZE = 40;

} // namespace

void UICountdown::Build() {
    _content = theme::AddRect(*this, "content").Hidden();
    _stage = theme::AddRect(*_content, "stage").Sized(260, 110).At(0, 212);
    // The enlargement sits on the stage because the number's own scale is animated from 0 to 1 at
    // each change.
    _stage->Object().SetLocalScale(1.9f);
    _countdownText = theme::AddTitle(*_stage, "number", "", 84).Fill();
    _missions = theme::AddRect(*_content, "missions").Sized(464, 176).At(0, -200);
}

void UICountdown::Show() {
    _content->SetVisible(true);
    Tween::Scale(*_content, 1, POP_SECONDS).From(0).Eased(Ease::OutBack);
    if (OptimizationHelper::IsMissions2Enabled()) {
        MapMissionsPort::Get().ShowMissionRows(*_missions);
    }
}

void UICountdown::Hide() {
    // Hidden only once it has shrunk, so IsShowing stays true for another 0.2 seconds.
    Tween::Scale(*_content, 0, POP_SECONDS).OnComplete(this, [this] { _content->SetVisible(false); });
}

void UICountdown::SetCountdown(int countdown) {
    Tween::Scale(*_countdownText, 1, POP_SECONDS).From(0).Eased(Ease::OutBack);
    _countdownText->SetText(countdown > 0 ? std::to_string(countdown) : Tr("TXT_GAME_GO"));
    // The Japanese start word is set at 40 instead of 84.
    if (countdown <= 0 && LocalizationManager::GetLanguage() == "Japanese") {
        _countdownText->SetFontSize(JAPANESE_START_SIZE);
    }
}

} // namespace game
