#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/star_road/CrownsController.h"

namespace game {

class Confetti;
namespace theme {
class Button;
}

/// Over the star road: the old crown rank shakes until it bursts, and the new one takes its place with its
/// name and what it means. Its button and a tap anywhere on it close it.
class StarRoadNewRank final : public engine::ui::Widget {
public:
    /// `previous` is none in the first rank, which then simply appears.
    void Show(const CrownsController::RankParameters* previous,
              const CrownsController::RankParameters& reached);
    void Hide();
    bool IsShown() const { return _shown; }

private:
    void Build() override;
    void Burst(const CrownsController::RankParameters& reached);
    void SetGlowOfOldMedal(float whiteness);
    void Pop(engine::ui::Widget& widget, float delay, float seconds = 0.3f);

    bool _shown = false;
    engine::Ref<engine::ui::CanvasGroup> _group;
    engine::Ref<engine::ui::Image> _rays;
    engine::Ref<engine::ui::Image> _glow;
    engine::Ref<engine::ui::Image> _oldMedal;
    engine::Ref<engine::ui::Image> _newMedal;
    engine::Ref<engine::ui::Label> _reached;
    engine::Ref<engine::ui::Label> _name;
    engine::Ref<engine::ui::Label> _description;
    engine::Ref<theme::Button> _back;
    engine::Ref<engine::ui::Label> _tapToContinue;
    engine::Ref<Confetti> _confetti;
    engine::Sequence _motion;
};

} // namespace game
