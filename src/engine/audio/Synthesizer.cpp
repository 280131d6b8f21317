#include "engine/audio/Synthesizer.h"

#include "engine/core/Random.h"

#include <array>
#include <complex>
#include <numbers>

namespace engine {
namespace {

using Samples = std::vector<float>;

constexpr float STEP = 1.0f / SAMPLE_RATE;
constexpr double TURN = 2 * std::numbers::pi;
/// The natural logarithm of 60 dB.
constexpr float FULL_DECAY = 6.9f;
/// Notes are followed to 90 dB down, where stopping them makes no click.
constexpr float DECAYS_HEARD = 1.5f;
constexpr float HIGHEST_FREQUENCY = 16000;
constexpr float FADE_OUT_SHARE = 0.15f;
/// Pitch and loudness move slowly, so they are worked out only this often, in samples.
constexpr std::size_t BLOCK = 16;

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

float Envelope(const Timbre& timbre, float decay, float time) {
    const float rise = glm::smoothstep(0.0f, timbre.attack, time);
    const float falling = std::max(time - timbre.attack - timbre.hold, 0.0f);
    return timbre.gain * rise * std::exp(-FULL_DECAY * falling / decay);
}

float Frequency(const Note& note, float time) {
    const Timbre& timbre = note.timbre;
    const float glide = timbre.glide * std::exp(-3 * time / timbre.glideTime);
    const float vibrato = timbre.vibratoDepth * std::sin(2 * PI * timbre.vibratoRate * time);
    return note.frequency * SemitoneRatio(glide + vibrato);
}

/// Adds one strand of a note, from a Sine or a NoiseBand.
template <class Source>
void AddStrand(Samples& samples, const Note& note, const Timbre::Overtone& overtone, Source source) {
    const float decay = note.timbre.decay * overtone.decayShare;
    const std::size_t first = SampleCount(note.start);
    const std::size_t count = SampleCount(note.timbre.attack + note.timbre.hold + decay * DECAYS_HEARD);
    const std::size_t last = std::min(first + count, samples.size());
    float level = 0;
    for (std::size_t block = first; block < last; block += BLOCK) {
        const float time = static_cast<float>(block - first + BLOCK) * STEP;
        const float slope = (overtone.level * Envelope(note.timbre, decay, time) - level) / BLOCK;
        source.Tune(std::min(Frequency(note, time) * overtone.ratio, HIGHEST_FREQUENCY));
        for (std::size_t i = block; i < std::min(block + BLOCK, last); ++i) {
            samples[i] += level * source.Next();
            level += slope;
        }
    }
}

/// A point that goes round the unit circle.
class Sine {
public:
    void Tune(double frequency) { _turn = std::polar(1.0, TURN * frequency / SAMPLE_RATE); }
    float Next() { return static_cast<float>((_point *= _turn).imag()); }

private:
    std::complex<double> _point = 1;
    std::complex<double> _turn = 1;
};

/// White noise through two resonators in a row, about as loud as a Sine whatever the band.
class NoiseBand {
public:
    NoiseBand(float sharpness, std::uint64_t seed) : _sharpness(sharpness), _chance(seed) {}

    void Tune(double frequency) {
        const double radius = std::exp(-std::numbers::pi * frequency / _sharpness / SAMPLE_RATE);
        _pole = std::polar(radius, TURN * frequency / SAMPLE_RATE);
        _gain = 2 * std::pow(1 - radius, 1.5);
    }
    float Next() {
        _first = _first * _pole + _gain * _chance.Range(-1.0f, 1.0f);
        _second = _second * _pole + _first;
        return static_cast<float>(_second.imag());
    }

private:
    float _sharpness;
    Generator _chance;
    double _gain = 0;
    std::complex<double> _pole;
    std::complex<double> _first;
    std::complex<double> _second;
};

void AddNote(Samples& samples, const Note& note) {
    for (const Timbre::Overtone& overtone : note.timbre.overtones) {
        if (note.frequency * overtone.ratio < HIGHEST_FREQUENCY) {
            AddStrand(samples, note, overtone, Sine());
        }
    }
    if (note.timbre.noiseSharpness > 0) {
        AddStrand(samples, note, {}, NoiseBand(note.timbre.noiseSharpness, SampleCount(note.start)));
    }
}

/// Each overtone is moved to the nearest whole number of cycles a loop. The note's start only shifts its
/// phase.
void AddDrone(Samples& samples, const Note& note) {
    const double length = static_cast<double>(samples.size()) / SAMPLE_RATE;
    const std::size_t shift = SampleCount(note.start);
    for (const Timbre::Overtone& overtone : note.timbre.overtones) {
        Sine sine;
        sine.Tune(std::round(note.frequency * overtone.ratio * length) / length);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[(i + shift) % samples.size()] += note.timbre.gain * overtone.level * sine.Next();
        }
    }
}

/// Adds the sound bouncing between two walls, and duller at each bounce.
void AddEchoes(const Samples& dry, std::size_t delay, Samples& wet) {
    constexpr float FEEDBACK = 0.7f;
    constexpr float BRIGHTNESS = 0.55f;
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % delay];
        dulled += (slot - dulled) * BRIGHTNESS;
        wet[i] += dulled;
        slot = dry[i] + dulled * FEEDBACK;
    }
}

/// An all-pass filter: smears separate echoes into a wash without colouring them.
void Diffuse(Samples& samples, std::size_t delay) {
    constexpr float FEEDBACK = 0.6f;
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = samples[i] + slot * FEEDBACK;
        samples[i] = slot - fed * FEEDBACK;
        slot = fed;
    }
}

/// The delays are primes, so that the echoes never line up.
void AddRoom(Samples& samples, float amount) {
    constexpr std::array<std::size_t, 4> WALLS = {1237, 1381, 1607, 1811};
    Samples wet(samples.size());
    for (const std::size_t delay : WALLS) {
        AddEchoes(samples, delay, wet);
    }
    Diffuse(wet, 347);
    Diffuse(wet, 113);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] += wet[i] * amount / WALLS.size();
    }
}

void FadeOut(Samples& samples) {
    const float span = static_cast<float>(samples.size()) * FADE_OUT_SHARE;
    for (std::size_t fromEnd = 0; static_cast<float>(fromEnd) < span; ++fromEnd) {
        samples[samples.size() - 1 - fromEnd] *= glm::smoothstep(0.0f, span, static_cast<float>(fromEnd));
    }
}

void Normalize(Samples& samples, float peak) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const float loudest = std::max(-lowest, highest);
    for (float& sample : samples) {
        sample *= loudest > 0 ? peak / loudest : 0;
    }
}

} // namespace

std::vector<float> Synthesize(const SoundRecipe& recipe) {
    Samples samples(std::max<std::size_t>(SampleCount(recipe.length), 1));
    for (const Note& note : recipe.notes) {
        (recipe.loop ? AddDrone : AddNote)(samples, note);
    }
    if (!recipe.loop) {
        AddRoom(samples, recipe.room);
        FadeOut(samples);
    }
    Normalize(samples, recipe.peak);
    return samples;
}

} // namespace engine
