#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Promise.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace game {

/// The belly's button on the home, with its "new" and "full" badges.
class HoleBellyV2MainMenuScreen final : public engine::ui::Placeable<HoleBellyV2MainMenuScreen> {
public:
    static constexpr float BADGE_SECONDS = 0.2f;

    engine::Signal<> Enter;

    /// Swallows the home's taps while the belly runs a sequence; it lies on a canvas above the home's.
    void SetBlocker(engine::ui::Rect& blocker) { _blocker = &blocker; }

    void Initialize();
    void SetEnabled(bool enabled, bool instantly);
    /// Animated, at most one badge changes per call: "new" first, then "full".
    engine::Promise SetIndicatorsEnabled(bool isNewEnabled, bool isFullEnabled, bool instantly);
    void SetBlockerEnabled(bool on);

    bool IsNewShown() const { return IsShown(*_indicatorNew); }
    bool IsFullShown() const { return IsShown(*_indicatorFull); }

private:
    void Build() override;
    void OnCreate() override { Initialize(); }

    static bool IsShown(const engine::ui::Rect& indicator) { return indicator.Object().IsActiveSelf(); }
    engine::Promise AnimateIndicator(engine::ui::Rect& indicator, bool isEnabled);
    static void ShowAtOnce(engine::ui::Rect& indicator, bool shown);

    engine::Ref<engine::ui::Rect> _indicatorNew;
    engine::Ref<engine::ui::Rect> _indicatorFull;
    engine::Ref<engine::ui::Rect> _blocker;
    bool _isInitialized = false;
};

} // namespace game
