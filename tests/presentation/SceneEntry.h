// How the presentation tests reach a scene: the game installed and booted to its main menu,
// then switched to the scene with the level and duel saved.
#pragma once

#include "engine/player/Player.h"
#include "game/scenes/SceneLoader.h"

namespace testing_support {

bool InScene(Kelvo::Scenes scene);
// False, with the failure recorded, when the menu or the scene is not reached in time.
bool EnterScene(engine::Player& player, Kelvo::Scenes scene, int level, int typeGame);

}  // namespace testing_support
