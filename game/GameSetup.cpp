/*
 * Runs the registration functions of the framework and the ads, then ties scene names to their
 * builder functions in the engine's catalog. The builders are handed over as functions and not
 * called here. The two story groups register through functions of their own.
 */
#include "game/GameSetup.h"

#include "ads/AdsStartup.h"
#include "engine/core/SceneCatalog.h"
#include "framework/FrameworkStartup.h"
#include "framework/FrameworkTemplates.h"
#include "game/dig/GameScene.h"
#include "game/duel/Game3Scene.h"
#include "game/editor/LevelEditorScene.h"
#include "game/map/MapScene.h"
#include "game/menu/MainMenuScene.h"
#include "game/scenes/GameScenes.h"
#include "game/shop/ShopScene.h"
#include "game/story/BeachStoryScenes.h"
#include "game/story/SeaStoryScenes.h"
#include "game/story/StartAnimCutScene.h"

void InstallGame() {
  Kelvo::RegisterFrameworkStartup();
  Kelvo::ADS::RegisterAdsStartup();
  Kelvo::RegisterFrameworkTemplates();
  Kelvo::RegisterGameScenes();
  engine::SceneCatalog::Register("Game", BuildGameScene);
  engine::SceneCatalog::Register("Game3", BuildGame3Scene);
  engine::SceneCatalog::Register("MainMenu", BuildMainMenuScene);
  engine::SceneCatalog::Register("StartAnimCut", BuildStartAnimCutScene);
  engine::SceneCatalog::Register("Map", BuildMapScene);
  // The name comes from a shared constant, so code that uses the constant follows a rename.
  engine::SceneCatalog::Register(kLevelEditorScene, BuildLevelEditorScene);
  engine::SceneCatalog::Register("Shop", BuildShopScene);
  RegisterSeaStoryScenes();
  RegisterBeachStoryScenes();
}
