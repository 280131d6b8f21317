/*
 * Plays effects through several audio sources that belong to one lasting object. OnCreate fills
 * the clip dictionary before it builds the dedicated sources, because they look up their clips in
 * it. The static calls do nothing without an instance; starting a sound also needs both sound
 * switches on, while muting does not. Named effects share one source and can overlap, whereas
 * coin, gem and kill each restart a source of their own. The movement hum is started once at
 * volume 0, and from then on just its volume changes.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/profile/PlayerData.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr float REPEAT_SPACING = 1.1f;
constexpr float HUM_TOLERANCE = 0.1f;
constexpr float HUM_STEP = 0.2f;
constexpr float FADE_STEP = 0.01f;
constexpr float FADE_STEP_SECONDS = 0.1f;

bool IsSoundAllowed() {
    return FeatureManager::Config().SoundFX && PlayerData::Instance().sound;
}

} // namespace

void SoundManager::OnCreate() {
    // A later copy leaves before it touches _instance, so the first one's clips and sources stay
    // in use.
    if (_instance) {
        Object().Destroy();
        return;
    }
    _instance = this;
    Object().KeepAcrossScenes();
    for (const AudioClip* clip : engine::Audio::LoadClips("sounds/effects.sounds")) {
        _soundsDictionary.emplace(clip->Name(), clip);
    }
    _source = Object().GetOrAdd<AudioSource>();
    _coinSource = Object().AddChild<AudioSource>("Coin", FindClip("collect_coin"));
    _gemSource = Object().AddChild<AudioSource>("Gem", FindClip("collect_gem"));
    _killSource = Object().AddChild<AudioSource>("Kill", FindClip("Kill_Streak"));
    _ambientalSource = AddLoop("Ambiental", nullptr, AMBIENTAL_VOLUME);
    _moveSoundSource = AddLoop("Move", FindClip("Move_Loop"), 0);
    _moveSoundSource->Play();
}

void SoundManager::PlaySound(std::string_view soundName) {
    // The name is looked up before the switches are tested, so an unknown one is logged even with
    // sound off.
    const AudioClip* clip = Instance() ? Instance()->FindClip(soundName) : nullptr;
    if (clip && IsSoundAllowed()) {
        Instance()->_source->PlayOneShot(*clip);
    }
}

void SoundManager::PlaySound(std::string_view soundName, int loops) {
    // Comes before the checks, so the hum falls silent even if the clip is unknown or sound is
    // off.
    MuteMovingSound();
    const AudioClip* clip = Instance() ? Instance()->FindClip(soundName) : nullptr;
    if (clip && IsSoundAllowed()) {
        Instance()->StartRoutine(Instance()->Repeat(clip, loops));
    }
}

void SoundManager::PlayCoinSound() {
    Restart(&SoundManager::_coinSource);
}

void SoundManager::PlayGemSound() {
    Restart(&SoundManager::_gemSource);
}

void SoundManager::PlayKillSound(float pitch) {
    Restart(&SoundManager::_killSource, pitch);
}

void SoundManager::PlayMovingSound(float volume) {
    if (!Instance() || !IsSoundAllowed()) {
        return;
    }
    AudioSource& hum = *Instance()->_moveSoundSource;
    const float excess = hum.Volume() - volume;
    // The step is twice the tolerance, so a step from just outside the band lands inside it
    // instead of swinging back and forth. Toward 0.35, a hum at 0 goes to 0.2, then 0.4, and rests
    // there.
    if (std::abs(excess) > HUM_TOLERANCE) {
        hum.SetVolume(hum.Volume() - std::copysign(HUM_STEP, excess));
    }
}

void SoundManager::MuteMovingSound() {
    if (Instance()) {
        Instance()->_moveSoundSource->SetVolume(0);
    }
}

void SoundManager::MuteAmbientalSound() {
    if (Instance()) {
        Instance()->StartRoutine(Instance()->FadeAmbientalTo(0));
    }
}

void SoundManager::StopAllSounds() {
    // Affects the shared source alone; coin, gem, kill and hum have their own and play on.
    _source->Stop();
}

// Takes a pointer to member, so callers can name a source without touching an instance that may
// not exist.
void SoundManager::Restart(SourceField field, float pitch) {
    if (Instance() && IsSoundAllowed()) {
        AudioSource& source = *(Instance()->*field);
        source.SetPitch(pitch);
        source.Play();
    }
}

const AudioClip* SoundManager::FindClip(std::string_view name) const {
    const auto found = _soundsDictionary.find(name);
    if (found == _soundsDictionary.end()) {
        engine::Log::Error("there is no sound called: '{}'", name);
        return nullptr;
    }
    return found->second;
}

AudioSource& SoundManager::AddLoop(const char* name, const AudioClip* clip, float volume) {
    auto& source = Object().AddChild<AudioSource>(name, clip);
    source.SetLooping(true);
    source.SetVolume(volume);
    return source;
}

engine::Routine SoundManager::Repeat(const AudioClip* clip, int loops) {
    for (int i = 0; i < loops; ++i) {
        _source->PlayOneShot(*clip);
        // Waits a tenth longer than the clip lasts, which leaves a short gap: a 2 s clip starts
        // every 2.2 s.
        co_await engine::Seconds(REPEAT_SPACING * clip->Length());
    }
}

engine::Routine SoundManager::FadeAmbientalTo(float volume) {
    // The exact comparison can end the loop because MoveTowards stops at the target instead of
    // passing it. From 0.35 down to 0 takes about 35 steps, or some 3.5 s.
    while (_ambientalSource->Volume() != volume) {
        _ambientalSource->SetVolume(engine::MoveTowards(_ambientalSource->Volume(), volume, FADE_STEP));
        co_await engine::Seconds(FADE_STEP_SECONDS);
    }
}

} // namespace game
