#pragma once

#include "engine/render/paint/Shape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace game::endless {

/// The bottom band: the seven upgrade cards in a row that scrolls sideways, with an arrow at each end. The
/// screen's manager takes the scroll and the arrows as the row starts, and fades each arrow out where the row
/// can go no further.
class UpgradeRow final : public engine::ui::Placeable<UpgradeRow> {
public:
    static constexpr float HEIGHT = 190;

    engine::ui::ScrollView& Scroll() const { return *_scroll; }
    engine::SceneObject& Content() const { return _scroll->GetContent().Object(); }
    /// Covers the row while a level-up zooms out.
    engine::SceneObject& Blocker() const { return _blocker->Object(); }

private:
    void Build() override;
    engine::ui::CanvasGroup& AddArrow(const char* name, engine::Figure figure, engine::Vec2 anchor, float x);
    void OnStart() override;

    engine::Ref<engine::ui::ScrollView> _scroll;
    engine::Ref<engine::ui::CanvasGroup> _left;
    engine::Ref<engine::ui::CanvasGroup> _right;
    engine::Ref<engine::ui::Rect> _blocker;
};

} // namespace game::endless
