/*
 * Plays sounds through OpenAL with a fixed set of sources, one for each channel, and a growing
 * list of buffers. AddBuffer uploads samples and returns the index that Start later takes, while
 * Adjust sets volume, pitch and looping on the channel's source. Pause and mute share the
 * listener's gain, which ApplyGain derives from both flags. Open makes the context current before
 * the constructor runs, because generating the sources needs a current context.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Synthesizer.h"
#include "engine/platform/QuietConsole.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <thread>
#include <utility>

namespace engine {
namespace {

using Device = std::unique_ptr<ALCdevice, decltype([](ALCdevice* device) { alcCloseDevice(device); })>;
using Context =
    std::unique_ptr<ALCcontext, decltype([](ALCcontext* context) { alcDestroyContext(context); })>;

/// Many sounds at once are turned down instead of clipped; flat sounds gain nothing from headphone filters.
constexpr std::array<ALCint, 5> ATTRIBUTES = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};

/// Two turns of the mixer, by when it has surely smoothed a change of volume.
constexpr std::chrono::milliseconds FADE_TIME{50};

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(Device device, Context context, int channelCount)
        : _device(std::move(device)), _context(std::move(context)), _sources(channelCount) {
        alGenSources(channelCount, _sources.data());
    }

    ~OpenAlDevice() override {
        // OpenAL refuses to delete a buffer that a source still uses, so the sources go first. The
        // context is then made no longer current, before the members destroy it.
        alDeleteSources(static_cast<ALsizei>(_sources.size()), _sources.data());
        alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
        alcMakeContextCurrent(nullptr);
    }

    int AddBuffer(std::span<const float> samples) override {
        alGenBuffers(1, &_buffers.emplace_back());
        alBufferData(_buffers.back(), AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), SAMPLE_RATE);
        return static_cast<int>(_buffers.size()) - 1;
    }

    void Start(int channel, int buffer) override {
        const ALuint source = _sources.at(channel);
        // The buffer of a playing or paused source cannot be changed, hence the stop.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(_buffers.at(buffer)));
        alSourcePlay(source);
        // A sound started during a pause is left in the paused state, where SetPaused(false) finds
        // and resumes it.
        if (_paused) {
            alSourcePause(source);
        }
    }

    void Adjust(int channel, float volume, float pitch, bool loop) override {
        const ALuint source = _sources.at(channel);
        alSourcef(source, AL_GAIN, volume);
        alSourcef(source, AL_PITCH, pitch);
        alSourcei(source, AL_LOOPING, loop);
    }

    void SetPaused(bool paused) override {
        // The exchange stores the new flag first, so ApplyGain already sees the pause. Pausing
        // twice does not fade or wait again.
        if (!std::exchange(_paused, paused) && paused) {
            // Halting in the middle of a wave would click.
            ApplyGain();
            std::this_thread::sleep_for(FADE_TIME);
        }
        for (const ALuint source : _sources) {
            ALint state = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            // Stopped sources are skipped, since alSourcePlay would start them from the beginning.
            if (state == (paused ? AL_PLAYING : AL_PAUSED)) {
                (paused ? alSourcePause : alSourcePlay)(source);
            }
        }
        ApplyGain();
    }

    void SetMuted(bool muted) override {
        _muted = muted;
        ApplyGain();
    }

private:
    void ApplyGain() const { alListenerf(AL_GAIN, _muted || _paused ? 0.0f : 1.0f); }

    // Declared before the context so that it is destroyed after it: a device does not close while
    // it still has a context.
    Device _device;
    Context _context;
    std::vector<ALuint> _sources;
    std::vector<ALuint> _buffers;
    bool _paused = false;
    bool _muted = false;
};

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(int channelCount) {
    const QuietConsole quiet;
    Device device(alcOpenDevice(nullptr));
    Context context(device ? alcCreateContext(device.get(), ATTRIBUTES.data()) : nullptr);
    if (!context || !alcMakeContextCurrent(context.get())) {
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(std::move(device), std::move(context), channelCount);
}

} // namespace engine
