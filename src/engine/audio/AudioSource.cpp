/*
 * Passes playback on to Audio, which holds the playing state, while the source keeps only settings
 * that Audio reads again at each step.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, 0.1f, 4.0f);
}

void AudioSource::Play() {
    // Ends the previous run of its own clip but spares one-shots, even if nothing new can start.
    Audio::Get().Stop(*this, false);
    if (_clip && IsEnabled() && Object().IsActive()) {
        Audio::Get().Start(*this, *_clip, false);
    }
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (IsEnabled() && Object().IsActive()) {
        Audio::Get().Start(*this, clip, true);
    }
}

void AudioSource::Stop() {
    Audio::Get().Stop(*this, true);
}

bool AudioSource::IsPlaying() const {
    return Audio::Get().IsPlaying(*this);
}

} // namespace engine
