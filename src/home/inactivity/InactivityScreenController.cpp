/*
 * Covers the game with a question once nothing has been touched for a set delay. The configuration
 * event starts the clock, OnUpdate restarts it on input or while something holds the screen off,
 * and Show and Hide run the overlay. _isShowing makes repeated calls to either harmless, and
 * _buttonTween is shared by both so that one cancels the other's animation.
 */
#include "home/inactivity/InactivityScreenController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/config/HomeConfigs.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/ports/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "ui_toolkit/theme/Theme.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

/// Over every popup, under the loading covers.
constexpr int OVERLAY_ORDER = theme::EFFECT_ORDER - 1;

/// Screens that are not the player's to touch: a load, or a video that opens a map.
bool IsWaitingScreen() {
    const GameStateController* states = GameStateController::Instance();
    const GameState state = states ? states->CurrentState() : GameState::Preload;
    // Without a state controller nothing counts as waiting.
    return states && (state == GameState::Loading || state == GameState::RVforSpecialMapV2);
}

} // namespace

void InactivityScreenController::Build() {
    ui::Canvas& canvas = theme::AddCanvas(Object(), "inactivity", OVERLAY_ORDER);
    _root = theme::AddGroup(canvas.Object(), "root", 0);
    theme::AddDim(_root->Object(), "dim");
    ui::Stack& column = theme::AddColumn(_root->Object(), "column", 32);
    theme::AddIcon(column, "sleep", theme::Emoji("😴"), 120);
    theme::AddHeading(column, "question", Tr("TXT_INACTIVITY_TITLE"), 40).Tinted(WHITE);
    // Named as every way out is, so that a scripted player gets past it too.
    _button = theme::AddButton(column, "close", Tr("TXT_INACTIVITY_CONTINUE")).Wide(264);
    _button->OnTap(this, &InactivityScreenController::Hide);
}

void InactivityScreenController::OnCreate() {
    Object().KeepAcrossScenes();
    // The overlay is hidden by its alpha and input settings while the object stays active, as
    // OnUpdate has to keep counting.
    _root->SetInteractable(false);
    _root->SetBlocksInput(false);
    _root->SetAlpha(0);
    FoundationEvents::InactivityScreenConfigured.Connect(this, &InactivityScreenController::Initialize);
}

void InactivityScreenController::OnDestroy() {
    FoundationEvents::InactivityScreenConfigured.Disconnect(this);
}

void InactivityScreenController::Initialize(const InactivityScreenConfig& config) {
    _isActive = config.IsEnabled;
    if (!_isActive) {
        Object().Destroy();
        return;
    }
    // The delay counts from the configuration's arrival, and the pointer is noted so that its
    // present place is not taken for a movement in the first check.
    _time = Time::Now();
    _showDelay = config.ShowDelay;
    _pointer = Input::PointerPosition();
}

void InactivityScreenController::RegisterForceDoNotShow(const void* key) {
    // A key is held once however often it is registered, so a single Unregister releases it. Keys
    // are compared as addresses and not dereferenced.
    if (std::ranges::find(_forceDoNotShowObjects, key) == _forceDoNotShowObjects.end()) {
        _forceDoNotShowObjects.push_back(key);
    }
}

void InactivityScreenController::UnregisterForceDoNotShow(const void* key) {
    if (const auto found = std::ranges::find(_forceDoNotShowObjects, key);
        found != _forceDoNotShowObjects.end()) {
        _forceDoNotShowObjects.erase(found);
    }
}

bool InactivityScreenController::HasAnyInput() {
    const Vec2 pointer = Input::PointerPosition();
    // The exchange stores the new place as it compares with the old one. It stands outside the ||
    // chain, so that no other input can skip it.
    const bool moved = pointer != std::exchange(_pointer, pointer);
    return moved || Input::IsAnythingHeld() || Input::TouchCount() > 0 || Input::Wheel() != 0 ||
           !Input::TypedText().empty();
}

bool InactivityScreenController::IsHeldOff() const {
    return IsWaitingScreen() || !_forceDoNotShowObjects.empty();
}

void InactivityScreenController::OnUpdate() {
    if (!_isActive) {
        return;
    }
    // Both are asked each frame, so that the pointer's last place stays current.
    const bool input = HasAnyInput();
    if (input || IsHeldOff()) {
        _time = Time::Now();
    } else if (Time::Now() - _time >= _showDelay) {
        Show();
    }
}

void InactivityScreenController::Show() {
    if (std::exchange(_isShowing, true)) {
        return;
    }
    _root->SetInteractable(false);
    // Input is blocked at once, so taps do not reach the game below, but the button answers only
    // when it has finished popping in.
    _root->SetBlocksInput(true);
    _root->SetAlpha(1);
    ServiceLocator::HideSquarePromo();
    SceneObject& button = _button->Object();
    // A shrink from Hide may still be running, and its end would make the new overlay invisible
    // and let input through.
    _buttonTween.Kill();
    button.SetLocalScale(0);
    _buttonTween =
        Tween::Scale(button, 1, POP_SECONDS).Delay(POP_DELAY).Eased(Ease::OutBack).OnComplete(this, [this] {
            _root->SetInteractable(true);
        });
}

void InactivityScreenController::Hide() {
    if (!std::exchange(_isShowing, false)) {
        return;
    }
    _root->SetInteractable(false);
    // The promo comes back only over the home, as the state may have changed while the overlay was
    // up.
    if (const GameStateController* states = GameStateController::Instance();
        states && states->IsHomeVisible()) {
        ServiceLocator::ShowSquarePromo(0, false);
    }
    SceneObject& button = _button->Object();
    // Stops a pop still under way, whose end would make the overlay interactable again.
    _buttonTween.Kill();
    _buttonTween = Tween::Scale(button, 0, SHRINK_SECONDS).OnComplete(this, [this, &button] {
        button.SetLocalScale(1);
        // Left until the shrink is over, so that the overlay keeps catching taps for as long as it
        // is seen.
        _root->SetBlocksInput(false);
        _root->SetAlpha(0);
    });
}

} // namespace game
