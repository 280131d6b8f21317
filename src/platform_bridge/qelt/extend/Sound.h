#pragma once

namespace game::Qelt::Extend::Sound {

/// Remembers whether the game's audio is paused, and pauses it.
void SoundMute();
/// Goes back to what was remembered; before anything was, that is paused.
void SoundOpen();
/// Only remembers.
void SoundStatus();

} // namespace game::Qelt::Extend::Sound
