// The beach duel played on the real player: the child's taps on cells, the hero's and the
// pirate's turns, the scores, the switch to the result screen and what the level leaves behind;
// and the turn rules around the shovels, Go, the hints and the rewarded extra turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/GameSetup.h"
#include "game/board/LevelBuilder2.h"
#include "game/cells/HoleController2.h"
#include "game/duel/GameController2.h"
#include "game/pirate/Pirate.h"
#include "game/scenes/SceneLoader.h"
#include "tests/support/PlayerTest.h"

using namespace engine;
using Kelvo::BufferManager;
using Kelvo::SceneLoader;
using Kelvo::Scenes;
using Vars = Kelvo::BufferConsts::Vars;

namespace {

class BeachDuelTest : public testing_support::PlayerTest {
 protected:
  void Open(int level, uint32_t seed = 1) {
    StartPlayer({.seed = seed});
    InstallGame();
    BufferManager::SetVar(Vars::CurrentLevel, level);
    BufferManager::SetVar(Vars::TypeGame, 2);
    // Straight into the duel, as testers start it, so the seed's draws are the duel's own and
    // not shared with the menu's host.
    Kelvo::SceneManagement::SceneLoaderBase::SetStartScene("Game2");
    player().Boot();
    ASSERT_TRUE(player().RunUntil([] { return InScene(Scenes::Game2); }, 10));
    duel_ = GameController2::instance;
    ASSERT_TRUE(duel_);
  }
  static bool InScene(Scenes scene) {
    return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentScene() == scene;
  }
  // Waits until the child holds shovels of a thrown die.
  bool HeroTurn() {
    if (!player().RunUntil([&] { return duel_ && duel_->ShovelCount() > 0; }, 30)) return false;
    // The die's other icons land within a few frames of the first.
    player().RunFor(0.5f);
    return true;
  }
  std::vector<HoleController2*> Markable() { return duel_->Builder->GetCanDigHole(); }
  // A tap on the cell's place, through the player's input like a finger.
  void Tap(HoleController2* cell) {
    player().TapWorld(cell->transform()->position().xy());
    player().Step();
  }
  bool Speaking(const std::string& line) {
    return Kelvo::AudioController::IsSoundPlaying(line, Kelvo::StreamGroup::VOICE);
  }

  Ref<GameController2> duel_;
};

TEST_F(BeachDuelTest, AWholeLevelPlayedByTapsEndsOnTheResultScreen) {
  for (uint32_t seed : {3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    Open(1, seed);
    PlayerPrefs::SetFloat("bestMove1", 0);
    PlayerPrefs::SetInt("openLvl", 0);
    const int coins = PlayerPrefs::GetInt("Coin");
    const int victories = BufferManager::GetVar<int>(Vars::VictoriesCount);
    const int count = duel_->CountTreasure();
    ASSERT_GT(count, 0);
    int ruvo = 0, pirate = 0, moves = 0;
    const bool over = player().RunUntil(
        [&] {
          if (duel_) {
            ruvo = duel_->digTreasureRuvo;
            pirate = duel_->digTreasurePirate;
            moves = duel_->moves;
            const auto cells = Markable();
            if (duel_->ShovelCount() > 0 && !duel_->IsExcavate && !cells.empty())
              player().TapWorld(cells.front()->transform()->position().xy());
          }
          return InScene(Scenes::GameOver);
        },
        600);
    ASSERT_TRUE(over);
    EXPECT_EQ(ruvo + pirate, count);
    const int status = BufferManager::GetVar<int>(Vars::WinStatus);
    EXPECT_EQ(status, ruvo > pirate ? 1 : ruvo < pirate ? -1 : 0);
    EXPECT_EQ(BufferManager::GetVar<int>(Vars::Scores), moves);
    EXPECT_EQ(PlayerPrefs::GetInt("openLvl"), status == 1 ? 2 : 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("bestMove1"), static_cast<float>(moves));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), coins + 3);
    EXPECT_EQ(BufferManager::GetVar<int>(Vars::VictoriesCount), victories + (status == 1));
    player_.reset();
  }
}

