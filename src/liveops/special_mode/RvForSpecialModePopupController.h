#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/ui/LayoutGroup.h"

#include <functional>
#include <vector>

namespace game {

class RvButtonDecorator;
class SpecialModePreview;
class SpecialOfferTimer;

namespace theme {
class Button;
class Popup;
} // namespace theme

/// Offers, as Play is pressed, to play the next match in a special mode for a video: the battle royale and
/// the speed run in turn. Showing it opens the offer window, during which it stays away and the home's side
/// button offers the same mode. The video switches the mode and starts the match; "no thanks" starts it in
/// the mode there was. It answers once: whichever of the two comes first starts the match.
class RvForSpecialModePopupController final : public engine::ui::Widget {
public:
    static inline engine::Ref<RvForSpecialModePopupController> Instance;

    /// `callback` starts the match.
    void Show(std::function<void()> callback);
    bool IsShown() const;
    int CurrentModeIndex() const { return _currentModeIndex; }

    void CALLBACK_BUTTON_WatchRv();
    void CALLBACK_BUTTON_Skip();
    void OnVideoRewarded(bool rewarded);

private:
    void Build() override;
    void BuildButtons(engine::ui::Stack& card);
    void OnCreate() override;
    void Enter();
    void ShowPreview(int index);
    std::string ItemId() const;
    /// Runs the callback once, then waits: should the home refuse the start, the popup goes and the home is
    /// back in front.
    void Finish();
    engine::Routine AwaitRefusal();
    void Close();

    engine::Ref<theme::Popup> _popup;
    std::vector<engine::Ref<SpecialModePreview>> _previews;
    engine::Ref<theme::Button> _watch;
    engine::Ref<theme::Button> _decline;
    engine::Ref<engine::SceneObject> _particles;
    engine::Ref<SpecialOfferTimer> _timer;
    engine::Ref<RvButtonDecorator> _rvBtn;
    std::function<void()> _callback;
    int _currentModeIndex = 0;
    engine::RoutineHandle _promoHider;
    engine::RoutineHandle _refusal;
    engine::Sequence _entrance;
};

} // namespace game
