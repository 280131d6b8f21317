#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace game {

/// Plays the game's sounds by name, while the SoundFX switch and the player's setting are both on. The first
/// one survives scene loads; while there is none, the game is silent.
class SoundManager : public engine::Component {
public:
    static constexpr float AMBIENTAL_VOLUME = 0.35f;

    static SoundManager* Instance() { return _instance.Get(); }

    /// Mixes with whatever is playing. An unknown name is an error.
    static void PlaySound(std::string_view soundName);
    /// Mutes the movement hum, then plays the clip `loops` times in a row, in game time.
    static void PlaySound(std::string_view soundName, int loops);

    // These restart their sound instead of stacking it.
    static void PlayCoinSound();
    static void PlayGemSound();
    static void PlayKillSound(float pitch);

    /// Moves the hum's volume one step toward `volume`.
    static void PlayMovingSound(float volume);
    static void MuteMovingSound();

    /// The game has no ambient clips, so this does nothing.
    static void PlayAmbientalSound(std::string_view /*soundName*/) {}
    /// Fades out.
    static void MuteAmbientalSound();

    /// Stops the named sounds.
    void StopAllSounds();

private:
    using SourceField = engine::Ref<engine::AudioSource> SoundManager::*;

    void OnCreate() override;

    static void Restart(SourceField field, float pitch = 1);
    const engine::AudioClip* FindClip(std::string_view name) const;
    engine::AudioSource& AddLoop(const char* name, const engine::AudioClip* clip, float volume);
    engine::Routine Repeat(const engine::AudioClip* clip, int loops);
    engine::Routine FadeAmbientalTo(float volume);

    static inline engine::Ref<SoundManager> _instance;

    std::map<std::string, const engine::AudioClip*, std::less<>> _soundsDictionary;
    engine::Ref<engine::AudioSource> _source;
    engine::Ref<engine::AudioSource> _moveSoundSource;
    engine::Ref<engine::AudioSource> _ambientalSource;
    engine::Ref<engine::AudioSource> _coinSource;
    engine::Ref<engine::AudioSource> _gemSource;
    engine::Ref<engine::AudioSource> _killSource;
};

} // namespace game
