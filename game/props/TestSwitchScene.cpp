/*
 * Asks the scene loader for the target scene in Start.
 */
#include "game/props/TestSwitchScene.h"

#include "game/scenes/SceneLoader.h"

void TestSwitchScene::Start() { Kelvo::SceneLoader::SwitchToScene(target); }
