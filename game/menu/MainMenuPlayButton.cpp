/*
 * Waits 0.7 s after a click, then chooses the next scene and records that play was pressed.
 */
#include "game/menu/MainMenuPlayButton.h"

#include "framework/services/DelayedCallHandler.h"
#include "game/scenes/SceneLoader.h"

using Kelvo::Scenes;

void MainMenuPlayButton::Click() {
  engine::Ref<MainMenuPlayButton> self(this);
  Kelvo::DelayedCallHandler::Invoke(
      this,
      [self] {
        if (!self) return;
        Scenes target = Scenes::StartAnimCut;
        // testMode wins over the preference; without it, a stored value other than 1 leads to
        // StartAnimCut.
        if (self->testMode)
          target = Scenes::TestCutScenes;
        else if (self->key.GetInt() == 1)
          target = Scenes::Map;
        Kelvo::SceneLoader::SwitchToScene(target);
        // Written after the request.
        self->key.SetInt(1);
      },
      0.7f);
}
