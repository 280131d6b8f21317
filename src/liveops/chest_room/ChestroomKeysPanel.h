#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include <array>
#include <optional>

namespace game {

/// A small panel that slides in from the left edge with the three keys, lit for those held: for a few
/// seconds in a match after a key is found, and at home while one or two are held. Each scene that shows it
/// makes its own.
class ChestroomKeysPanel final : public engine::Component {
public:
    static constexpr int SLOTS = 3;
    /// Of the slide, in seconds.
    static constexpr float MOVE_SECONDS = 0.2f;
    /// After a new key, until the panel slides out by itself.
    static constexpr float HIDE_AFTER_KEY = 2.85f;

    static inline engine::Ref<ChestroomKeysPanel> Instance;

    void Show();
    void Hide(float delay);
    /// `keys` is the new count, 1 to 3: that slot lights up with a flourish, then the panel goes.
    void AddKey(int keys);
    /// The home's resting place moves to this height of the screen, in pixels; where it is shown, it
    /// slides there.
    void SetInSocketYPosition(float screenY);

    bool IsShowed() const { return _isShowed; }
    /// Lit, for the keys held.
    bool IsLit(int slot) const;
    /// Where it rests when shown, in the units of its canvas, from the left middle of the screen.
    engine::Vec2 InPosition() const;

private:
    void Build() override;
    void OnCreate() override { Instance = this; }
    void SetLit(int slot, bool lit);
    void SlideTo(engine::Vec2 position);
    void PlayParticles(int slot);
    void KeepMarkersClear();

    engine::Ref<engine::ui::Rect> _content;
    std::array<engine::Ref<engine::ui::Image>, SLOTS> _keyImages;
    engine::Ref<engine::ui::Image> _particles;
    /// The home's resting height; the match's is fixed.
    float _inSocketY = 0;
    bool _isShowed = false;
    bool _keptClear = false;
    engine::Tween _slide;
    engine::Tween _slideOut;
};

} // namespace game
