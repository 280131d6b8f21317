#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

namespace theme {
class Button;
class ProgressBar;
} // namespace theme

/// The star road on the home: the crown rank held, the step being climbed as a bar, the crown total and that
/// step's prize. Crowns won since it last showed them count up. A tap opens the road without its animations.
class StarRoadHomeButtonController final : public engine::ui::Placeable<StarRoadHomeButtonController> {
public:
    static constexpr engine::Vec2 SIZE{400, 88};

    static inline engine::Ref<StarRoadHomeButtonController> Instance;

    /// The crown total last shown to the player.
    static int LastTotalCrownsValue();
    static void SetLastTotalCrownsValue(int crowns);

    void Refresh();
    void CALLBACK_BUTTON_Click();

private:
    void Build() override;
    void OnCreate() override;
    void OnEnable() override;

    void ShowComplete();
    void ShowPrize(int step);
    void SetNumber(int crowns);

    engine::Ref<theme::Button> _button;
    engine::Ref<engine::ui::Image> _rankIcon;
    engine::Ref<theme::ProgressBar> _bar;
    engine::Ref<engine::ui::Label> _crowns;
    engine::Ref<engine::ui::Image> _prizeBox;
    engine::Ref<engine::ui::Image> _prizeIcon;
    engine::Ref<engine::ui::Label> _prizeText;
    engine::Ref<engine::ui::Label> _maxReached;
    engine::Sequence _count;
};

} // namespace game
