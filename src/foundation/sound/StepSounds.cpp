/*
 * Checks the steering input on each update: zero stops the step sound, and anything else starts it
 * unless it is already playing, so the clip isn't restarted every frame.
 */
#include "foundation/sound/StepSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace game {

void StepSounds::OnUpdate() {
    auto& source = Object().GetOrAdd<engine::AudioSource>();
    if (engine::Input::Axes() == engine::Vec2(0)) {
        source.Stop();
    } else if (!source.IsPlaying()) {
        source.Play();
    }
}

} // namespace game
