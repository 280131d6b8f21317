#pragma once

#include <memory>
#include <span>

namespace engine {

/// The sound card, as a fixed number of channels that each play one buffer. Only Audio uses it.
class AudioDevice {
public:
    /// None when there is no device.
    static std::unique_ptr<AudioDevice> Open(int channelCount);
    virtual ~AudioDevice() = default;

    /// Gives the buffer's number; they count from 0.
    virtual int AddBuffer(std::span<const float> samples) = 0;
    /// Cuts short whatever the channel was playing.
    virtual void Start(int channel, int buffer) = 0;
    /// Changes of volume are smoothed, so going to 0 is the way to end a sound without a click.
    virtual void Adjust(int channel, float volume, float pitch, bool loop) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void SetMuted(bool muted) = 0;
};

} // namespace engine
