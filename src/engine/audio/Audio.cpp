/*
 * Keeps a fixed set of voices, each tied by its index to one device channel, and times them by the
 * seconds given to Step. Start claims a voice; Step then sends the source's current volume and
 * pitch to the channel, moves the position on and frees the voice at the clip's end. Every device
 * call is guarded, so timing and Played work without a device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Outline.h"

namespace engine {
namespace {

/// Copies of a one-shot that start closer together than this, in seconds, would be heard as one loud one.
constexpr float CLOSEST_REPEAT = 0.03f;

} // namespace

Audio::Audio(std::unique_ptr<AudioDevice> device) : _device(std::move(device)) {}

Audio::~Audio() = default;

std::vector<const AudioClip*> Audio::LoadClips(std::string_view file) {
    Audio& self = Get();
    std::vector<const AudioClip*> clips;
    for (SoundRecipe& recipe : ReadSoundRecipes(Outline::Load(file))) {
        const int buffer = self._device ? self._device->AddBuffer(Synthesize(recipe)) : 0;
        // A deque never moves its elements as it grows at the end, so the pointers handed out stay
        // valid.
        clips.push_back(&self._clips.emplace_back(std::move(recipe), buffer));
    }
    return clips;
}

void Audio::SetPaused(bool paused) {
    Get()._paused = paused;
    if (Get()._device) {
        Get()._device->SetPaused(paused);
    }
}

void Audio::SetMuted(bool muted) {
    if (_device) {
        _device->SetMuted(muted);
    }
}

void Audio::Step(float realSeconds) {
    for (Voice& voice : _voices) {
        if (voice.clip && !voice.source) {
            Silence(voice);
        } else if (voice.clip) {
            // Adjust reads the source, so it must run before Advance, which may free the voice.
            Adjust(voice);
            Advance(voice, _paused ? 0 : realSeconds);
            Announce(voice);
        }
    }
}

void Audio::Start(AudioSource& source, const AudioClip& clip, bool oneShot) {
    if (oneShot && IsCrowded(clip)) {
        // The crowded copy takes no voice, but listeners still hear of it.
        Played.Fire(clip.Name());
        return;
    }
    const float variation = clip._recipe.variation;
    Voice& voice = TakeVoice();
    voice = {.clip = &clip,
             .source = source,
             .oneShot = oneShot,
             .detune = SemitoneRatio(_chance.Range(-variation, variation)),
             .stamp = ++_stamp};
    // Sent before the start, so the channel doesn't begin with the volume and pitch of its last
    // sound.
    Adjust(voice);
    if (_device) {
        _device->Start(ChannelOf(voice), clip._buffer);
    }
    Announce(voice);
}

void Audio::Stop(const AudioSource& source, bool oneShotsToo) {
    for (Voice& voice : _voices) {
        if (voice.source == &source && (oneShotsToo || !voice.oneShot)) {
            Silence(voice);
        }
    }
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.source == &source; });
}

bool Audio::IsCrowded(const AudioClip& clip) const {
    return std::ranges::any_of(
        _voices, [&](const Voice& voice) { return voice.clip == &clip && voice.position < CLOSEST_REPEAT; });
}

/// The one that has been free for longest, and so has surely faded; failing that, the oldest one-shot.
Audio::Voice& Audio::TakeVoice() {
    // False sorts before true: free voices first, then one-shots, then sources' own clips, each by
    // lowest stamp. With 32 own clips playing, the oldest gives way.
    return *std::ranges::min_element(_voices, {}, [](const Voice& voice) {
        return std::tuple(voice.clip != nullptr, !voice.oneShot, voice.stamp);
    });
}

void Audio::Advance(Voice& voice, float seconds) {
    voice.position += seconds * voice.source->Pitch() * voice.detune;
    // A loop keeps its overshoot: 1.1 in a clip of 1 second becomes 0.1. A one-shot ends even if
    // its source loops.
    if (!voice.oneShot && voice.source->IsLooping()) {
        voice.position = std::fmod(voice.position, voice.clip->Length());
    } else if (voice.position >= voice.clip->Length()) {
        // The device runs a little behind, and is left to finish by itself.
        Free(voice);
    }
}

void Audio::Adjust(const Voice& voice) {
    if (_device) {
        const AudioSource& source = *voice.source;
        _device->Adjust(ChannelOf(voice), source.Volume(), source.Pitch() * voice.detune,
                        !voice.oneShot && source.IsLooping());
    }
}

void Audio::Announce(Voice& voice) {
    // The exchange comes last, so a silent voice stays unannounced until its volume rises.
    if (voice.source && voice.source->Volume() > 0 && !std::exchange(voice.announced, true)) {
        Played.Fire(voice.clip->Name());
    }
}

void Audio::Silence(Voice& voice) {
    if (_device) {
        _device->Adjust(ChannelOf(voice), 0, 1, false);
    }
    Free(voice);
}

} // namespace engine
