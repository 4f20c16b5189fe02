#include "game/menu/MainMenuPlayButton.h"

#include "engine/storage/PlayerPrefs.h"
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
        if (self->testMode)
          target = Scenes::TestCutScenes;
        else if (engine::PlayerPrefs::GetInt(self->key) == 1)
          target = Scenes::Map;
        Kelvo::SceneLoader::SwitchToScene(target);
        // Written after the request and not saved at once: the quit saves it.
        engine::PlayerPrefs::SetInt(self->key, 1);
      },
      0.7f);
}