TEST_F(BeachDuelTest, BestMoveKeepsTheMinimumAndOnlyAWinOpensTheNextLevel) {
  struct Case {
    float stored;
    int moves, ruvo, pirate;
    float best;
    int openLvl;
  };
  const Case cases[] = {
      {5, 7, 8, 4, 5, 3}, {5, 4, 8, 4, 4, 3}, {0, 9, 6, 6, 9, 0}, {3, 2, 2, 10, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves);
    Open(2);
    PlayerPrefs::SetFloat("bestMove2", c.stored);
    PlayerPrefs::SetInt("openLvl", 0);
    duel_->moves = c.moves;
    duel_->digTreasureRuvo = c.ruvo;
    duel_->digTreasurePirate = c.pirate;
    duel_->Builder->CountTreasure = c.ruvo + c.pirate;
    EXPECT_TRUE(duel_->CheckGameOver());
    EXPECT_EQ(PlayerPrefs::GetFloat("bestMove2"), c.best);
    EXPECT_EQ(PlayerPrefs::GetInt("openLvl"), c.openLvl);
    EXPECT_TRUE(log_.Contains("game over"));
    EXPECT_TRUE(player().RunUntil([] { return InScene(Scenes::GameOver); }, 5));
    player_.reset();
  }
}

TEST_F(BeachDuelTest, TheEndOfLevelSwitchWaitsOutAnotherSwitchInsteadOfGivingUp) {
  Open(2);
  duel_->digTreasureRuvo = duel_->CountTreasure();
  ASSERT_TRUE(duel_->CheckGameOver());
  player().RunFor(1.9f);
  // Busy with another switch when the result screen's turn comes.
  SceneLoader::SimulateTransition([] {}, false, 1);
  ASSERT_TRUE(SceneLoader::IsLoadingLevel());
  player().RunFor(0.2f);
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Game2);
  EXPECT_TRUE(player().RunUntil([] { return InScene(Scenes::GameOver); }, 10));
}

TEST_F(BeachDuelTest, TheLevelsBackgroundAndPictureShowBeforeTheHostSpeaks) {
  Open(12);
  EXPECT_EQ(duel_->BackgroundVisible->sprite, "beach_back_2");
  EXPECT_EQ(duel_->VisibleImageLvl->sprite, "level_picture_12");
  EXPECT_TRUE(duel_->VisibleImageLvl->enabled());
}

TEST_F(BeachDuelTest, LastShovelOrLastMarkableCellStartsTheRunAndGoStartsItEarly) {
  Open(3);
  ASSERT_TRUE(HeroTurn());
  const int shovels = duel_->ShovelCount();
  for (int i = 0; i < shovels - 1; ++i) Tap(Markable().front());
  EXPECT_FALSE(duel_->IsExcavate);
  Tap(Markable().front());
  EXPECT_TRUE(duel_->IsExcavate);
  EXPECT_EQ(duel_->ShovelCount(), 0);
  EXPECT_EQ(duel_->moves, 1);

  // Next hero turn: one mark and Go.
  ASSERT_TRUE(HeroTurn());
  EXPECT_FALSE(duel_->IsExcavate);
  Tap(Markable().front());
  ASSERT_TRUE(duel_->GoButton->interactable);
  player().Click(duel_->GoButton.get());
  player().Step();
  EXPECT_TRUE(duel_->IsExcavate);
  EXPECT_EQ(duel_->ShovelCount(), 0);
  EXPECT_FALSE(duel_->GoButton->interactable);
}

