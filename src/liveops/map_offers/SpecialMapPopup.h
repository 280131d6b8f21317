#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"

#include <functional>

namespace game {

class TimerView;

namespace theme {
class Button;
class Popup;
} // namespace theme

/// The card that both special-map offers show: a world's picture on turning rays, its name, a big button
/// that plays it (`watch`) and a "no thanks" (`decline`) that grows in only after a while. The second
/// version's card also counts its time down. It fills its parent, a canvas of popups.
class SpecialMapPopup final : public engine::ui::Placeable<SpecialMapPopup> {
public:
    struct Texts {
        std::string title;
        std::string headline;
    };

    SpecialMapPopup(Texts texts, bool withTimer) : _texts(std::move(texts)), _withTimer(withTimer) {}

    engine::Signal<> Watch;
    engine::Signal<> Decline;

    /// `name` is a phrase key.
    void ShowMap(engine::Sprite picture, const std::string& name);
    /// Fades in, pops the card and, late, the "no thanks".
    void Open();
    void Close();
    bool IsOpen() const { return _open; }
    /// Taps wait, as while a video plays.
    void SetInteractable(bool interactable);
    /// Once a match has been asked for: no taps while the home leaves for it. Should the home refuse it (too
    /// soon after it came up, or offline), `refused` runs and the card takes taps again.
    void AwaitStart(std::function<void()> refused);

    theme::Button& WatchButton() const { return *_watch; }
    /// Only on the card that counts down.
    TimerView* Timer() const { return _timer.Get(); }

private:
    void Build() override;
    void BuildStage(engine::ui::Stack& card);
    void BuildTimer(engine::ui::Stack& card);
    engine::Routine WaitForRefusal(std::function<void()> refused);

    Texts _texts;
    bool _withTimer;
    bool _open = false;
    engine::Ref<theme::Popup> _popup;
    engine::Ref<engine::ui::Image> _picture;
    engine::Ref<engine::ui::Label> _name;
    engine::Ref<theme::Button> _watch;
    engine::Ref<theme::Button> _decline;
    engine::Ref<TimerView> _timer;
    engine::Tween _declineGrowth;
    engine::RoutineHandle _awaitingStart;
};

} // namespace game
