#include "endless/entry/EndlessModeFTUEPopup.h"

#include "engine/storage/Preferences.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/state/GameStateController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {

using namespace engine;

namespace {

constexpr float NOTE_WIDTH = 280;
/// From the button's top left corner: just under it and to its right, clear of the column and of what floats
/// over the island.
constexpr Vec2 NOTE_OFFSET{40, -112};
constexpr float CLOSE_SIZE = 44;
constexpr float POP_SECONDS = 0.3f;

} // namespace

bool EndlessModeFTUEPopup::TutorialHasBeenShown() {
    return Preferences::GetInt(HOLE_SHOWN_KEY, 0) == 1;
}

void EndlessModeFTUEPopup::SetTutorialHasBeenShown(bool shown) {
    Preferences::SetInt(HOLE_SHOWN_KEY, shown ? 1 : 0);
    if (shown) {
        // Once closed it never shows again, even if the game is killed at once.
        Preferences::Get().Flush();
    }
}

void EndlessModeFTUEPopup::Build() {
    // As tall as its words need, in every language. Only its close takes taps: what floats over the home may
    // pass beneath it and still be tapped.
    auto& note = theme::AddColumn(Object(), "endlessTip", 4).Free().Wide(NOTE_WIDTH).At(ui::TOP_LEFT);
    note.Padded({14, 16, 14, 16});
    theme::AddPatch(note.Object(), "paper", engine::WHITE, 24).Free().Fill();
    theme::AddText(note.Object(), "title", "👆 " + Tr("TXT_ENDLESS_FTUE_TITLE"), 21);
    theme::AddParagraph(note.Object(), "text", Tr("TXT_ENDLESS_FTUE_TEXT"), 16);
    theme::AddRoundButton(note.Object(), "close", Figure::Cross, theme::RED, CLOSE_SIZE)
        .Free()
        .At(ui::TOP_RIGHT, {CLOSE_SIZE / 3, CLOSE_SIZE / 3})
        .OnTap(this, &EndlessModeFTUEPopup::Hide);
    overlay = note;
    note.Object().SetActive(false);
}

void EndlessModeFTUEPopup::OnEnable() {
    _listening = true;
    GameStateController::Instance()->OnGameStateChange.Connect(this, &EndlessModeFTUEPopup::FollowState);
}

void EndlessModeFTUEPopup::OnDisable() {
    if (std::exchange(_listening, false)) {
        GameStateController::Instance()->OnGameStateChange.Disconnect(this);
    }
}

void EndlessModeFTUEPopup::SetAnchor(ui::Rect& anchor) {
    _anchor = anchor;
}

void EndlessModeFTUEPopup::OnLateUpdate() {
    if (!_anchor || !overlay->Object().IsActive()) {
        return;
    }
    // Its top left corner keeps to the button's, which slides in and out with the home.
    const ui::Area button = _anchor->ScreenArea();
    const float pixelsPerUnit = button.Size().x / std::max(_anchor->Width(), 1.0f);
    ui::Rect& note = overlay->GetRect();
    const Vec2 pivotFromCorner = note.ScreenPosition() - note.ScreenArea().At(ui::TOP_LEFT);
    note.SetScreenPosition(button.At(ui::TOP_LEFT) + NOTE_OFFSET * pixelsPerUnit + pivotFromCorner);
}

void EndlessModeFTUEPopup::Show() {
    IsShowing = true;
    overlay->Object().SetLocalScale(0);
    Tween::Scale(overlay->Object(), 1, POP_SECONDS).Eased(Ease::OutBack);
    FollowState();
}

void EndlessModeFTUEPopup::FollowState() {
    overlay->Object().SetActive(IsShowing && GameStateController::Instance()->IsHomeVisible());
}

void EndlessModeFTUEPopup::Hide() {
    if (!IsShowing) {
        return;
    }
    IsShowing = false;
    SetTutorialHasBeenShown(true);
    FollowState();
}

} // namespace game::endless
