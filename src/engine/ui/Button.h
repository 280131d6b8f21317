#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

/// Base of the widgets that the player works and that can be switched off. They have no look of their own.
class Control : public Widget, public PressListener {
public:
    /// Its own switch; a CanvasGroup above can still stop it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool AcceptsInput() const override { return _interactable; }

protected:
    virtual void OnInteractableChanged() {}

private:
    bool _interactable = true;
};

/// Makes its rectangle clickable.
class Button : public Placeable<Button, Control> {
public:
    Signal<> Clicked;

    /// Clicks it from code, unless it is switched off.
    void Click();

protected:
    virtual void OnClicked() { Clicked.Fire(); }

private:
    void OnClick(const PointerEvent& /*event*/) override { Click(); }
};

/// A button that flips between on and off.
class Toggle : public Placeable<Toggle, Button> {
public:
    explicit Toggle(bool on = false) : _on(on) {}

    Signal<bool> Changed;

    bool IsOn() const { return _on; }
    /// Raises Changed if it differs.
    void SetOn(bool on);
    void SetOnSilently(bool on);

protected:
    void OnClicked() override;
    virtual void OnStateChanged() {}

private:
    bool _on;
};

} // namespace engine::ui
