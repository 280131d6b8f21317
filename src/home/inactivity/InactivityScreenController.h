#pragma once

#include "engine/core/Vectors.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SingletonMB.h"

#include <string_view>
#include <vector>

namespace engine::ui {
class CanvasGroup;
}

namespace game {

struct InactivityScreenConfig;

namespace theme {
class Button;
}

/// Lays an overlay over every screen once the player has left the mouse, the screen and the keys alone for
/// the configured number of seconds; only its button takes it away. Switched on or off for the whole run by
/// the remote configuration. Other features can hold it off by registering any object of theirs as a key.
class InactivityScreenController final : public engine::SingletonMB<InactivityScreenController> {
public:
    static constexpr std::string_view Tag = "Inactivity Screen MREC";
    // Of the button, in seconds.
    static constexpr float POP_DELAY = 0.25f;
    static constexpr float POP_SECONDS = 0.25f;
    static constexpr float SHRINK_SECONDS = 0.15f;

    /// Once, when the remote configuration has loaded. Switched off, the controller goes for good.
    void Initialize(const InactivityScreenConfig& config);
    void RegisterForceDoNotShow(const void* key);
    void UnregisterForceDoNotShow(const void* key);

    bool IsActive() const { return _isActive; }
    bool IsShowing() const { return _isActive && _isShowing; }
    /// The overlay's button.
    void Hide();

private:
    void Build() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    /// The mouse moved or scrolled, a finger or key is down, or text was typed, since the last frame.
    bool HasAnyInput();
    bool IsHeldOff() const;
    void Show();

    /// Of the last input or reset, in scaled game seconds.
    float _time = 0;
    float _showDelay = 0;
    bool _isShowing = false;
    bool _isActive = false;
    engine::Vec2 _pointer{};
    engine::Ref<engine::ui::CanvasGroup> _root;
    engine::Ref<theme::Button> _button;
    std::vector<const void*> _forceDoNotShowObjects;
    engine::Tween _buttonTween;
};

} // namespace game
