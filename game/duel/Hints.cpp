/*
 * Starts the sound, then hands its remaining time to the callback, if there is one.
 */
#include "game/duel/Hints.h"

#include "audio/AudioController.h"

void Hints::PlayHints(const std::string& snd_name, const std::function<void(float)>& callback) {
  const auto sound = Kelvo::AudioController::PlaySound(snd_name, Kelvo::StreamGroup::FX, 1, false);
  if (callback) callback(sound->TimeLeft());
}
