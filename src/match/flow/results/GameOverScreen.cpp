/*
 * Runs the common part of a match's end: a title that pops in, a dimmed background, the content
 * and the ways on. Build makes everything hidden or transparent, and Open then reveals it in a
 * timed sequence. The two signals of the continue group are passed to the UI manager, which
 * reloads the game with or without a rewarded video.
 */
#include "match/flow/results/GameOverScreen.h"

#include "match/core/BaseGameManager.h"
#include "match/core/BaseUIManager.h"
#include "match/core/hole/Hole.h"
#include "match/flow/results/Confetti.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// The title's heights count from this far above the screen's centre.
constexpr float HEADER_HEIGHT = 164;
// The title is a child of the header, so this places it 164 + 130 = 294 above the centre at first;
// the height given to Open counts from the header too.
constexpr float TITLE_START = 130;

} // namespace

void GameOverScreen::Build() {
    GetRect().Hidden();
    _background = theme::AddDim(*this, "background");
    _content = theme::AddGroup(*this, "content", 0);
    auto& header = theme::AddRect(*this, "header").Sized(0).At(0, HEADER_HEIGHT);
    _title = theme::AddTitle(header, "title", "", 80).Sized(500, 104).At(0, TITLE_START);
    _continueGroup = Object().AddChild<ContinueGroup>("continueGroup", ContinueGroup::Offer::Instead);
    _continueGroup->At(ui::CENTER, CONTINUE_PLACE);
    _continueGroup->Continued.Connect(this, &GameOverScreen::OnContinue);
    _continueGroup->Doubled.Connect(this, &GameOverScreen::OnDouble);
    _confetti = Object().AddChild<Confetti>("confetti");
}

void GameOverScreen::Open(std::string title, float continueDelay, float titleHeight) {
    SetVisible(true);
    // The names over the holes would read through the dim, between the results.
    for (const auto& hole : BaseGameManager::Instance->CurrentHoles()) {
        hole->references.pseudoObject->SetActive(false);
    }
    _title->SetText(std::move(title));
    // The title pops up within 0.35 s, starts to move to its final height at 0.5 s and gets there
    // at 0.8 s, just as the dim and the content begin to fade in. Changing one of these delays
    // means changing the others with it.
    Tween::Scale(*_title, _title->Object().LocalScale(), 0.35f).From(0).Eased(Ease::OutBack);
    ui::TweenAnchoredY(*_title, titleHeight, 0.3f).Delay(0.5f);
    ui::TweenAlpha(*_background, END_SCREEN_DIM, 0.3f).From(0).Delay(0.8f);
    ui::TweenAlpha(*_content, 1, 0.3f).Delay(0.8f);
    _continueGroup->Show(continueDelay);
}

void GameOverScreen::Celebrate() {
    // Only the burst's delay is set here, so it can be called together with Open and still come
    // later.
    _confetti->Burst(RESULTS_DELAY);
}

void GameOverScreen::OnContinue() {
    BaseUIManager::BaseInstance->CALLBACK_BUTTON_ReloadGame();
}

void GameOverScreen::OnDouble() {
    BaseUIManager::BaseInstance->CALLBACK_BUTTON_ReloadGameWithRewarded();
}

} // namespace game
