#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "liveops/common/TimerView.h"

namespace game {

namespace theme {
class Button;
}

/// A side button of the home that advertises a running offer and counts its time down. Its rectangle is the
/// slot that the column of side offers places; the tile inside slides out from beyond the right edge as it is
/// shown, and back as it is hidden. Show and Hide act only on a change. A subclass names its place in the
/// column and draws its picture on the face.
class AbstractStackableButtonView : public engine::ui::Widget {
public:
    static constexpr engine::Vec2 SIZE{96, 104};

    /// Tapped.
    engine::Signal<> Click;
    /// The countdown of a shown button has reached 0. The button stays until its owner hides it.
    engine::Signal<> TimerFinish;

    /// Lower stands higher in the column.
    virtual int Order() const = 0;

    /// Once: whether the button counts as shown is taken from its object being on.
    void Initialize();
    /// A button already shown keeps its countdown.
    void Show(int remainingSeconds, bool instantly);
    void Hide(bool instantly);
    bool IsShown() const { return _isEnabled; }

    void OnButtonClicked() { Click.Fire(); }
    void OnTimerFinished() { TimerFinish.Fire(); }

protected:
    /// Call it first from the subclass's own. It leaves the button hidden.
    void Build() override;
    /// Each time it comes, before its countdown starts: fill in the face.
    virtual void OnShow() = 0;

    engine::ui::Image& Face() const;
    theme::Button& ButtonTile() const { return *_button; }
    TimerView& Timer() const { return *_timerView; }

private:
    void OnStart() override;
    /// Where the tile rests, in its parent's space.
    engine::Vec3 Place(bool shown) const;

    engine::Ref<theme::Button> _button;
    engine::Ref<TimerView> _timerView;
    engine::Ref<engine::ui::Rect> _outPosition;
    engine::Ref<engine::ui::Rect> _inPosition;
    bool _isEnabled = false;
    bool _isInitialized = false;
    engine::Tween _slide;
};

} // namespace game
