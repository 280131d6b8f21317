/*
 * Forwards the chest room port to ChestroomController and the room's events. Questions and
 * counting go to the controller's static functions, which need no instance, while the calls that
 * show or move panels go through the live instance and do nothing without one.
 */
#include "liveops/chest_room/ChestroomAdapter.h"

#include "liveops/chest_room/ChestroomController.h"
#include "liveops/chest_room/ChestroomEvents.h"

namespace game {
namespace {

/// The service is made by the boot scene; without it the room's screens are simply not there.
template <class Action>
void WithController(Action action) {
    if (ChestroomController* controller = ChestroomController::Instance.Get()) {
        action(*controller);
    }
}

} // namespace

bool ChestroomAdapter::IsLive() const {
    return ChestroomController::IsLive();
}

int ChestroomAdapter::KeysCount() const {
    return ChestroomController::KeysCount();
}

void ChestroomAdapter::CollectKey(bool showSideDisplay, int count) {
    ChestroomController::CollectKey(showSideDisplay, count);
}

void ChestroomAdapter::DestroyAllKeys() {
    // Sent as a signal, because the keys belong to the match's spawner, which connects to it when
    // created; the controller holds no list of them.
    ChestroomEvents::KeysWithdrawn.Fire();
}

bool ChestroomAdapter::IsChestroomKeyLevel(int gameCount) const {
    return ChestroomController::IsChestroomKeyLevel(gameCount);
}

void ChestroomAdapter::UpdateChestroomKeySpawnCounter() {
    ChestroomController::UpdateChestroomKeySpawnCounter();
}

void ChestroomAdapter::ShowChestroomKeysPanel() {
    WithController([](ChestroomController& controller) { controller.ShowChestroomKeysPanel(); });
}

void ChestroomAdapter::HideChestroomKeysPanel() {
    WithController([](ChestroomController& controller) { controller.HideChestroomKeysPanel(); });
}

void ChestroomAdapter::ShowChestroomPanel(std::function<void()> closed) {
    // Not done through WithController, because the caller still has to hear that the room is
    // closed when there is no service. The callback is moved only in the first branch, so the
    // second still holds it.
    if (ChestroomController* controller = ChestroomController::Instance.Get()) {
        controller->ShowChestroomPanel(std::move(closed));
    } else if (closed) {
        closed();
    }
}

void ChestroomAdapter::SetInSocketYPosition(float screenY) {
    WithController([screenY](ChestroomController& controller) { controller.SetInSocketYPosition(screenY); });
}

} // namespace game
