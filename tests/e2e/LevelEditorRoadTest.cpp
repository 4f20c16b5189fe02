// A level maker's road through the player, started as a tester starts it: the editor opens a
// shipped level of each duel, cells are switched off and pieces and stones anchored and turned by
// taps, each level is saved into the named levels folder, and then each duel loads its edited
// board from there and is played by taps to its result.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayerOptions.h"
#include "app/TesterStart.h"
#include "engine/core/GameObject.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/GameSetup.h"
#include "game/board/LevelBuilder2.h"
#include "game/board/LevelBuilder3.h"
#include "game/editor/LevelEditorControls.h"
#include "game/levels/JsonLvl.h"
#include "game/scenes/SceneLoader.h"
#include "tests/support/PlayerTest.h"

namespace {

using Kelvo::SceneLoader;
using Kelvo::Scenes;
using Vars = Kelvo::BufferConsts::Vars;

bool Settled() { return !SceneLoader::IsLoadingLevel(); }

class LevelEditorRoadTest : public testing_support::PlayerTest {
 protected:
  void StartEditor() {
    std::string error;
    std::optional<PlayerOptions> options = ParsePlayerOptions(
        {"--start-scene", "LevelEditor", "--levels-dir", levels_.path().string()}, error);
    ASSERT_TRUE(options) << error;
    InstallGame();
    ASSERT_TRUE(ApplyTesterStart(*options, error)) << error;
    player().Boot();
    ASSERT_TRUE(player().RunUntil(
        [this] {
          controls_ = engine::GameObject::FindObjectOfType<LevelEditorControls>();
          return controls_ && Settled();
        },
        10));
    player().RunFor(0.5f);
  }

  // Each line taps the named object once, a frame apart, and may check what the editor says.
  struct Step {
    std::string tap;
    std::string says;
  };
  void Play(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.tap);
      ASSERT_TRUE(player().TapObject(step.tap));
      player().Step();
      if (!step.says.empty()) {
        EXPECT_EQ(controls_->status(), step.says);
      }
    }
  }

  // Opens the duel on level 1; its board once it is laid out, else null.
  template <typename Builder>
  Builder* EnterDuel(Scenes duel) {
    Kelvo::BufferManager::SetVar(Vars::CurrentLevel, 1);
    Kelvo::BufferManager::SetVar(Vars::TypeGame, duel == Scenes::Game2 ? 2 : 3);
    SceneLoader::SwitchToScene(duel);
    Builder* board = nullptr;
    EXPECT_TRUE(player().RunUntil(
        [&] {
          board = engine::GameObject::FindObjectOfType<Builder>();
          return board && Settled() && SceneLoader::GetCurrentScene() == duel &&
                 !board->board.empty();
        },
        10));
    return board;
  }
  // Taps every cell and Go every 3 s, as a child does, until the result screen opens; false when
  // it does not within `seconds`.
  bool PlayToTheResult(float seconds) {
    for (float t = 0; t < seconds; t += 3) {
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
          player().TapObject("Hole " + std::to_string(i) + "," + std::to_string(j));
          player().Step();
        }
      player().TapObject("Go");
      if (player().RunUntil(
              [] { return SceneLoader::GetCurrentScene() == Scenes::GameOver && Settled(); }, 3))
        return true;
    }
    return false;
  }

  testing_support::TempFolder levels_;
  LevelEditorControls* controls_ = nullptr;
};

TEST_F(LevelEditorRoadTest, LevelsEditedByTapsAreSavedForEachDuelAndPlayedFromTheLevelsFolder) {
  ASSERT_NO_FATAL_FAILURE(StartEditor());
  // The shipped beach level 1: three rows of four, a bomb at (1, 2) and a coin at (2, 1).
  Play({
      {"Open", "Opened beach level 1"},
      {"Holes", ""},
      {"Node 0,3", "Cell (0, 3) is switched off"},
      {"Erase", ""},
      {"Node 1,3", "Erased the Bomb at (1, 2)"},
      {"Pieces", ""},
      {"Node 1,2", "Anchored a Sword at (1, 2)"},
      {"Node 1,2", "Turned the Sword at (1, 2)"},
      {"Node 1,1", "Cell (1, 1) belongs to the Sword at (1, 2): tap there to turn it"},
      {"Stones", ""},
      {"Node 0,0", "Anchored a StoneSimple at (0, 0)"},
      {"Node 0,0", "Turned the StoneSimple at (0, 0)"},
      {"Node 1,3", "Anchored a StoneSimple at (1, 3)"},
      {"Save", "Saved beach level 1 as 1$2.json"},
  });
  // The shipped sea level 1: a coin at (0, 0) and a compass down from (0, 2).
  Play({
      {"Variant", ""},
      {"Open", "Opened sea level 1"},
      {"Holes", ""},
      {"Node 2,3", "Cell (2, 3) is switched off"},
      {"Pieces", ""},
      {"Node 1,1", "Anchored a Sword at (1, 1)"},
      {"Node 1,1", "The Sword at (1, 1) cannot turn: cell (1, 2) already holds a piece"},
      {"Stones", ""},
      {"Node 2,0", "Anchored a StoneSimple at (2, 0)"},
      {"Save", "Saved sea level 1 as 1.json"},
  });
  for (const char* file : {"1$2.json", "1.json"})
    EXPECT_TRUE(std::filesystem::exists(levels_.path() / file)) << file;

  auto* beach = EnterDuel<LevelBuilder2>(Scenes::Game2);
  ASSERT_NE(beach, nullptr);
  EXPECT_FALSE(beach->Find({0, 3})->gameObject()->activeSelf());
  EXPECT_EQ(beach->Find({1, 1})->Treasure.get(), beach->Find({1, 3})->Treasure.get());
  EXPECT_TRUE(beach->Find({1, 1})->Treasure);
  EXPECT_FALSE(beach->Find({0, 2})->Treasure) << "the sword lies across";
  EXPECT_TRUE(beach->Find({0, 0})->UnderStone);
  EXPECT_TRUE(beach->Find({1, 3})->UnderStone);
  EXPECT_EQ(beach->CountTreasure, 3) << "the coin and the sword";
  EXPECT_TRUE(PlayToTheResult(90));

  auto* sea = EnterDuel<LevelBuilder3>(Scenes::Game3);
  ASSERT_NE(sea, nullptr);
  EXPECT_FALSE(sea->Find({2, 3})->gameObject()->activeSelf());
  EXPECT_EQ(sea->Find({0, 1})->Treasure.get(), sea->Find({2, 1})->Treasure.get());
  EXPECT_TRUE(sea->Find({2, 0})->UnderStone);
  EXPECT_EQ(sea->CountTreasure, 5) << "the coin, the compass and the sword";
  EXPECT_TRUE(PlayToTheResult(120));
}

}  // namespace
