#include "progression/daily_missions/DailyMissionsPageController.h"

#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "home/footer/FooterController.h"
#include "progression/daily_missions/DailyMissionView.h"
#include "progression/daily_missions/DailyMissionsController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float ROW_WIDTH = 508;
/// The balances stand over the page's top left corner while it shows, so the title and the rows go lower.
constexpr float BALANCES_ROOM = 64;

void SetState(GameState state) {
    GameStateController::Instance()->SetCurrentState(state);
}

} // namespace

DailyMissionsPageController::DailyMissionsPageController() : FooterPage(Tr("TXT_DM_TITLE"), theme::GREEN) {}

void DailyMissionsPageController::BuildBody(ui::Rect& body) {
    Instance = this;
    Object().Add<DisableIfDailyMissionNotActive>();
    Title().At(0, -4 - BALANCES_ROOM);
    body.SetInsets({0, FooterLayout::HEADER + BALANCES_ROOM, 0, FooterLayout::HEIGHT});
    // Room above and below for a row that swells once its mission is complete.
    _scroll = theme::AddScroll(body, "rows", ui::VERTICAL, 12, {16, 12, 16, 12});
    for (int i = 0; i < DailyMissionsController::MISSION_COUNT; ++i) {
        _views.push_back(_scroll->GetContent()
                             .Object()
                             .AddChild<DailyMissionView>(fmt::format("slot{}", i))
                             .Wide(ROW_WIDTH));
    }
}

void DailyMissionsPageController::Show(int dir) {
    SlideIn(dir);
    SetState(GameState::DailyMissions);
    _scroll->SetNormalizedPosition(ui::VERTICAL, 1);
    RefreshData();
    _promoHider.Stop();
    _promoHider = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
}

void DailyMissionsPageController::RefreshData() {
    static const std::vector<DailyMissionProgress> NONE;
    DailyMissionsController* controller = DailyMissionsController::Instance.Get();
    const std::vector<DailyMissionProgress>& missions = controller ? controller->GetActiveMissions() : NONE;
    for (std::size_t i = 0; i < _views.size(); ++i) {
        DailyMissionView& view = *_views[i];
        view.SetVisible(i < missions.size());
        if (i < missions.size()) {
            view.Object().SetLocalScale(1);
            view.Initialize(missions[i]);
        }
    }
}

void DailyMissionsPageController::CALLBACK_BUTTON_Close(int dir) {
    _promoHider.Stop();
    // The screen that opens next sets the state; should none have, the home is in front again.
    SlideOut(dir, [] {
        if (GameStateController::Instance()->CurrentState() == GameState::DailyMissions) {
            SetState(GameState::Home);
        }
    });
}

void DailyMissionsPageController::Hide() {
    _promoHider.Stop();
    PopOut();
    SetState(GameState::Home);
}

void DailyMissionsPageController::OnCloseTapped() {
    if (FooterController::Instance) {
        // The tab and the page agree: the footer slides the page out, and Play brings the home back.
        FooterController::Instance->Button(FooterButtonType::Play).CALLBACK_BUTTON_OnButtonPressed();
    } else {
        CALLBACK_BUTTON_Close();
    }
}

std::vector<const DailyMissionView*> DailyMissionsPageController::Rows() const {
    std::vector<const DailyMissionView*> rows;
    for (const Ref<DailyMissionView>& view : _views) {
        if (view->Object().IsActiveSelf()) {
            rows.push_back(&*view);
        }
    }
    return rows;
}

void DisableIfDailyMissionNotActive::OnEnable() {
    if (!Configs().dailyMissionsConfig.IsEnabled) {
        Object().SetActive(false);
    }
}

} // namespace game
