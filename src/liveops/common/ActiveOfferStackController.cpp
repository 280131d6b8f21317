/*
 * Keeps the slots sorted and passes them to the view at most once a frame. AddOffer puts the
 * button under the view at once, but its position waits: adds and removes only set _isDirty, and
 * OnLateUpdate lays the column out and clears it.
 */
#include "liveops/common/ActiveOfferStackController.h"

#include "foundation/features/FeatureManager.h"

#include <algorithm>

namespace game {

using namespace engine;

bool ActiveOfferStackController::IsEnabled() {
    const FeatureConfiguration& switches = FeatureManager::Config();
    return switches.SpecialMapV2 || switches.SeasonalEventChristmas;
}

void ActiveOfferStackController::AddOffer(ui::Rect& offerParent, int order) {
    const auto held = [&](const ActiveOfferSlotModel& slot) { return slot.transform.Get() == &offerParent; };
    if (!IsEnabled() || std::ranges::any_of(_slots, held)) {
        return;
    }
    // Only the first change since the last layout decides: two buttons added to an empty column in
    // one frame both appear in place.
    if (!_isDirty) {
        // The first button of an empty column stands in place at once; later ones move into theirs.
        _instantly = _slots.empty();
    }
    _slots.push_back({offerParent, order});
    // Stable, so equal orders stay in order of arrival; with 0 and 3 held, a new 1 lands between
    // them.
    std::ranges::stable_sort(_slots, {}, &ActiveOfferSlotModel::order);
    _activeOfferStackView->AddOffer(offerParent);
    _isDirty = true;
}

void ActiveOfferStackController::RemoveOffer(ui::Rect& offerParent) {
    if (!IsEnabled()) {
        return;
    }
    // Slots whose reference has become empty are dropped on the same pass.
    std::erase_if(_slots, [&](const ActiveOfferSlotModel& slot) {
        return !slot.transform || slot.transform.Get() == &offerParent;
    });
    _isDirty = true;
}

void ActiveOfferStackController::OnLateUpdate() {
    if (IsEnabled() && _isDirty && _activeOfferStackView) {
        _activeOfferStackView->UpdatePositions(_slots, _instantly);
        _isDirty = false;
        _instantly = false;
    }
}

} // namespace game
