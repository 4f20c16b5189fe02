#include "game/map/LevelButton2.h"

#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/scenes/SceneLoader.h"

void LevelButton2::SetLevel() {
  // A chest's tap taken before must keep the level it stored.
  if (Map && !Map->TakeLevelTap()) return;
  Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, 1);
  Kelvo::SceneLoader::SwitchToScene(Kelvo::Scenes::PirateSwamp);
}
