/*
 * Registers Rope_FX by name in Awake and plays the board's sound when called.
 */
#include "game/props/Rope_PanelSound.h"

#include "audio/AudioController.h"

void Rope_PanelSound::Awake() {
  RegisterMethod("Rope_FX", [this] { Rope_FX(); });
}

void Rope_PanelSound::Rope_FX() {
  Kelvo::AudioController::PlaySound("rope_board", Kelvo::StreamGroup::FX, 1, false);
}
