/*
 * Ties a click sound and a sinking face to the pointer's press.
 */
#include "foundation/components/PushButton.h"

#include "foundation/sound/SoundManager.h"

namespace game {

using namespace engine;

bool PushSound::AcceptsInput() const {
    const auto* button = Object().Get<ui::Button>();
    return button && button->IsInteractable();
}

void PushSound::OnPointerDown(const ui::PointerEvent& /*event*/) {
    SoundManager::PlaySound("UI_Click");
}

void PushButton::OnPointerDown(const ui::PointerEvent& event) {
    // The base plays the click, which this override would otherwise silence.
    PushSound::OnPointerDown(event);
    _face->SetAnchoredPosition(downPosition);
}

} // namespace game
