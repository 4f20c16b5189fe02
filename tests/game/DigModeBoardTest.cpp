// What lies over the dig mode's field on the real player: the moving board's cycle around the
// hero's runs and the cells it covers, and the diamond-shovel panels a stone opens.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/dig/BigBoard.h"
#include "game/dig/DiamondShovelDialog.h"
#include "game/stones/StoneController.h"
#include "tests/game/DigModeTest.h"

using engine::PlayerPrefs;

namespace {

class DigModeBoardTest : public DigModeTest {
 protected:
  BigBoard* Board() const { return engine::GameObject::FindObjectOfType<BigBoard>(); }
  float BoardY() const { return Board()->transform()->position().y; }
  void OpenBoardLevel() {
    Open(30);
    ASSERT_TRUE(Board());
  }
  // A critter may stand on a cell; the first cell of the row that takes the mark.
  bool MarkOneIn(int row) {
    for (int y = 0; y < dig_->Builder->SizeField.y; ++y) {
      if (!Cell(row, y)->gameObject()->activeSelf()) continue;
      Tap(row, y);
      if (Cell(row, y)->isMarked) return true;
    }
    return false;
  }
};

TEST_F(DigModeBoardTest, TheHostExplainsTheBoardOnTheFirstBoardLevelOnly) {
  // The stones and the critters have been explained on earlier levels, so no other first-time
  // line cuts it.
  OpenBoardLevel();
  PlayerPrefs::SetInt("hintsStone", 1);
  PlayerPrefs::SetInt("hintsInterfere", 1);
  PlayerPrefs::Save();
  OpenBoardLevel();
  EXPECT_EQ(PlayerPrefs::GetInt("bigBoard"), 0);
  ASSERT_TRUE(player().RunUntil([] { return Speaking("hp - 16"); }, 4));
  EXPECT_NEAR(Since(), 2, 0.1f);
  ASSERT_TRUE(player().RunUntil([] { return !Speaking("hp - 16"); }, 10));
  player().Step();
  EXPECT_EQ(PlayerPrefs::GetInt("bigBoard"), 1);
  PlayerPrefs::Save();
  OpenBoardLevel();
  EXPECT_EQ(SecondsUntil([] { return Speaking("hp - 16"); }, 5), -1);
}

TEST_F(DigModeBoardTest, TheBoardCoversTheUpperRowsFortySecondsThenOpensForFifty) {
  OpenBoardLevel();
  // Rows 0 to 2 lie under it, row 3 does not.
  for (int y : {0, 5, 11}) {
    EXPECT_TRUE(Cell(0, y)->IsCover());
    EXPECT_TRUE(Cell(2, y)->IsCover());
    EXPECT_FALSE(Cell(3, y)->IsCover());
  }
  // A covered cell takes no mark, an open one does; a stone under the board opens nothing.
  Tap(1, 5);
  EXPECT_FALSE(Cell(1, 5)->isMarked);
  Tap(1, 10);
  player().Step();
  auto* dialog = engine::GameObject::FindObjectOfType<DiamondShovelDialog>();
  EXPECT_FALSE(dialog->Follower->gameObject()->activeInHierarchy());
  RunTo(39.9f);
  EXPECT_NEAR(BoardY(), BigBoard::kCoveringY, 0.01f);
  RunTo(42.5f);
  EXPECT_NEAR(BoardY(), BigBoard::kOpenY, 0.01f);
  EXPECT_FALSE(Cell(1, 5)->IsCover());
  Tap(1, 5);
  EXPECT_TRUE(Cell(1, 5)->isMarked);
  // With no run it starts down 5 s after its fifty open seconds, counted from the lift: at 95.
  RunTo(94.9f);
  EXPECT_NEAR(BoardY(), BigBoard::kOpenY, 0.01f);
  RunTo(97.5f);
  EXPECT_NEAR(BoardY(), BigBoard::kCoveringY, 0.01f);
  // Coming over a marked cell takes its mark away.
  EXPECT_TRUE(Cell(1, 5)->IsCover());
  EXPECT_FALSE(Cell(1, 5)->isMarked);
}

TEST_F(DigModeBoardTest, TheBoardNeverStartsDownWhileTheHeroRuns) {
  // The cover is tried 90 s in, and the board is due down at 95; a run going at either moment
  // puts it off until 5 s after the run's end.
  for (float go : {85.f, 94.f}) {
    SCOPED_TRACE(go);
    OpenBoardLevel();
    RunTo(go);
    ASSERT_TRUE(MarkOneIn(5));
    PressGo();
    ASSERT_TRUE(dig_->IsExcavate);
    ASSERT_TRUE(player().RunUntil([&] { return !dig_->IsExcavate; }, 12));
    const float ended = Since();
    EXPECT_NEAR(BoardY(), BigBoard::kOpenY, 0.01f);
    const float down =
        SecondsUntil([&] { return std::abs(BoardY() - BigBoard::kOpenY) > 0.001f; }, 10);
    EXPECT_GE(down, 5);
    EXPECT_LE(down, 5.6f);
    EXPECT_GT(ended, 95);
  }
}

TEST_F(DigModeBoardTest, AStoneOffersADiamondShovelAndAnyOtherTapClosesThePanel) {
  // Level 8's stone lies alone at (2, 2).
  Open(8);
  auto* dialog = engine::GameObject::FindObjectOfType<DiamondShovelDialog>();
  ASSERT_TRUE(dialog);
  const auto stone = Cell(2, 2)->Stone.front();
  ASSERT_TRUE(stone->Dialog);
  const auto open = [&] { return dialog->Follower->gameObject()->activeInHierarchy(); };

  struct Case {
    int owned;
    bool use;
    bool opensUse;
  };
  const Case cases[] = {{0, false, false}, {1, false, true}, {1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owned * 10 + c.use);
    PlayerPrefs::SetInt("diamondShovel", c.owned);
    Tap(2, 2);
    player().Step();
    ASSERT_TRUE(open());
    EXPECT_EQ(dialog->DialogImage->gameObject()->activeInHierarchy(), c.opensUse);
    EXPECT_EQ(dialog->DialogBuy->gameObject()->activeInHierarchy(), !c.opensUse);
    // The stone's cells are still under it.
    EXPECT_TRUE(Cell(2, 2)->UnderStone);
    if (c.use) {
      player().TapObject("UseDiamondShovel");
    } else {
      // Beside the panels, on the sand.
      player().TapWorld(Cell(0, 0)->transform()->position().xy());
    }
    player().Step();
    EXPECT_FALSE(open());
    // The tap beside the panel marks nothing.
    EXPECT_FALSE(Cell(0, 0)->isMarked);
    EXPECT_EQ(Cell(2, 2)->UnderStone, !c.use);
    EXPECT_EQ(PlayerPrefs::GetInt("diamondShovel"), c.owned - c.use);
  }
  // Once smashed, the stone takes no more taps and its cell marks.
  Tap(2, 2);
  player().Step();
  EXPECT_FALSE(open());
  EXPECT_TRUE(Cell(2, 2)->isMarked);
}

}  // namespace
