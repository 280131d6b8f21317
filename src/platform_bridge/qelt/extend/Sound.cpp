/*
 * Saves whether the game's audio was playing around an advertisement, and restores it. One flag
 * serves all three functions, so a later save replaces the earlier one and nesting is not kept.
 */
#include "platform_bridge/qelt/extend/Sound.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"

namespace game::Qelt::Extend::Sound {

namespace {

engine::Static<bool> wasPlaying;

} // namespace

void SoundMute() {
    engine::Log::Info("Sound 保存打开广告前，音效状态");
    wasPlaying = !engine::Audio::IsPaused();
    engine::Audio::SetPaused(true);
}

void SoundOpen() {
    engine::Log::Info("Sound 恢复打开广告前，音效状态");
    engine::Audio::SetPaused(!wasPlaying);
}

void SoundStatus() {
    engine::Log::Info("Sound 保存当前，音效状态");
    wasPlaying = !engine::Audio::IsPaused();
}

} // namespace game::Qelt::Extend::Sound
