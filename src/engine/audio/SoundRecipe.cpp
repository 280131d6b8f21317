/*
 * Turns an outline of 'instrument' and 'sound' blocks into sound recipes in a single pass from top
 * to bottom. Instruments are collected in a map, and each 'play' line copies one of them, reads
 * its pitches and then its settings, and unrolls the row into separate notes. An instrument must
 * therefore stand above the sounds that use it. Instrument lines and phrases share ReadSetting, so
 * both understand the same settings, and numbers pass through Within, which rejects those out of
 * range.
 */
#include "engine/audio/SoundRecipe.h"

#include "engine/core/Outline.h"
#include "engine/core/Parse.h"

#include <fmt/format.h>

#include <map>

namespace engine {
namespace {

using Instruments = std::map<std::string, Timbre, std::less<>>;

constexpr float LONGEST = 10;
// Above zero because the synthesizer divides by decay and glide time, and needs an attack of some
// length.
constexpr float SHORTEST = 0.001f;

// Both ends of the range are allowed.
float Within(Words& words, float lowest, float highest) {
    const float value = words.Number();
    if (value < lowest || value > highest) {
        words.Reject(fmt::format("{} is not between {} and {}", value, lowest, highest));
    }
    return value;
}

/// "A4", "Bb3" or "F#5".
std::optional<float> PitchOf(std::string_view name) {
    // A letter's index is its distance from C in semitones, with dots in place of the black keys:
    // D is at 2 and A at 9. The dot itself has to be refused as a name, or the search would find
    // it.
    constexpr std::string_view SCALE = "C.D.EF.G.A.B";
    constexpr int A4 = 4 * 12 + 9;
    const std::size_t step = name.size() < 2 || name[0] == '.' ? std::string_view::npos : SCALE.find(name[0]);
    if (step == std::string_view::npos) {
        return std::nullopt;
    }
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const std::optional<int> octave = ParseInt(name.substr(accidental == 0 ? 1 : 2));
    if (!octave || *octave < 0 || *octave > 9) {
        return std::nullopt;
    }
    // "Bb3" is 3 * 12 + 11 - 1 = 46, which is 11 semitones below A4 at 57, and so comes to about
    // 233 Hz.
    return 440 * SemitoneRatio(static_cast<float>(*octave * 12 + static_cast<int>(step) + accidental - A4));
}

// Takes numbers and note names until a word is neither. Note names begin with a capital, so
// lower-case settings such as "at" or "attack" end the row.
std::vector<float> ReadPitches(Words& words) {
    std::vector<float> pitches;
    while (words.AtNumber() || PitchOf(words.Peek())) {
        pitches.push_back(words.AtNumber() ? Within(words, 20, 16000) : *PitchOf(words.Word()));
    }
    if (pitches.empty()) {
        words.Reject("a note or a frequency is missing");
    }
    return pitches;
}

void ReadSetting(std::string_view key, Words& words, Timbre& timbre) {
    if (key == "overtone") {
        // Overtones add up, while a repeated setting of another kind replaces the earlier value.
        // The braces guarantee reading from left to right: ratio, level, then a decay share that
        // is 1 when left out.
        timbre.overtones.push_back(
            {Within(words, 0.1f, 40), Within(words, 0, 1), words.AtNumber() ? Within(words, 0.01f, 1) : 1});
    } else if (key == "noise") {
        timbre.noiseSharpness = Within(words, 0.5f, 50);
    } else if (key == "gain") {
        timbre.gain = Within(words, 0, 10);
    } else if (key == "attack") {
        timbre.attack = Within(words, SHORTEST, LONGEST);
    } else if (key == "hold") {
        timbre.hold = Within(words, 0, LONGEST);
    } else if (key == "decay") {
        timbre.decay = Within(words, SHORTEST, LONGEST);
    } else if (key == "glide") {
        timbre.glide = Within(words, -48, 48);
        timbre.glideTime = Within(words, SHORTEST, LONGEST);
    } else if (key == "vibrato") {
        timbre.vibratoRate = Within(words, 0, 100);
        timbre.vibratoDepth = Within(words, 0, 12);
    } else {
        words.Reject(fmt::format("'{}' is not a setting", key));
    }
}

Timbre ReadInstrument(const Outline& block) {
    Timbre timbre;
    for (const Outline& line : block.Children()) {
        Words words = line.Arguments();
        ReadSetting(line.Key(), words, timbre);
        words.End();
    }
    return timbre;
}

/// A row of notes on one instrument.
struct Phrase {
    Timbre timbre;
    float start = 0;
    float interval = 0;
    /// Each note's gain over that of the one before.
    float swell = 1;
};

// Words other than the three phrase settings are read as timbre settings, which change this
// phrase's copy and leave the instrument alone. An overtone given here joins those of the
// instrument.
void ReadPhraseSettings(Words& words, Phrase& phrase) {
    while (!words.AtEnd()) {
        if (words.Accept("at")) {
            phrase.start = Within(words, 0, LONGEST);
        } else if (words.Accept("every")) {
            phrase.interval = Within(words, 0, LONGEST);
        } else if (words.Accept("swell")) {
            phrase.swell = Within(words, 0, 2);
        } else {
            ReadSetting(words.Word(), words, phrase.timbre);
        }
    }
}

void ReadPhrase(Words& words, const Instruments& instruments, std::vector<Note>& notes) {
    const std::string& name = words.Word();
    if (!instruments.contains(name)) {
        words.Reject(fmt::format("there is no instrument '{}'", name));
    }
    Phrase phrase{instruments.at(name)};
    const std::vector<float> pitches = ReadPitches(words);
    ReadPhraseSettings(words, phrase);
    // With "at 0.1 every 0.2 swell 0.5" and a gain of 1, three notes start at 0.1, 0.3 and 0.5
    // seconds with gains of 1, 0.5 and 0.25. Without "every" they all start together, as a chord.
    for (const float pitch : pitches) {
        notes.push_back({phrase.timbre, pitch, phrase.start});
        phrase.start += phrase.interval;
        phrase.timbre.gain *= phrase.swell;
    }
}

void ReadSoundLine(const Outline& line, const Instruments& instruments, SoundRecipe& recipe) {
    Words words = line.Arguments();
    if (line.Key() == "play") {
        ReadPhrase(words, instruments, recipe.notes);
    } else if (line.Key() == "room") {
        recipe.room = Within(words, 0, 1);
    } else if (line.Key() == "vary") {
        recipe.variation = Within(words, 0, 12);
    } else if (line.Key() == "loop") {
        recipe.loop = true;
    } else {
        line.Reject(fmt::format("'{}' is not part of a sound", line.Key()));
    }
    words.End();
}

SoundRecipe ReadSound(const Outline& block, const Instruments& instruments) {
    Words words = block.Arguments();
    // Initializers in braces run in order, so the words must be name, length and peak.
    SoundRecipe recipe{
        .name = words.Word(), .length = Within(words, 0.02f, LONGEST), .peak = Within(words, 0, 1)};
    words.End();
    for (const Outline& line : block.Children()) {
        ReadSoundLine(line, instruments, recipe);
    }
    return recipe;
}

} // namespace

std::vector<SoundRecipe> ReadSoundRecipes(const Outline& file) {
    Instruments instruments;
    std::vector<SoundRecipe> recipes;
    for (const Outline& block : file.Children()) {
        if (block.Key() == "instrument") {
            // A second instrument of the same name replaces the first for the sounds below it.
            // Sounds above keep their own copies of the old timbre.
            instruments[block.Arguments().Word()] = ReadInstrument(block);
        } else if (block.Key() != "sound") {
            block.Reject("expected 'instrument' or 'sound'");
        } else if (std::ranges::count(recipes, block.Arguments().Word(), &SoundRecipe::name) > 0) {
            block.Reject("there already is a sound of that name");
        } else {
            recipes.push_back(ReadSound(block, instruments));
        }
    }
    return recipes;
}

// Twelve semitones double the frequency, so 12 gives 2 and -12 gives 0.5.
float SemitoneRatio(float semitones) {
    return std::exp2(semitones / 12);
}

} // namespace engine
