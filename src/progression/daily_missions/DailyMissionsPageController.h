#pragma once

#include "engine/motion/Routine.h"
#include "engine/ui/ScrollView.h"
#include "home/footer/FooterPage.h"

#include <vector>

namespace game {

class DailyMissionView;

/// The daily missions' page, on the footer's Stickers tab: a row for each active mission.
class DailyMissionsPageController final : public FooterPage {
public:
    static inline engine::Ref<DailyMissionsPageController> Instance;

    DailyMissionsPageController();

    /// Slides in from the side `dir` (-1 or 1) with every row brought up to date.
    void Show(int dir);
    void Open(int dir) { Show(dir); }
    /// The footer left the tab: it slides out towards `dir`, and the next screen sets the state.
    void CALLBACK_BUTTON_Close(int dir);
    /// Its own way out, where there is no footer to go through.
    void CALLBACK_BUTTON_Close() { Hide(); }
    void Hide();
    /// Row i shows active mission i.
    void RefreshData();

    /// The rows on show, top to bottom.
    std::vector<const DailyMissionView*> Rows() const;

private:
    void BuildBody(engine::ui::Rect& body) override;
    void OnCloseTapped() override;

    std::vector<engine::Ref<DailyMissionView>> _views;
    engine::Ref<engine::ui::ScrollView> _scroll;
    engine::RoutineHandle _promoHider;
};

/// Hides its object whenever it is enabled while the daily missions are switched off.
class DisableIfDailyMissionNotActive final : public engine::Component {
private:
    void OnEnable() override;
};

} // namespace game
