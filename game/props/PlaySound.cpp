/*
 * Plays named clips in the FX group; an empty SoundName keeps the start silent.
 */
#include "game/props/PlaySound.h"

#include "audio/AudioController.h"

void PlaySound::Start() {
  if (!SoundName.empty()) PlaySnd(SoundName);
}

void PlaySound::PlaySnd(const std::string& snd) {
  Kelvo::AudioController::PlaySound(snd, Kelvo::StreamGroup::FX, 1, false);
}