TEST_F(BeachDuelTest, OnlyOneMarkableCellLeftDigsAtOnceAndLosesTheRest) {
  Open(3);
  ASSERT_TRUE(HeroTurn());
  ASSERT_GT(duel_->ShovelCount(), 1);
  std::vector<HoleController2*> cells = Markable();
  // Everything but one cell taken by the pirate's marks.
  for (size_t i = 1; i < cells.size(); ++i) cells[i]->PiratMark();
  Tap(cells.front());
  EXPECT_TRUE(duel_->IsExcavate);
  EXPECT_EQ(duel_->ShovelCount(), 0);
}

TEST_F(BeachDuelTest, HintsComeAtTheirTimesAndMarksPutThemOff) {
  Open(3);
  ASSERT_TRUE(HeroTurn());
  // "hp - 5" 10 s after the die, unless the child marks first.
  ASSERT_TRUE(player().RunUntil([&] { return Speaking("hp - 5"); }, 12));
  player().RunFor(3);
  Tap(Markable().front());
  // "hp - 34" 4 s after a mark while shovels remain; a new mark puts it off again.
  player().RunFor(3);
  EXPECT_FALSE(Speaking("hp - 34"));
  if (duel_->ShovelCount() > 1) {
    Tap(Markable().front());
    player().RunFor(3);
    EXPECT_FALSE(Speaking("hp - 34"));
  }
  EXPECT_TRUE(player().RunUntil([&] { return Speaking("hp - 34"); }, 1.5f));
}

TEST_F(BeachDuelTest, AChildWhoMarksDuringTheNewTurnsLineHearsNoMarkHint) {
  Open(3);
  ASSERT_TRUE(HeroTurn());
  while (duel_->ShovelCount() > 0) Tap(Markable().front());
  ASSERT_TRUE(player().RunUntil([&] { return duel_->Pirate->Col->enabled(); }, 30));
  // Marked as soon as the next die lands, while the host still speaks its new-turn line.
  ASSERT_TRUE(player().RunUntil([&] { return duel_->ShovelCount() > 0; }, 30));
  Tap(Markable().front());
  bool hinted = false;
  player().RunUntil(
      [&] {
        hinted |= Speaking("hp - 5");
        return hinted;
      },
      15);
  EXPECT_FALSE(hinted);
}

TEST_F(BeachDuelTest, ARewardGivesOneExtraHeroTurnBeforeThePirate) {
  Open(3);
  ASSERT_TRUE(HeroTurn());
  // A build without ads rewards at once; two rewards still buy one turn.
  duel_->GetDigOncemore();
  duel_->GetDigOncemore();
  EXPECT_TRUE(duel_->OnceMore);
  Tap(Markable().front());
  player().Click(duel_->GoButton.get());
  player().Step();
  ASSERT_TRUE(duel_->IsExcavate);
  ASSERT_TRUE(player().RunUntil([&] { return !duel_->IsExcavate; }, 30));
  // The hero's die again, not the pirate's run.
  ASSERT_TRUE(player().RunUntil([&] { return duel_->ShovelCount() > 0; }, 30));
  EXPECT_FALSE(duel_->OnceMore);
  EXPECT_FALSE(duel_->Pirate->Col->enabled());
  player().RunFor(0.5f);
  while (duel_->ShovelCount() > 0 && !duel_->IsExcavate) Tap(Markable().front());
  ASSERT_TRUE(player().RunUntil([&] { return !duel_->IsExcavate; }, 30));
  EXPECT_TRUE(player().RunUntil([&] { return duel_->Pirate->Col->enabled(); }, 30));
}

TEST_F(BeachDuelTest, DieIconsLandingAfterTheRunStartedGiveTheChildNothing) {
  Open(3);
  ASSERT_TRUE(HeroTurn());
  Tap(Markable().front());
  player().Click(duel_->GoButton.get());
  player().Step();
  ASSERT_TRUE(duel_->IsExcavate);
  duel_->AddShovelToBar();
  EXPECT_EQ(duel_->ShovelCount(), 0);
}

}  // namespace
