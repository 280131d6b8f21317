/*
 * Ties a sliding tile to the offer column and to a countdown. Show claims the slot in
 * ActiveOfferStackController, lets the subclass draw its face, then starts the TimerView; Hide
 * undoes this and gives the slot back once the tile has left. _isEnabled turns at the start of
 * either call, so IsShown is already false while the tile is still sliding out.
 */
#include "liveops/common/AbstractStackableButtonView.h"

#include "liveops/common/ActiveOfferStackController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float SHOW_SECONDS = 0.3f;
constexpr float HIDE_SECONDS = 0.15f;
/// Beyond the right edge, tile and all.
constexpr float TUCKED_AWAY = 140;
constexpr float TIMER_FONT = 20;

} // namespace

void AbstractStackableButtonView::Build() {
    Widget::Build();
    GetRect().Sized(SIZE.x, SIZE.y);
    _outPosition = theme::AddRect(*this, "outPosition").Sized(0);
    _inPosition = theme::AddRect(*this, "inPosition").Sized(0).At(0, 0);
    _inPosition->SetAnchoredX(TUCKED_AWAY);
    _button = theme::AddTile(*this, "button", theme::GOLD).Sized(SIZE.x, SIZE.y);
    ui::Label& timer =
        theme::AddWorldText(_button->Face(), "timer", "00:00", TIMER_FONT).At(ui::BOTTOM, {0, 10});
    _timerView = timer.Object().Add<TimerView>(timer);
    // Waits out of sight for its first Show.
    SetVisible(false);
}

ui::Image& AbstractStackableButtonView::Face() const {
    return _button->Face();
}

void AbstractStackableButtonView::OnStart() {
    _button->OnTap(this, &AbstractStackableButtonView::OnButtonClicked);
    Initialize();
}

// Show and Hide call this before they read the flag, since either may come ahead of OnStart; the
// later call from OnStart then cannot overwrite what they set.
void AbstractStackableButtonView::Initialize() {
    if (!std::exchange(_isInitialized, true)) {
        _isEnabled = Object().IsActiveSelf();
    }
}

// Despite the names, _outPosition is the resting place in view and _inPosition the one tucked away
// to the right.
Vec3 AbstractStackableButtonView::Place(bool shown) const {
    return (shown ? _outPosition : _inPosition)->Object().LocalPosition();
}

void AbstractStackableButtonView::Show(int remainingSeconds, bool instantly) {
    Initialize();
    if (std::exchange(_isEnabled, true)) {
        return;
    }
    _slide.Kill();
    if (ActiveOfferStackController* stack = ActiveOfferStackController::Instance()) {
        stack->AddOffer(GetRect(), Order());
    }
    SetVisible(true);
    OnShow();
    // Dropped before connecting, so that the button holds one connection at most and TimerFinish
    // is not raised twice.
    _timerView->Finish.Disconnect(this);
    _timerView->Finish.Connect(this, &AbstractStackableButtonView::OnTimerFinished);
    _timerView->StartTimer(remainingSeconds);
    SceneObject& tile = _button->Object();
    if (instantly) {
        tile.SetLocalPosition(Place(true));
        return;
    }
    // The slide starts from the tucked place even when it cuts a slide-out short.
    tile.SetLocalPosition(Place(false));
    _slide = Tween::LocalMove(tile, Place(true), SHOW_SECONDS).Eased(Ease::OutBack);
}

void AbstractStackableButtonView::Hide(bool instantly) {
    Initialize();
    if (!std::exchange(_isEnabled, false)) {
        return;
    }
    _slide.Kill();
    _timerView->Finish.Disconnect(this);
    // Shared by both ways of hiding. After a slide it runs on completion, so the column closes the
    // gap only when the tile is out.
    const auto leave = [this] {
        SetVisible(false);
        if (ActiveOfferStackController* stack = ActiveOfferStackController::Instance()) {
            stack->RemoveOffer(GetRect());
        }
    };
    if (instantly) {
        _button->Object().SetLocalPosition(Place(false));
        leave();
        return;
    }
    _slide = Tween::LocalMove(_button->Object(), Place(false), HIDE_SECONDS)
                 .Eased(Ease::Linear)
                 .OnComplete(this, leave);
}

} // namespace game
