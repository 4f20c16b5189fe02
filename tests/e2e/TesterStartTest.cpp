// The testers' start in process: "InitScene", then straight to the named scene, which reads the
// values given on the command line, each typed as written.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/PlayerOptions.h"
#include "app/TesterStart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/GameSetup.h"
#include "game/result/GameOverController.h"
#include "game/scenes/GoToSceneButton.h"
#include "game/scenes/SceneLoader.h"
#include "tests/support/PlayerTest.h"

using Kelvo::BufferManager;
using Kelvo::Scenes;
using Vars = Kelvo::BufferConsts::Vars;

namespace {

class TesterStartTest : public testing_support::PlayerTest {
 protected:
  // Installs the game and applies the options read from `args`, as the player's start does.
  void Prepare(const std::vector<std::string>& args) {
    std::string error;
    std::optional<PlayerOptions> options = ParsePlayerOptions(args, error);
    ASSERT_TRUE(options) << error;
    InstallGame();
    ASSERT_TRUE(ApplyTesterStart(*options, error)) << error;
  }
};

TEST_F(TesterStartTest, TheResultScreenOpensAfterInitSceneWithTheGivenValues) {
  std::vector<std::string> scenes;
  player().scenes().activeSceneChanged.Subscribe(
      [&](engine::Scene*, engine::Scene* next) { scenes.push_back(next->name()); });
  Prepare({"--start-scene", "GameOver", "--set", "WinStatus=1", "--set", "Scores=5", "--set",
           "CurrentLevel=1", "--set", "TypeGame=2"});
  player().Boot();
  GameOverController* screen = nullptr;
  ASSERT_TRUE(player().RunUntil(
      [&] {
        screen = engine::GameObject::FindObjectOfType<GameOverController>();
        return screen && !Kelvo::SceneLoader::IsLoadingLevel();
      },
      10));
  EXPECT_EQ(scenes, (std::vector<std::string>{"InitScene", "GameOver"}));
  EXPECT_EQ(screen->ScoreText->text, "5");
  EXPECT_EQ(screen->RestartButton->target, Scenes::Game2);
  // A won duel counts a victory.
  EXPECT_EQ(BufferManager::GetVar<int>(Vars::VictoriesCount), 1);
}

TEST_F(TesterStartTest, EachValueIsStoredAsTheTypeItIsWrittenIn) {
  using Stored = std::variant<int, float, std::string>;
  struct Case {
    const char* arg;
    Vars key;
    Stored value;
  };
  const Case cases[] = {
      {"CurrentLevel=7", Vars::CurrentLevel, 7},
      {"Scores=-3", Vars::Scores, -3},
      {"HighScore=2.5", Vars::HighScore, 2.5f},
      {"Coins=1e3", Vars::Coins, 1000.0f},
      {"TypeGame=three", Vars::TypeGame, std::string("three")},
      {"VictoriesCount=0x10", Vars::VictoriesCount, std::string("0x10")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arg);
    StartPlayer();
    Prepare({"--set", c.arg});
    // The table hands a value back only as the exact type it holds.
    const Stored stored = std::visit(
        [&](const auto& written) -> Stored {
          return BufferManager::GetVar<std::decay_t<decltype(written)>>(c.key);
        },
        c.value);
    EXPECT_EQ(stored, c.value);
  }
}

}  // namespace
