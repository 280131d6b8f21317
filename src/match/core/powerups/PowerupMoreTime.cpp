/*
 * Shows how many seconds were won and adds them to the match when the show ends. Begin animates
 * the icon and the text and sets a timer, and Deliver hands over the time and switches the object
 * off unless another delivery is waiting.
 */
#include "match/core/powerups/PowerupMoreTime.h"

#include "engine/render/paint/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/core/BaseGameManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float SHOW_SECONDS = 4;
constexpr float TEXT_DELAY = 1;
constexpr float POP_SECONDS = 0.35f;

} // namespace

void PowerupMoreTime::Build() {
    PowerUp::Build();
    _secondsText = _visual->AddChild<WorldText>("Seconds");
    _secondsText->style.size = 0.7f;
    _secondsText->style.color = Lerp(OwnColor(), WHITE, 0.5f);
    _secondsText->offset = {0, -0.45f};
    _secondsText->SetOnTop(true);
    _secondsText->SetOrder(1);
}

bool PowerupMoreTime::CanStart() const {
    return OptimizationHelper::IsUpgradablePowerupsEnabled();
}

void PowerupMoreTime::Begin() {
    const int seconds = Stat();
    TwirlIcon();
    _secondsText->text = Tr("+{0} seconds", seconds);
    SceneObject& text = _secondsText->Object();
    text.SetLocalScale(0);
    Sequence(this)
        .Insert(TEXT_DELAY, Tween::Scale(text, 1, POP_SECONDS).Eased(Ease::OutBack))
        .Insert(SHOW_SECONDS - POP_SECONDS, Tween::Scale(text, 0, POP_SECONDS))
        .Insert(SHOW_SECONDS - POP_SECONDS, Tween::Scale(*_icon, 0, POP_SECONDS));
    // Granted twice, 2 seconds apart, the count goes to 2. The first Deliver leaves 1 and the
    // object on, the second leaves 0 and turns it off.
    ++_pending;
    // The seconds are captured now, so a later change of the Stat can't alter what the text has
    // promised.
    After(
        SHOW_SECONDS, [this, seconds] { Deliver(seconds); }, TimeBase::Unscaled);
}

void PowerupMoreTime::Deliver(int seconds) {
    Object().SetActive(--_pending > 0);
    BaseGameManager::Instance->ActivateMoreTimePowerup(seconds);
}

} // namespace game
