// Dig-mode cells on a small board laid out by hand: which taps mark, what a dig shows and
// reports to its piece, and what the moving board and the wave undo.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/cells/HoleController.h"
#include "game/pieces/TreasureController.h"
#include "tests/game/FakeTurns.h"
#include "tests/support/PlayerTest.h"

namespace {

// The picture starts hidden, so a later check that it is active proves the cell itself showed it.
engine::Image* Picture(const char* name, engine::GameObject* cell) {
  auto* go = engine::GameObject::CreateUI(name, cell->transform());
  go->SetActive(false);
  return go->AddComponent<engine::Image>();
}

// Lays out two rows of three cells without the level builder and wires them to a fake turn whose
// budget is shovels_. Tests mark cells by a tap through the player's input or by calling Mark
// directly, then dig, cover or wash them and step time for fades and landings. Pieces reach
// neighbouring cells through Finder, and both the cells and the turn's callbacks work on the
// fixture's own state.
class DigModeCellTest : public testing_support::PlayerTest {
 protected:
  DigModeCellTest() {
    StartPlayer();
    turn_ = FakeDigTurn::Running();
    // Both callbacks work on the field itself, so a test that assigns shovels_ changes the budget
    // at once.
    turn_->shovelCount = [this] { return shovels_; };
    turn_->use1Shovel = [this] { --shovels_; };
    auto* board = engine::GameObject::Create("Board");
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 3; ++j) {
        auto* go = engine::GameObject::Create("Hole", board->transform());
        // Index x is the row, going down, and y the column, going right: cell (1, 2) sits at (20,
        // -10). The 10 unit step equals the collider's size, so neighbours touch without
        // overlapping and a tap at a centre hits one cell.
        go->transform()->localPosition = {10.f * j, -10.f * i, 0};
        go->AddComponent<engine::BoxCollider2D>()->size = {10, 10};
        auto* cell = go->AddComponent<HoleController>();
        cell->Index = {i, j};
        cell->Context = turn_->context;
        cell->ImageCros = Picture("Cross", go);
        cell->Hole = Picture("Hole", go);
        cell->HoleWithTreasure = Picture("HoleWithTreasure", go);
        cells_.push_back(cell);
      }
    }
    masks_ = *FootprintMasks::Load();
    player().Step();
  }
  // Gives null for an index off the grid. Tap uses the result unchecked, so its index must be one
  // of the six.
  HoleController* At(Index at) {
    for (HoleController* cell : cells_)
      if (cell->Index == at) return cell;
    return nullptr;
  }
  // Lets a piece find the other cells of its footprint: a Bomb set at (1, 0) facing Up also lands
  // in cell (1, 1).
  HoleController::CellAt Finder() {
    return [this](Index at) { return At(at); };
  }
  // Goes through input and the collider rather than calling Mark, so the cell's own refusals are
  // tested; the step lets the tap be handled.
  void Tap(Index at) {
    player().TapWorld(At(at)->transform()->position().xy());
    player().Step();
  }
  static bool CrossShown(HoleController* cell) {
    return cell->ImageCros->gameObject()->activeSelf();
  }

  FakeDigTurn* turn_ = nullptr;
  int shovels_ = 3;
  std::vector<HoleController*> cells_;
  FootprintMasks masks_;
};

