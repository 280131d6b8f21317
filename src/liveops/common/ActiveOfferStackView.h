#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Rect.h"

#include <vector>

namespace game {

/// One side button in the column of running offers.
struct ActiveOfferSlotModel {
    engine::Ref<engine::ui::Rect> transform;
    /// The kind of offer; lower stands higher.
    int order = 0;
};

/// Places the side buttons of running offers one under another, each `padding` above the next, centres the
/// column on its own rectangle and shrinks it to fit when it is taller. Laid out again whenever its own
/// height changes, as it does with the screen.
class ActiveOfferStackView final : public engine::ui::Placeable<ActiveOfferStackView> {
public:
    /// Between one button and the next, in canvas units.
    float padding = 10;

    /// The buttons' parent.
    engine::ui::Rect& Content() const { return *_content; }
    /// Moves the button under the column, where it stands, at the scale it had.
    void AddOffer(engine::ui::Rect& offerParent);
    void UpdatePositions(const std::vector<ActiveOfferSlotModel>& slots, bool instantly);

private:
    static constexpr float MOVE_SECONDS = 0.2f;

    void Build() override;
    void OnLateUpdate() override;
    engine::Tween Move(engine::Tween tween, bool instantly);

    engine::Ref<engine::ui::Rect> _content;
    std::vector<ActiveOfferSlotModel> _currentSlots;
    std::optional<float> _lastHeight;
    engine::Tween _contentMove;
    engine::Tween _shrink;
};

} // namespace game
