#pragma once

#include "foundation/boot/ABTestController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

/// One page of the cohort window: an A/B test's title and a button for each of its cohorts, which forces that
/// cohort from the next start on. Each button is named for its cohort.
class ABTestScrollView : public ui::Placeable<ABTestScrollView> {
public:
    /// Raised with the cohort's name after a press has forced it.
    engine::Signal<const std::string&> Forced;

    void FillPanel(const ABTest& test);
    /// The forced cohort's button in gold, the others in blue.
    void MarkForced(const std::string& cohort);
    const std::string& Header() const { return _header->Text(); }

private:
    void Build() override;
    void Force(const std::string& cohort);

    engine::Ref<ui::Label> _header;
    engine::Ref<ui::Grid> _buttonParent;
    std::vector<std::pair<std::string, engine::Ref<theme::Button>>> _buttons;
};

} // namespace game
