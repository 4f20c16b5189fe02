/*
 * Starts the music named by BackMusic when the menu starts.
 */
#include "game/menu/MainMenuController.h"

#include "audio/AudioController.h"
#include "engine/core/Log.h"

void MainMenuController::Start() {
  Kelvo::AudioController::PlayMusic(BackMusic, 1, true);
  engine::Log::Debug("MenuController Start");
}
