#pragma once

#include "home/tutorials/TutorialOverlay.h"

namespace engine::ui {
class Button;
}

namespace game {

/// The home is in front, with no popup over it of those that hold no game state of their own: the hours away
/// and a rank-up.
bool IsHomeInFront();

/// An overlay over the home that shows once per install: when it is due, the home is in front and no other
/// tutorial is. Whether it was shown is saved at once under its key.
class OneTimeTutorial : public engine::ui::Widget {
public:
    bool IsShowing() const;
    /// Shows it if it is due now; run at each change of game state and as the tickets tutorial closes.
    void CheckAndShow();
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    explicit OneTimeTutorial(std::string_view shownKey) : _shownKey(shownKey) {}

    static bool ReadShown(std::string_view key);
    static void WriteShown(std::string_view key, bool shown);

    /// Its own conditions, beside those that every tutorial shares.
    virtual bool IsDue() const = 0;
    void BuildOverlay(std::string title, std::string text);
    /// Lifts `target` over the overlay with a hand on it; pressing it, when it is a button, hides the
    /// tutorial and runs its own action as well.
    void ShowOverlay(engine::SceneObject* target);
    /// Saves that it was shown, and lets go of the target.
    void HideOverlay();

    engine::SceneObject& Overlay() const { return *_overlay; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    /// After the home's own start, which opens the popups of its arrival: they go first.
    int StartOrder() const override;

    std::string_view _shownKey;
    bool _started = false;
    engine::Ref<engine::SceneObject> _overlay;
    TutorialHighlight _highlight;
    engine::Ref<engine::ui::Button> _targetButton;
};

} // namespace game
