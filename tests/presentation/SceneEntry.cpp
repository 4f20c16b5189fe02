/*
 * Brings a booted game into a chosen scene by running the player until each scene change has
 * finished, with a time limit on both waits.
 */
#include "tests/presentation/SceneEntry.h"

#include <gtest/gtest.h>

#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/GameSetup.h"

namespace testing_support {

using Kelvo::SceneLoader;
using Kelvo::Scenes;
using Vars = Kelvo::BufferConsts::Vars;

bool InScene(Scenes scene) {
  return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentScene() == scene;
}

bool EnterScene(engine::Player& player, Scenes scene, int level, int typeGame) {
  InstallGame();
  player.Boot();
  const bool inMenu = player.RunUntil([] { return InScene(Scenes::MainMenu); }, 30);
  EXPECT_TRUE(inMenu) << "the main menu did not open";
  if (!inMenu) return false;
  // Both values are saved before the switch, so they are in place when the scene loads, and after
  // the boot has reached the menu.
  Kelvo::BufferManager::SetVar(Vars::CurrentLevel, level);
  Kelvo::BufferManager::SetVar(Vars::TypeGame, typeGame);
  SceneLoader::SwitchToScene(scene);
  const bool inScene = player.RunUntil([scene] { return InScene(scene); }, 10);
  EXPECT_TRUE(inScene) << "the scene did not open";
  return inScene;
}

}  // namespace testing_support
