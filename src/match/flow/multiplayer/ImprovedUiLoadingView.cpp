/*
 * Turns the loading panel into a lobby with a circling glass, the player's name and flag, and a
 * count of joined players. UpdateLoading only stores a target; the AnimateBar routine walks the
 * shown share towards it in steps at random intervals and passes each step to SetProgress. A
 * second routine, started by Show as well, cycles the dots.
 */
#include "match/flow/multiplayer/ImprovedUiLoadingView.h"

#include "engine/core/Random.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/flow/multiplayer/PlayerFlagView.h"
#include "match/flow/rules/Lineup.h"
#include "ui_toolkit/bars/QuibTimer.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float GLASS_DEGREES_A_SECOND = 150;
constexpr float DOTS_INTERVAL = 0.5f;
constexpr int MOST_DOTS = 3;
constexpr float STEP = 0.1f;
/// Less than a step, and less than the whole, by more than any rounding.
constexpr float LEAST_LEAD = 0.09f;
// Repeated float steps of 0.1 may end a hair short of 1, so full is tested a little below it.
constexpr float FULL = 0.99f;

} // namespace

void LookingGlassView::Build() {
    _graphic = theme::AddIcon(*this, "glass", theme::Emoji("🔍"), 136).At(56, 0).Object();
}

void LookingGlassView::OnUpdate() {
    // Normalized every frame, as the rounding of many small turns would otherwise slowly distort
    // the rotation.
    const Quat turn = Object().LocalRotation() * FromEuler({0, 0, GLASS_DEGREES_A_SECOND * Time::Delta()});
    Object().SetLocalRotation(glm::normalize(turn));
    // The icon sits 56 off the turning object's centre. Undoing the parent's turn on it leaves the
    // circling but not the tilt.
    _graphic->SetLocalRotation(glm::inverse(Object().LocalRotation()));
}

void ImprovedUiLoadingView::Build() {
    UILoading::Build();
    // The base Build has to run first, since it makes the background image whose parent is the
    // window used here.
    SceneObject& window = *_loadingBackgroundImage->Object().Parent();
    window.AddChild<LookingGlassView>("lookingGlass").Sized(0).At(0, 16);
    auto& player = theme::AddRow(window, "player", 8).Padded({16, 4, 20, 4}).At(ui::BOTTOM, {0, 12});
    theme::AddPatch(player, "patch", theme::GLASS, FULLY_ROUND).Free();
    player.Object().AddChild<PlayerFlagView>("flag").Sized(36);
    theme::AddWorldText(player, "name", Lineup::PlayerName(), 24).Literal();

    // As wide as it gets, so that the words stand still while the dots come and go.
    _loadingText->SetText(Tr("Finding Players") + std::string(MOST_DOTS, '.'));
    _loadingText->Wide(_loadingText->PreferredSize().x + 1).Aligned(ui::LEFT);
}

void ImprovedUiLoadingView::Show() {
    UILoading::Show();
    _isBusy = true;
    SetProgress(_currentLoadPercent, false);
    _dots = 0;
    StartRoutine(QuibTimer::StartTimer(
        DOTS_INTERVAL, FOREVER, [this] { ShowNextDots(); }, true));
    StartRoutine(AnimateBar());
}

void ImprovedUiLoadingView::SetProgress(float percent, bool animated) {
    const float share = Clamp01(percent);
    // Rounded up, so any progress above 0 counts as at least one player: with 8 in all, a share of
    // 0.1 shows 1 and 0.3 shows 3.
    const int joined = CeilToInt(share * static_cast<float>(TotalPlayerCount()));
    _loadingBar->TextLabel().SetText(fmt::format("{} / {}", joined, TotalPlayerCount()));
    // A tween still running from the step before would go on writing over the new value.
    Tween::KillAll(*_loadingBar);
    if (animated) {
        _loadingBar->TweenValue(share, 0.05f);
    } else {
        _loadingBar->SetValue(share);
    }
}

void ImprovedUiLoadingView::ShowNextDots() {
    _loadingText->SetText(Tr("Finding Players") + std::string(_dots, '.'));
    // Runs 0, 1, 2, 3 and back to 0.
    _dots = (_dots + 1) % (MOST_DOTS + 1);
}

Routine ImprovedUiLoadingView::AnimateBar() {
    while (true) {
        // Steps only when a whole one fits below the target: with a target of 0.35 the bar goes
        // from 0.1 to 0.2 and 0.3, then waits, as the lead left is 0.05.
        if (_targetLoadPercent - _currentLoadPercent >= LEAST_LEAD) {
            _currentLoadPercent += STEP;
            SetProgress(_currentLoadPercent, true);
            _isBusy = _currentLoadPercent < FULL;
        }
        // Waits whether or not it stepped, so the loop gives up control on every pass. Near the
        // end of loading the pauses shorten and the last players join faster.
        co_await Seconds(_targetLoadPercent >= 0.9f ? Random::Range(0.1f, 0.2f) : Random::Range(0.2f, 0.5f));
    }
}

} // namespace game
