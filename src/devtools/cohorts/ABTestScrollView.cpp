#include "devtools/cohorts/ABTestScrollView.h"

#include "engine/storage/Preferences.h"
#include "host/sdk/DalvunaManager.h"

namespace game {

void ABTestScrollView::Build() {
    auto& column = theme::AddColumn(*this, "page", 8).Fill();
    _header = theme::AddHeading(column, "header", {}, 26).Literal().FillWidth().Tall(40);
    auto& scroll = theme::AddScroll(column, "cohorts", ui::VERTICAL, 8, 0).FillWidth().Flexible();
    _buttonParent = theme::AddGrid(scroll.GetContent(), "buttons", 2, {200, 52}, 8).At(ui::TOP);
}

void ABTestScrollView::FillPanel(const ABTest& test) {
    for (const TestGroup& group : test.tests) {
        // Names from the configuration are shown as they are, never read as markup.
        auto& button = theme::AddButton(*_buttonParent, group.TestName, group.TestName, theme::BLUE)
                           .Font(20)
                           .OnTap(this, [this, name = group.TestName] { Force(name); });
        button.TextLabel().Literal();
        _buttons.emplace_back(group.TestName, button);
    }
    _header->SetText(test.Title);
}

void ABTestScrollView::Force(const std::string& cohort) {
    // Read when the configuration is next taken into use, which is at the next start.
    engine::Preferences::SetString(DalvunaManager::FORCED_COHORT_KEY, cohort);
    Forced.Fire(cohort);
}

void ABTestScrollView::MarkForced(const std::string& cohort) {
    for (const auto& [name, button] : _buttons) {
        button->SetTone(name == cohort ? theme::GOLD : theme::BLUE);
    }
}

} // namespace game
