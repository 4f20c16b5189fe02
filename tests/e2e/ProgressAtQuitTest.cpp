// Progress kept however a run ends: a lost level's best move, which the level does not save
// itself, and the result screen's coins reach the store through the quit agent and are there
// for the next run on the same data folder.
#include <gtest/gtest.h>

#include <string>

#include "app/PlayerOptions.h"
#include "app/RunLoop.h"
#include "app/TesterStart.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/services/DelayedCallHandler.h"
#include "game/GameSetup.h"
#include "game/duel/GameController2.h"
#include "game/scenes/SceneLoader.h"
#include "tests/support/PlayerTest.h"

using engine::PlayerPrefs;
using Kelvo::SceneLoader;
using Kelvo::Scenes;

namespace {

class ProgressAtQuitTest : public testing_support::PlayerTest {};

TEST_F(ProgressAtQuitTest, ALostLevelAndItsCoinsSurviveEveryEndOfTheRun) {
  enum class End { SecondsUp, GameQuits };
  for (End end : {End::SecondsUp, End::GameQuits}) {
    SCOPED_TRACE(end == End::SecondsUp ? "seconds up" : "game quits");
    testing_support::TempFolder data;
    StartPlayer({.dataDir = data.path().string()});
    InstallGame();
    PlayerOptions options{.headless = true, .startScene = "Game2"};
    options.values = {{Kelvo::BufferConsts::Vars::CurrentLevel, 4},
                      {Kelvo::BufferConsts::Vars::TypeGame, 2}};
    std::string error;
    ASSERT_TRUE(ApplyTesterStart(options, error)) << error;
    player().Boot();
    ASSERT_TRUE(player().RunUntil(
        [] { return !SceneLoader::IsLoadingLevel() && GameController2::instance; }, 10));
    // The pirate digs every treasure in nine moves.
    GameController2* duel = GameController2::instance;
    duel->moves = 9;
    duel->digTreasurePirate = duel->CountTreasure();
    ASSERT_TRUE(duel->CheckGameOver());
    ASSERT_TRUE(player().RunUntil(
        [] {
          return !SceneLoader::IsLoadingLevel() &&
                 SceneLoader::GetCurrentScene() == Scenes::GameOver;
        },
        10));
    const float now = engine::Time::unscaledTime();
    // The game's own quit comes from inside a frame; the seconds stay as a bound.
    options.seconds = now + (end == End::SecondsUp ? 2 : 30);
    if (end == End::GameQuits)
      Kelvo::DelayedCallHandler::DelayedCall([] { engine::Application::Quit(); }, 2);
    RunLoop(player(), options, nullptr);
    EXPECT_NEAR(engine::Time::unscaledTime(), now + 2, 0.1f);

    RestartPlayer({.dataDir = data.path().string()});
    EXPECT_EQ(PlayerPrefs::GetFloat("bestMove4"), 9.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 3);
  }
}

}  // namespace
