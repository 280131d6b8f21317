#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Ease.h"
#include "engine/ui/Canvas.h"

namespace game {

/// A cover that fades in and out. Put its looks in its own object, and what shows only while it is fully in,
/// such as a spinner, in Content. It hides itself when it starts.
class QuibLoadingPanel : public engine::ui::Placeable<QuibLoadingPanel> {
public:
    struct AnimationSettings {
        float duration = 0;
        engine::Ease easeType = engine::Ease::OutQuad;
    };
    using Event = engine::Signal<QuibLoadingPanel&>;

    Event FadeInStart;
    Event FadeInComplete;
    Event FadeOutStart;
    Event FadeOutComplete;
    Event TurnOnComplete;
    Event TurnOffComplete;

    AnimationSettings fadeInSettings;
    AnimationSettings fadeOutSettings;

    engine::ui::Rect& Content() const { return *_content; }

    void FadeIn();
    void FadeOut();
    /// These two run on real time and leave the content alone.
    engine::Routine FadeInAsync();
    engine::Routine FadeOutAsync();
    void TurnOn();
    void TurnOff();

private:
    void Build() override;
    void OnStart() override { SetShown(false); }
    void SetShown(bool shown);
    engine::Routine FadeAsync(AnimationSettings settings, bool in);

    engine::Ref<engine::ui::CanvasGroup> _fadeContent;
    engine::Ref<engine::ui::Rect> _content;
};

} // namespace game
