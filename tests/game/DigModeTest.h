// The dig mode on its code-built scene "Game", on the real player: opening a level, the child's
// taps on cells and on Go, and waiting on the turn's phases.
#pragma once

#include <functional>
#include <string>

#include "audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/GameSetup.h"
#include "game/board/LevelBuilder.h"
#include "game/cells/HoleController.h"
#include "game/dig/GameController.h"
#include "game/scenes/SceneLoader.h"
#include "tests/support/PlayerTest.h"

class DigModeTest : public testing_support::PlayerTest {
 protected:
  using Vars = Kelvo::BufferConsts::Vars;

  // Straight into level `level`, as testers start it, on a new player over this test's data
  // folder.
  void Open(int level, uint32_t seed = 1) {
    dig_.reset();
    StartPlayer({.seed = seed});
    InstallGame();
    Kelvo::BufferManager::SetVar(Vars::CurrentLevel, level);
    Kelvo::SceneManagement::SceneLoaderBase::SetStartScene("Game");
    player().Boot();
    ASSERT_TRUE(player().RunUntil([] { return InScene(Kelvo::Scenes::Game); }, 10));
    // The level is laid out as the scene starts; the fade still covers it for a moment.
    opened_ = engine::Time::time();
    player().RunFor(kFadeSeconds);
    dig_ = GameController::instance;
    ASSERT_TRUE(dig_);
    ASSERT_GT(dig_->Builder->board.size(), 0u);
  }
  static bool InScene(Kelvo::Scenes scene) {
    return !Kelvo::SceneLoader::IsLoadingLevel() && Kelvo::SceneLoader::GetCurrentScene() == scene;
  }
  HoleController* Cell(int x, int y) const { return dig_->Builder->Find({x, y}); }
  // A tap on the cell's place, through the player's input like a finger.
  void Tap(int x, int y) {
    player().TapWorld(Cell(x, y)->transform()->position().xy());
    player().Step();
  }
  void PressGo() {
    player().Click(dig_->GoButton.get());
    player().Step();
  }
  static bool Speaking(const std::string& line) {
    return Kelvo::AudioController::IsSoundPlaying(line, Kelvo::StreamGroup::VOICE);
  }
  // Game seconds until `done` holds, checked each frame; -1 when it does not within `timeout`.
  float SecondsUntil(const std::function<bool()>& done, float timeout) {
    const float from = engine::Time::time();
    if (!player().RunUntil(done, timeout)) return -1;
    return engine::Time::time() - from;
  }
  // Goes on until the next turn's budget is given after the wave.
  bool NextTurn() {
    return player().RunUntil([&] { return dig_ && !dig_->IsExcavate && dig_->ShovelCount() > 0; },
                             40);
  }

  // Game seconds since the level was laid out.
  float Since() const { return engine::Time::time() - opened_; }
  void RunTo(float since) { player().RunFor(since - Since()); }

  static constexpr float kFadeSeconds = 1;
  engine::Ref<GameController> dig_;
  float opened_ = 0;
};
