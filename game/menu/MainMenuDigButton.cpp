/*
 * Chooses a level that has a file, stores it as the current one and switches to the game scene.
 */
#include "game/menu/MainMenuDigButton.h"

#include <algorithm>
#include <string>

#include "engine/storage/Resources.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/map/MapPrefs.h"
#include "game/scenes/SceneLoader.h"

// With 31 stored and files up to 30, one step down gives 30. Level 1 is returned without looking
// for its file.
int MainMenuDigButton::Level() {
  // Past the last level, "openLvl" names one more than there are.
  int level = std::max(1, MapPrefs::kOpenLevel.GetInt());
  while (level > 1 && !engine::Resources::LoadText("Levels/" + std::to_string(level))) --level;
  return level;
}

void MainMenuDigButton::Click() {
  Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, Level());
  Kelvo::SceneLoader::SwitchToScene(Kelvo::Scenes::Game);
}
