#pragma once

#include "engine/scene/SingletonMB.h"
#include "liveops/common/ActiveOfferStackView.h"

namespace game {

/// The home's column of side buttons for running offers, kept in the order of their kinds: the special
/// offers (0), the special map (1), the special mode (2), the seasonal event (3). It works only while the
/// special map or the Christmas event is switched on; otherwise it ignores every call, and the buttons stay
/// where the home put them. Adds and removes within a frame give one layout, after the frame's updates.
class ActiveOfferStackController final : public engine::SingletonMB<ActiveOfferStackController> {
public:
    explicit ActiveOfferStackController(ActiveOfferStackView& view) : _activeOfferStackView(view) {}

    static bool IsEnabled();

    /// A button already in the column keeps its first order.
    void AddOffer(engine::ui::Rect& offerParent, int order);
    /// The button stays under the column; hiding it is its owner's business.
    void RemoveOffer(engine::ui::Rect& offerParent);
    const std::vector<ActiveOfferSlotModel>& Slots() const { return _slots; }

private:
    void OnLateUpdate() override;

    engine::Ref<ActiveOfferStackView> _activeOfferStackView;
    std::vector<ActiveOfferSlotModel> _slots;
    bool _isDirty = false;
    bool _instantly = false;
};

} // namespace game
