/*
 * Builds the home's side button for the endless mode and decides at start whether it stays in
 * sight. Its caption and bar are worked out from saved keys alone, so they can be shown without
 * the endless scene. Where the first-time note has not been closed yet, a routine started here
 * opens the popup given through SetTutorial. A press hands over to the shared Loader, which does
 * the scene change.
 */
#include "endless/entry/EndlessModeButton.h"

#include "endless/core/EndlessPrefs.h"
#include "endless/core/Utility.h"
#include "endless/entry/EndlessModeFTUEPopup.h"
#include "endless/entry/Loader.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "home/tutorials/TicketsTutorialController.h"
#include "ui_toolkit/theme/Theme.h"

#include <algorithm>
#include <cstdint>

namespace game::endless {

using namespace engine;

namespace {

/// It stands in the left column.
constexpr int SIDE = -1;
constexpr float TUTORIAL_DELAY = 0.2f;
constexpr Vec2 BAR_SIZE{78, 10};
/// Above the caption, under the icon.
constexpr float BAR_LIFT = 31;

} // namespace

EndlessModeButton::EndlessModeButton()
    : HomeSideButton(
          {"endless", theme::Emoji("🕳️"), LevelText(), &theme::BLUE, SIDE},
          [this] { LoadEndlessHole(); },
          [this] { SetBadge(!EndlessModeFTUEPopup::TutorialHasBeenShown()); }) {}

void EndlessModeButton::SetTutorial(EndlessModeFTUEPopup& popup) {
    ftuePopup = popup;
}

bool EndlessModeButton::IsLive() {
    return FeatureManager::Config().EndlessMode &&
           ServiceLocator::GetGameCount() >= Configs().endlessModeConfig.FirstTimeAppearance;
}

float EndlessModeButton::SavedProgress() {
    const auto progress = static_cast<float>(LoadWhole(keys::LEVEL_POINTS, 1));
    // A broken requirement of nothing or less must not fill the bar with a division by zero.
    const auto required = static_cast<float>(std::max<std::int64_t>(LoadWhole(keys::REQUIRED_POINTS, 1), 1));
    // With 30 points saved out of 120 the bar gets 0.25. The map does not clamp, so points beyond
    // the requirement give a value above 1.
    return Utility::Remap(progress, 0, required, 0, 1);
}

std::string EndlessModeButton::LevelText() {
    return Tr("等级{0}", LoadWhole(keys::LEVEL, 1));
}

void EndlessModeButton::OnCreate() {
    auto& bar = theme::AddProgressBar(Content().Face(), "level", theme::GOLD)
                    .Sized(BAR_SIZE.x, BAR_SIZE.y)
                    .At(ui::BOTTOM, {0, BAR_LIFT});
    levelSlider = bar;
}

void EndlessModeButton::OnStart() {
    // Leaving here keeps a hidden button from starting the tutorial routine.
    if (!IsLive()) {
        Object().SetActive(false);
        return;
    }
    if (!EndlessModeFTUEPopup::TutorialHasBeenShown() && !TicketsTutorialController::IsShowingNow()) {
        StartRoutine(ShowTutorial());
    }
    levelSlider->SetValue(SavedProgress());
}

Routine EndlessModeButton::ShowTutorial() {
    co_await Seconds(TUTORIAL_DELAY);
    // The delay alone does not prove that the home is current, so the state is awaited too. The
    // popup is tested only after both waits, since it may not have been set.
    co_await Until([] { return GameStateController::Instance()->CurrentState() == GameState::Home; });
    if (ftuePopup) {
        ftuePopup->Show();
    }
}

void EndlessModeButton::LoadEndlessHole() {
    // The exchange sets the flag and tests its old value in one step. Nothing in this class clears
    // it, so one button object starts at most one load.
    if (std::exchange(_loadingStarted, true)) {
        return;
    }
    Loader::Get().LoadScene();
}

} // namespace game::endless
