/*
 * Runs clicks and switches for controls, calling the change hooks only on a real change and with
 * the new state already stored.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) {
        OnInteractableChanged();
    }
}

void Button::Click() {
    if (IsInteractable() && IsRunning()) {
        OnClicked();
    }
}

void Toggle::SetOn(bool on) {
    if (on != _on) {
        SetOnSilently(on);
        Changed.Fire(on);
    }
}

void Toggle::SetOnSilently(bool on) {
    if (std::exchange(_on, on) != on) {
        OnStateChanged();
    }
}

void Toggle::OnClicked() {
    // Flips first, so Changed fires before Clicked.
    SetOn(!_on);
    Button::OnClicked();
}

} // namespace engine::ui
