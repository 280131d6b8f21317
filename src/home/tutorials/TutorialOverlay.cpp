/*
 * Builds a tutorial's dimmed layer of words and lifts one target above it. Raise gives the target
 * a canvas of its own, ordered one above the overlay, and a pointing hand; Lower destroys both and
 * leaves the target in place.
 */
#include "home/tutorials/TutorialOverlay.h"

#include "home/tutorials/UIPointer.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

SceneObject& AddTutorialOverlay(SceneObject& parent, std::string title, std::string text) {
    SceneObject& overlay = theme::AddCanvas(parent, "overlay", TUTORIAL_OVERLAY_ORDER);
    theme::AddDim(overlay, "dim");
    ui::Stack& words = theme::AddColumn(overlay, "words", 12).Wide(420).At(ui::CENTER, {0, 80});
    theme::AddHeading(words, "title", std::move(title), 40).Tinted(WHITE);
    theme::AddParagraph(words, "text", std::move(text), 24).Tinted(WHITE);
    return overlay;
}

void TutorialHighlight::Raise(SceneObject& target) {
    // Drops an earlier highlight first, so one TutorialHighlight never holds two targets.
    Lower();
    _canvas = &target.Add<ui::Canvas>(TUTORIAL_TARGET_ORDER);
    _hand = &AddPointingHand(target);
}

void TutorialHighlight::Lower() {
    // Both refs are empty if nothing was raised, as when ShowOverlay had no target.
    if (_canvas) {
        _canvas->Destroy();
    }
    if (_hand) {
        _hand->Destroy();
    }
    _canvas = {};
    _hand = {};
}

} // namespace game
