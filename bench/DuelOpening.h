// Brings a fresh player into a duel on the largest shipped level, as the duel benches measure
// it: booted to the main menu, then switched to the duel with the level set, until the hero's
// first die has landed.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/player/Player.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/GameSetup.h"
#include "game/scenes/SceneLoader.h"

namespace bench {

constexpr int kLargestLevel = 30;

inline bool InScene(Kelvo::Scenes scene) {
  return !Kelvo::SceneLoader::IsLoadingLevel() && Kelvo::SceneLoader::GetCurrentScene() == scene;
}

// A player keeping its data in `dataDir`, emptied first, its random choices seeded by `seed`.
inline std::unique_ptr<engine::Player> NewPlayer(const std::filesystem::path& dataDir,
                                                 uint32_t seed = 0) {
  std::filesystem::remove_all(dataDir);
  return std::make_unique<engine::Player>(
      engine::PlayerConfig{.dataDir = dataDir.string(), .seed = seed});
}

// `Controller` is the duel's turn controller, `typeGame` the duel's number in the saved game.
template <typename Controller>
void EnterDuel(engine::Player& player, Kelvo::Scenes scene, int typeGame) {
  using Vars = Kelvo::BufferConsts::Vars;
  InstallGame();
  player.Boot();
  player.RunUntil([] { return InScene(Kelvo::Scenes::MainMenu); }, 30);
  Kelvo::BufferManager::SetVar(Vars::CurrentLevel, kLargestLevel);
  Kelvo::BufferManager::SetVar(Vars::TypeGame, typeGame);
  Kelvo::SceneLoader::SwitchToScene(scene);
  player.RunUntil([scene] { return InScene(scene); }, 10);
  player.RunUntil([] { return Controller::instance->ShovelCount() > 0; }, 30);
}

}  // namespace bench
