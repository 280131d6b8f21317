#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

/// Plays clips, from nowhere in particular and whatever the time scale. It falls silent when it is switched
/// off.
class AudioSource : public Component {
public:
    explicit AudioSource(const AudioClip* clip = nullptr) : _clip(clip) {}

    const AudioClip* Clip() const { return _clip; }
    /// For the next Play.
    void SetClip(const AudioClip* clip) { _clip = clip; }
    float Volume() const { return _volume; }
    /// Kept within 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    /// The speed: 2 is an octave up.
    void SetPitch(float pitch);
    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }

    /// Starts its own clip from the beginning.
    void Play();
    /// Mixes a clip in with whatever else it is playing.
    void PlayOneShot(const AudioClip& clip);
    /// One-shots too.
    void Stop();
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }

    const AudioClip* _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _looping = false;
};

} // namespace engine
