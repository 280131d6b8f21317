#pragma once

#include "engine/render/paint/Shape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace game::endless {

/// The bottom band: the seven upgrade cards in a row that scrolls sideways, with an arrow at each end that
/// fades out where the row can go no further.
class UpgradeRow final : public engine::ui::Placeable<UpgradeRow> {
public:
    static constexpr float HEIGHT = 190;
    /// Of the row's width, per tap on an arrow.
    static constexpr float ARROW_STEP = 0.3f;

    engine::ui::ScrollView& Scroll() const { return *_scroll; }
    engine::SceneObject& Content() const { return _scroll->GetContent().Object(); }
    /// Covers the row while a level-up zooms out.
    engine::SceneObject& Blocker() const { return _blocker->Object(); }

    /// Each arrow shows while the row can scroll its way.
    void ScrollUpdate();
    void ScrollRight(float /*unused*/ = 0);
    void ScrollLeft(float /*unused*/ = 0);

private:
    void Build() override;
    engine::ui::CanvasGroup& AddArrow(const char* name, engine::Figure figure, engine::Vec2 anchor, float x);
    void OnStart() override;
    void ShowArrow(engine::ui::CanvasGroup& arrow, bool& shown, bool show);
    void ScrollBy(float step);

    engine::Ref<engine::ui::ScrollView> _scroll;
    engine::Ref<engine::ui::CanvasGroup> _left;
    engine::Ref<engine::ui::CanvasGroup> _right;
    engine::Ref<engine::ui::Rect> _blocker;
    bool _leftShown = true;
    bool _rightShown = true;
};

} // namespace game::endless
