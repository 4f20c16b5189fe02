// The dig mode's turn on the real player: the shovel budget, Go, the hero's run, the wave and the
// next turn, the host's hints, and what the end of a level writes and where it leads.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Animator.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/hero/RuvoController.h"
#include "game/pieces/TreasureController.h"
#include "game/props/UpPanel.h"
#include "game/result/GameOverController.h"
#include "tests/game/DigModeTest.h"

using engine::PlayerPrefs;
using Kelvo::BufferManager;
using Kelvo::Scenes;

namespace {

class DigModeTurnTest : public DigModeTest {
 protected:
  std::string Panel() const { return dig_->_UpPanel->_Animator->CurrentState(); }
};

TEST_F(DigModeTurnTest, TheBudgetIsEightAtFirstAndGrowsForGoodWithEveryBonusShovel) {
  Open(5);
  // A first play ever: nothing stored, so eight, and eight stored.
  EXPECT_EQ(dig_->ShovelCount(), 8);
  EXPECT_EQ(PlayerPrefs::GetInt("shovelCount"), 8);
  EXPECT_FALSE(dig_->GoButton->interactable);
  // Level 5's bonus shovel lies alone at (2, 3).
  Tap(2, 3);
  EXPECT_EQ(dig_->ShovelCount(), 7);
  EXPECT_TRUE(dig_->GoButton->interactable);
  PressGo();
  ASSERT_TRUE(NextTurn());
  EXPECT_EQ(PlayerPrefs::GetInt("shovelCount"), 9);
  EXPECT_EQ(dig_->ShovelCount(), 9);
  // Every later level starts with it, and its own bonus adds one more.
  Open(6);
  EXPECT_EQ(dig_->ShovelCount(), 9);
  Tap(2, 4);
  PressGo();
  ASSERT_TRUE(NextTurn());
  EXPECT_EQ(dig_->ShovelCount(), 10);
}

TEST_F(DigModeTurnTest, ARunLastsTenSecondsAndTheWaveComesFiveSecondsAfterIt) {
  Open(5);
  Tap(0, 0);
  Tap(0, 1);
  PressGo();
  EXPECT_TRUE(dig_->IsExcavate);
  EXPECT_EQ(dig_->moves, 1);
  EXPECT_EQ(dig_->ShovelCount(), 0);
  EXPECT_FALSE(dig_->GoButton->interactable);
  bool digLine = false;
  for (int n = 8; n <= 11; ++n) digLine |= Speaking("hp - " + std::to_string(n));
  EXPECT_TRUE(digLine);
  // A tap while the hero runs marks nothing.
  Tap(0, 2);
  EXPECT_FALSE(Cell(0, 2)->isMarked);

  const float run = SecondsUntil([&] { return !dig_->IsExcavate; }, 15);
  EXPECT_NEAR(run, 10, 0.2f);
  EXPECT_TRUE(Speaking("hp - 12"));
  EXPECT_TRUE(Cell(0, 0)->IsDug());
  EXPECT_EQ(Panel(), "Shown");
  const float wait = SecondsUntil([&] { return Panel() == "Hidden"; }, 8);
  EXPECT_NEAR(wait, 5, 0.05f);
  // The next turn comes with the wave's end: a full budget, the panel back, the hero up.
  ASSERT_TRUE(NextTurn());
  EXPECT_EQ(dig_->ShovelCount(), 8);
  EXPECT_EQ(Panel(), "Shown");
  EXPECT_FALSE(Cell(0, 0)->isMarked);
}

TEST_F(DigModeTurnTest, TheHostsHintsComeAtTheirTimesAndMarksPutThemOff) {
  struct Case {
    const char* what;
    int marks;
    const char* line;
    float after;
  };
  // Seconds from the last mark, or from the turn's start without one.
  const Case cases[] = {
      {"no mark", 0, "hp - 5", 10},
      {"a mark with shovels left", 1, "hp - 6", 4},
      {"a mark with shovels left, later", 1, "hp - 7", 15},
      {"the last shovel", 8, "hp - 7", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(7);
    // The second turn starts at a known moment: the end of the wave.
    Tap(3, 5);
    PressGo();
    ASSERT_TRUE(NextTurn());
    for (int i = 0; i < c.marks; ++i) Tap(1 + i / 6, i % 6);
    const float hint = SecondsUntil([&] { return Speaking(c.line); }, 20);
    EXPECT_NEAR(hint, c.after, 0.1f);
  }
  // The last shovel leaves nothing to mark: no "mark more".
  Open(7);
  for (int i = 0; i < 8; ++i) Tap(1 + i / 6, i % 6);
  EXPECT_EQ(SecondsUntil([&] { return Speaking("hp - 6"); }, 14), -1);
}

TEST_F(DigModeTurnTest, ALastPieceStillFlyingWhenTheRunEndsEndsTheLevelAsItLands) {
  Open(5);
  // Level 5's one treasure is the knife at (1, 1) and (1, 2).
  Tap(1, 1);
  Tap(1, 2);
  PressGo();
  ASSERT_TRUE(player().RunUntil([&] { return dig_->digTreasure == 1; }, 12));
  // A flight that lands 7 s after the run, when the wave has begun.
  float dummy = 0;
  dig_->AddTween(engine::Tweens::To(
      dig_.get(), [&] { return dummy; }, [&](float v) { dummy = v; }, 1.f,
      RuvoController::kRunSeconds + 7));
  ASSERT_TRUE(player().RunUntil([&] { return !dig_->IsExcavate; }, 12));
  EXPECT_TRUE(Speaking("hp - 12"));
  EXPECT_FALSE(Kelvo::SceneLoader::IsLoadingLevel());
  ASSERT_TRUE(player().RunUntil([&] { return Panel() == "Hidden"; }, 6));
  const float landed = SecondsUntil([&] { return dummy == 1; }, 10);
  ASSERT_GT(landed, 0);
  const float check = SecondsUntil([] { return Kelvo::SceneLoader::IsLoadingLevel(); }, 1);
  EXPECT_GE(check, 0);
  EXPECT_LE(check, 0.07f);
  EXPECT_TRUE(player().RunUntil([] { return InScene(Scenes::GameOver); }, 5));
}

TEST_F(DigModeTurnTest, TheEndKeepsTheBestMoveAndNeverLowersTheOpenedLevel) {
  struct Case {
    float stored;
    int openLvl, moves;
    float best;
    int opened;
  };
  const Case cases[] = {{5, 3, 7, 5, 6}, {5, 9, 4, 4, 9}, {0, 0, 9, 9, 6}, {3, 6, 2, 2, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves);
    Open(5);
    PlayerPrefs::SetFloat("bestMove5", c.stored);
    PlayerPrefs::SetInt("openLvl", c.openLvl);
    dig_->moves = c.moves;
    dig_->digCoin = 2;
    // A flight already landed; the level's treasure is all up.
    dig_->digTreasure = dig_->CountTreasure();
    EXPECT_TRUE(dig_->CheckGameOver());
    EXPECT_EQ(PlayerPrefs::GetFloat("bestMove5"), c.best);
    EXPECT_EQ(PlayerPrefs::GetInt("openLvl"), c.opened);
    EXPECT_EQ(BufferManager::GetVar<int>(Vars::Scores), c.moves);
    EXPECT_EQ(BufferManager::GetVar<int>(Vars::Coins), 2);
    EXPECT_TRUE(player().RunUntil([] { return InScene(Scenes::GameOver); }, 5));
  }
}

TEST_F(DigModeTurnTest, TheEndsSwitchWaitsOutAnotherSwitchInsteadOfGivingUp) {
  Open(5);
  // Busy with another switch as the level ends.
  Kelvo::SceneLoader::SimulateTransition([] {}, false, 1);
  ASSERT_TRUE(Kelvo::SceneLoader::IsLoadingLevel());
  dig_->digTreasure = dig_->CountTreasure();
  ASSERT_TRUE(dig_->CheckGameOver());
  EXPECT_TRUE(player().RunUntil([] { return InScene(Scenes::GameOver); }, 6));
}

TEST_F(DigModeTurnTest, TheWaveWashesAHalfDugPieceBackButKeepsTheHoleOfOneThatCameUp) {
  Open(5);
  // Half the knife at (1, 1) and (1, 2), and the coin at (1, 3), which comes up.
  Tap(1, 1);
  Tap(1, 3);
  Tap(0, 0);
  PressGo();
  ASSERT_TRUE(player().RunUntil([&] { return !dig_->IsExcavate; }, 12));
  TreasureController* knife = Cell(1, 1)->Treasure.get();
  ASSERT_TRUE(knife);
  EXPECT_EQ(knife->countDigHole, 1);
  EXPECT_TRUE(Cell(1, 1)->IsDug());
  EXPECT_TRUE(Cell(1, 3)->extractedTreasure);
  ASSERT_TRUE(NextTurn());
  // The washed pictures fade out.
  player().RunFor(3);
  EXPECT_EQ(knife->countDigHole, 0);
  EXPECT_FALSE(Cell(1, 1)->IsDug());
  EXPECT_FALSE(Cell(0, 0)->IsDug());
  EXPECT_TRUE(Cell(1, 3)->IsDug());
  // The knife must be dug whole within one turn.
  Tap(1, 2);
  PressGo();
  ASSERT_TRUE(player().RunUntil([&] { return !dig_->IsExcavate; }, 12));
  EXPECT_EQ(dig_->digTreasure, 0);
  EXPECT_EQ(Kelvo::SceneLoader::GetCurrentScene(), Scenes::Game);
}

TEST_F(DigModeTurnTest, UntilEveryTreasureIsUpTheLevelGoesOn) {
  Open(5);
  // The coin and the bonus do not count.
  EXPECT_EQ(dig_->CountTreasure(), 1);
  Tap(1, 3);
  Tap(2, 3);
  PressGo();
  ASSERT_TRUE(NextTurn());
  EXPECT_EQ(dig_->digCoin, 1);
  EXPECT_EQ(Kelvo::SceneLoader::GetCurrentScene(), Scenes::Game);
  EXPECT_EQ(dig_->TreasureText->text, "0/1");
  EXPECT_EQ(dig_->CoinText->text, "1");
}

TEST_F(DigModeTurnTest, TheResultScreenShowsAFinishedDigLevelAsAWinAndRestartsIt) {
  Open(5);
  // An earlier duel was lost on the beach.
  BufferManager::SetVar(Vars::WinStatus, -1);
  BufferManager::SetVar(Vars::TypeGame, 2);
  const int victories = BufferManager::GetVar<int>(Vars::VictoriesCount);
  dig_->digTreasure = dig_->CountTreasure();
  ASSERT_TRUE(dig_->CheckGameOver());
  ASSERT_TRUE(player().RunUntil([] { return InScene(Scenes::GameOver); }, 5));
  auto* screen = engine::GameObject::FindObjectOfType<GameOverController>();
  ASSERT_TRUE(screen);
  player().Step();
  EXPECT_EQ(screen->imgTopPanel->sprite, "panel_victory");
  EXPECT_EQ(screen->RestartButton->target, Scenes::Game);
  EXPECT_EQ(BufferManager::GetVar<int>(Vars::VictoriesCount), victories + 1);

  // The restart plays the dig level again, once its button has slid in; a duel's result after
  // it restarts that duel.
  player().RunFor(8);
  player().Click(screen->RestartButton.get());
  ASSERT_TRUE(player().RunUntil([] { return InScene(Scenes::Game); }, 5));
  BufferManager::SetVar(Vars::WinStatus, -1);
  Kelvo::SceneLoader::SwitchToScene(Scenes::GameOver);
  ASSERT_TRUE(player().RunUntil([] { return InScene(Scenes::GameOver); }, 5));
  screen = engine::GameObject::FindObjectOfType<GameOverController>();
  player().Step();
  EXPECT_EQ(screen->imgTopPanel->sprite, "panel_loss");
  EXPECT_EQ(screen->RestartButton->target, Scenes::Game2);
}

TEST_F(DigModeTurnTest, TheMenusSecondButtonOpensTheHighestOpenedLevel) {
  struct Case {
    int openLvl, level;
  };
  // Past the last level, the last.
  const Case cases[] = {{0, 1}, {7, 7}, {31, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openLvl);
    StartPlayer();
    InstallGame();
    PlayerPrefs::SetInt("openLvl", c.openLvl);
    Kelvo::SceneManagement::SceneLoaderBase::SetStartScene("MainMenu");
    player().Boot();
    ASSERT_TRUE(player().RunUntil([] { return InScene(Scenes::MainMenu); }, 10));
    player().RunFor(kFadeSeconds);
    ASSERT_TRUE(player().TapObject("DigMode"));
    ASSERT_TRUE(player().RunUntil([] { return InScene(Scenes::Game); }, 10));
    EXPECT_EQ(BufferManager::GetVar<int>(Vars::CurrentLevel), c.level);
    ASSERT_TRUE(GameController::instance);
    EXPECT_EQ(GameController::instance->Builder->Level, c.level);
  }
}

}  // namespace
