#pragma once

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"

#include <array>
#include <deque>

namespace engine {

class AudioDevice;
class AudioSource;

/// A sound that is ready to play. It lives as long as the application.
class AudioClip {
public:
    AudioClip(SoundRecipe recipe, int buffer) : _recipe(std::move(recipe)), _buffer(buffer) {}

    const std::string& Name() const { return _recipe.name; }
    /// In seconds, at pitch 1.
    float Length() const { return _recipe.length; }

private:
    friend class Audio;

    SoundRecipe _recipe;
    int _buffer;
};

/// Mixes what the AudioSources play. It keeps time by the frames, so the game behaves the same with no
/// device.
class Audio : public Service<Audio> {
public:
    static constexpr int VOICE_COUNT = 32;

    /// Without a device nothing is synthesised.
    explicit Audio(std::unique_ptr<AudioDevice> device);
    ~Audio();

    /// With the clip's name, once for each playing: as it starts or, if it starts at volume 0, is first
    /// turned up.
    Signal<const std::string&> Played;

    /// The sounds of a recipe file of the Assets. Throws AssetError.
    static std::vector<const AudioClip*> LoadClips(std::string_view file);

    /// Holds every sound where it is; one that starts meanwhile waits.
    static void SetPaused(bool paused);
    static bool IsPaused() { return Get()._paused; }

    // For the application.
    void SetMuted(bool muted);
    void Step(float realSeconds);

private:
    friend class AudioSource;

    struct Voice {
        /// None while the voice is free.
        const AudioClip* clip = nullptr;
        Ref<AudioSource> source;
        bool oneShot = false;
        bool announced = false;
        float detune = 1;
        /// Seconds into the clip.
        float position = 0;
        /// When it last started or ended, by a count of such events.
        std::uint64_t stamp = 0;
    };

    void Start(AudioSource& source, const AudioClip& clip, bool oneShot);
    void Stop(const AudioSource& source, bool oneShotsToo);
    bool IsPlaying(const AudioSource& source) const;

    bool IsCrowded(const AudioClip& clip) const;
    Voice& TakeVoice();
    void Advance(Voice& voice, float seconds);
    void Adjust(const Voice& voice);
    void Announce(Voice& voice);
    void Silence(Voice& voice);
    void Free(Voice& voice) { voice = {.stamp = ++_stamp}; }
    int ChannelOf(const Voice& voice) const { return static_cast<int>(&voice - _voices.data()); }

    std::unique_ptr<AudioDevice> _device;
    std::deque<AudioClip> _clips;
    std::array<Voice, VOICE_COUNT> _voices;
    Generator _chance{1};
    std::uint64_t _stamp = 0;
    bool _paused = false;
};

} // namespace engine