TEST_F(DigModeCellTest, ATapMarksAFreeCellForOneShovelAndEveryBarRefusesIt) {
  struct Case {
    const char* name;
    Index at;
    void (*set)(HoleController*, int& shovels);
  };
  // Each bar stays on its cell, so each case has a cell of its own, and (1, 2) is left free for
  // the tap that must succeed.
  const Case cases[] = {
      {"no shovel left", {0, 0}, [](HoleController*, int& s) { s = 0; }},
      {"covered", {0, 1}, [](HoleController* c, int&) { c->CoverHole(); }},
      {"piece came up", {0, 2}, [](HoleController* c, int&) { c->extractedTreasure = true; }},
      {"under a stone", {1, 0}, [](HoleController* c, int&) { c->UnderStone = true; }},
      {"critter on it", {1, 1}, [](HoleController* c, int&) { c->TackePlaceInterfere(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shovels_ = 3;
    c.set(At(c.at), shovels_);
    // Read after the bar is set, because the first case empties the budget itself and must compare
    // 0 with 0.
    const int before = shovels_;
    Tap(c.at);
    EXPECT_FALSE(At(c.at)->isMarked);
    EXPECT_FALSE(CrossShown(At(c.at)));
    EXPECT_EQ(shovels_, before);
  }
  shovels_ = 3;
  Tap({1, 2});
  EXPECT_TRUE(At({1, 2})->isMarked);
  EXPECT_TRUE(CrossShown(At({1, 2})));
  Tap({1, 2});
  EXPECT_EQ(shovels_, 2) << "a second tap on a marked cell spends nothing";
}

TEST_F(DigModeCellTest, ACritterKeepsAMarkedCellMarkedAndUndugUntilItLeaves) {
  HoleController* cell = At({0, 0});
  cell->Mark();
  cell->TackePlaceInterfere();
  cell->Dig();
  EXPECT_TRUE(cell->isMarked);
  EXPECT_FALSE(cell->IsDug());
  cell->ReleasePlaceInterfere();
  // The mark outlived the refused dig, so the same call now works without marking again.
  cell->Dig();
  EXPECT_FALSE(cell->isMarked);
  EXPECT_TRUE(cell->IsDug());
  EXPECT_FALSE(CrossShown(cell));
}

TEST_F(DigModeCellTest, TheMovingBoardTakesTheMarkAndItsShovelUntilItLeaves) {
  HoleController* cell = At({0, 0});
  cell->Mark();
  cell->CoverHole();
  EXPECT_FALSE(cell->isMarked);
  // The mark is gone at once but its cross fades over time, so the picture is checked after a
  // wait.
  player().RunFor(2.6f);
  EXPECT_FALSE(CrossShown(cell)) << "faded out";
  EXPECT_EQ(cell->ImageCros->color.a, 1) << "opaque for its next showing";
  Tap({0, 0});
  EXPECT_FALSE(cell->isMarked);
  cell->UncoverHole();
  Tap({0, 0});
  EXPECT_TRUE(cell->isMarked);
  // Mark takes the budget from 3 to 2, the refused tap leaves it, and the last tap makes it 1; a
  // returned shovel would leave 2.
  EXPECT_EQ(shovels_, 1) << "the covered mark's shovel is not returned";
}

TEST_F(DigModeCellTest, AWashKeepsAnExtractedHoleAndMakesAPartlyDugPieceStartAgain) {
  At({0, 0})->SetTreasure(TypeTreasure::Coin, Rotation::Up, masks_, Finder());
  At({1, 0})->SetTreasure(TypeTreasure::Bomb, Rotation::Up, masks_, Finder());
  At({0, 1})->SetTreasure(TypeTreasure::None, Rotation::Up, masks_, Finder());
  EXPECT_FALSE(At({0, 1})->Treasure) << "type None places nothing";
  engine::Ref<TreasureController> bomb = At({1, 1})->Treasure;
  ASSERT_TRUE(bomb);
  ASSERT_EQ(bomb.get(), At({1, 0})->Treasure.get());
  // Digs the coin's single cell, which brings it up, but just one of the bomb's two, so the wash
  // meets both a finished and a partly dug piece.
  for (Index at : {Index(0, 0), Index(1, 0)}) {
    At(at)->Mark();
    At(at)->Dig();
  }
  EXPECT_TRUE(At({0, 0})->extractedTreasure);
  EXPECT_EQ(bomb->countDigHole, 1);
  EXPECT_TRUE(At({1, 0})->HoleWithTreasure->gameObject()->activeSelf());

  auto* sand = engine::GameObject::Create("Sand", At({1, 0})->transform());
  At({1, 0})->SandWind = sand->AddComponent<engine::ParticleSystem>();
  At({1, 0})->SandWind->duration = 1;
  At({1, 0})->SandWind->startLifetime = 0.5f;
  EXPECT_FLOAT_EQ(At({1, 0})->Swamp(0.5f), 1.5f);
  At({0, 0})->Swamp();
  // Just past the 0.5 given to Swamp: the sand is playing and the bomb's count is already back to
  // 0, while the dug picture gets 2.5 s more to go.
  player().RunFor(0.6f);
  EXPECT_TRUE(At({1, 0})->SandWind->isPlaying());
  EXPECT_EQ(bomb->countDigHole, 0);
  player().RunFor(2.5f);
  EXPECT_FALSE(At({1, 0})->IsDug());
  EXPECT_TRUE(At({0, 0})->Hole->gameObject()->activeSelf()) << "an extracted hole stays";

  // Digs the bomb's other half. Had the washed half still counted, this would be the second of two
  // cells and the bomb would come up.
  At({1, 1})->Mark();
  At({1, 1})->Dig();
  EXPECT_TRUE(bomb) << "the washed cell counts as undug again";
  EXPECT_EQ(bomb->countDigHole, 1);
}

TEST_F(DigModeCellTest, EachKindOfPiecePaysItsOwnRewardOnLanding) {
  int treasures = 0, coins = 0;
  turn_->digUpTreasure = [&] { ++treasures; };
  turn_->dugUpCoin = [&] { ++coins; };
  engine::PlayerPrefs::SetInt("hintsS", 1);
  engine::PlayerPrefs::SetInt("hintsDS", 1);
  const std::pair<Index, TypeTreasure> pieces[] = {{{0, 0}, TypeTreasure::Coin},
                                                   {{0, 1}, TypeTreasure::BonusShovel},
                                                   {{0, 2}, TypeTreasure::BonusDiamondShovel},
                                                   {{1, 0}, TypeTreasure::Bomb}};
  // The first three pieces take one cell each and the bomb takes (1, 0) and (1, 1), so (1, 2) is
  // dug empty.
  for (auto [at, type] : pieces) At(at)->SetTreasure(type, Rotation::Up, masks_, Finder());
  shovels_ = 9;
  for (HoleController* cell : cells_) {
    cell->Mark();
    cell->Dig();
  }
  EXPECT_TRUE(log_.Contains("dig treasure!"));
  EXPECT_EQ(coins + treasures, 0) << "paid on landing";
  // Time for the pieces to land. The coin and the bomb then pay through the turn's callbacks,
  // while the two bonuses add to stored counts that began at 0.
  player().RunFor(2.1f);
  EXPECT_EQ(coins, 1);
  EXPECT_EQ(treasures, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("shovelCount"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("diamondShovel"), 1);
}

TEST_F(DigModeCellTest, ABigHoleReplacesTheCellsHolesAndStaysWhenThePieceHasGone) {
  At({0, 0})->SetTreasure(TypeTreasure::Bomb, Rotation::Up, masks_, Finder());
  engine::Ref<TreasureController> piece = At({0, 0})->Treasure;
  auto* big = engine::GameObject::Create("BigHole", piece->transform());
  big->SetActive(false);
  piece->BigHole = big;
  // Reads as false once its object is destroyed, which lets the test tell whether the hole
  // outlived the piece it began under.
  engine::Ref<engine::GameObject> kept = big;
  for (Index at : {Index(0, 0), Index(0, 1)}) {
    At(at)->Mark();
    At(at)->Dig();
  }
  // Both cells were dug, yet neither reports it, because the big hole stands in for their own hole
  // pictures.
  EXPECT_FALSE(At({0, 0})->IsDug());
  EXPECT_FALSE(At({0, 1})->IsDug());
  player().RunFor(2.1f);
  EXPECT_FALSE(piece);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->activeSelf());
  // The hole was a child of the piece and would have been destroyed with it; moving it under the
  // cell is what keeps it.
  EXPECT_EQ(kept->transform()->parent(), At({0, 0})->transform());
}

}  // namespace
