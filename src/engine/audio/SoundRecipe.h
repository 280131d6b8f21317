#pragma once

#include <string>
#include <vector>

namespace engine {

class Outline;

/// How a note sounds. Times are in seconds.
struct Timbre {
    struct Overtone {
        /// Of the note's frequency.
        float ratio = 1;
        float level = 1;
        /// Of the note's decay: high overtones that die early make a strike.
        float decayShare = 1;
    };

    std::vector<Overtone> overtones;
    /// Above 0, adds noise in a band around the note; the higher, the narrower.
    float noiseSharpness = 0;
    float gain = 1;
    float attack = 0.004f;
    float hold = 0;
    /// Until it is 60 dB down.
    float decay = 0.3f;
    /// The note starts this many semitones off, and has come most of the way home after `glideTime`.
    float glide = 0;
    float glideTime = 1;
    /// In hertz and semitones.
    float vibratoRate = 0;
    float vibratoDepth = 0;
};

struct Note {
    Timbre timbre;
    float frequency = 440;
    float start = 0;
};

/// One sound, as assets/sounds/README.md describes it.
struct SoundRecipe {
    std::string name;
    float length = 1;
    /// The loudest sample, in 0..1.
    float peak = 0.5f;
    /// How much of a small room's echo is added.
    float room = 0;
    /// Each playing is out of tune by up to this many semitones, so that a run of them does not drill.
    float variation = 0;
    /// Every note sounds steadily throughout, tuned so that the end meets the beginning.
    bool loop = false;
    std::vector<Note> notes;
};

/// Throws AssetError.
std::vector<SoundRecipe> ReadSoundRecipes(const Outline& file);

/// The ratio between two frequencies that are so far apart.
float SemitoneRatio(float semitones);

} // namespace engine
