// The duel builders lay out the shipped levels with every cell's pictures, total their
// treasure, and answer which cells can be marked and where a digger goes next.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/board/LevelBuilder2.h"
#include "game/board/LevelBuilder3.h"
#include "tests/support/PlayerTest.h"

namespace {

using engine::Vector3;

// Starting the player is left to each test, because some must first copy the assets to a folder
// they can change and start the player from there.
class BoardBuilderTest : public testing_support::PlayerTest {
 protected:
  // Load takes no argument, so the level number reaches the builder through CurrentLevel, which
  // has to be set first. Each call makes another Board object and leaves the earlier ones in
  // place, so a test must use the returned pointer and not look the board up by name.
  template <typename Builder>
  Builder* Loaded(int level) {
    Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, level);
    auto* b = engine::GameObject::Create("Board")->AddComponent<Builder>();
    b->Load();
    return b;
  }
};

// An Index is (row, column), and sixeField.x counts the rows. A rising column moves a cell right
// by the pitch and a rising row moves it down, so (1, 0) is at y0 - d. The neighbours of the first
// cell would expose swapped axes, and the far corner a pitch error that adds up. A failed ASSERT
// leaves only this helper, so the caller still goes on to the next builder.
template <typename Builder>
void ExpectGridAtFileOrigin(Builder* b, const LvlData& lvl) {
  ASSERT_EQ(static_cast<int>(b->board.size()), lvl.sixeField.x * lvl.sixeField.y);
  const float x0 = static_cast<float>(lvl.startPosX), y0 = static_cast<float>(lvl.startPosY);
  const float d = static_cast<float>(lvl.offset);
  const int lastRow = lvl.sixeField.x - 1, lastCol = lvl.sixeField.y - 1;
  const struct {
    Index at;
    Vector3 position;
  } cases[] = {
      {{0, 0}, {x0, y0}},
      {{0, 1}, {x0 + d, y0}},
      {{1, 0}, {x0, y0 - d}},
      {{lastRow, lastCol}, {x0 + lastCol * d, y0 - lastRow * d}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    auto* cell = b->Find(c.at);
    ASSERT_NE(cell, nullptr);
    EXPECT_NEAR(cell->transform()->position().x, c.position.x, 1e-4);
    EXPECT_NEAR(cell->transform()->position().y, c.position.y, 1e-4);
    // A picture left outside its own cell would stay behind when the cell moves, or stay visible
    // when the cell is switched off.
    const engine::Component* parts[] = {cell->ImageCros.get(), cell->Hole.get(),
                                        cell->HoleWithTreasure.get(), cell->ParticleDig.get(),
                                        cell->SandWind.get()};
    for (const engine::Component* part : parts)
      EXPECT_TRUE(part->transform()->IsChildOf(cell->transform())) << part->name();
  }
  // The positions above would also be right with the cells stored in another order. The order
  // matters by itself, because the digger settles equal distances by it.
  EXPECT_EQ(b->board.front()->Index, Index(0, 0));
  EXPECT_EQ(b->board[1]->Index, Index(0, 1)) << "row by row, rising column";
}

TEST_F(BoardBuilderTest, BuildsTheGridAtTheFilesOriginAndPitch) {
  StartPlayer();
  // The flag given to ReadLevel picks the beach variant of the file, which is the one
  // LevelBuilder2 loads; LevelBuilder3 loads the other.
  ExpectGridAtFileOrigin(Loaded<LevelBuilder2>(1), *JsonLvl::ReadLevel(1, true));
  ExpectGridAtFileOrigin(Loaded<LevelBuilder3>(1), *JsonLvl::ReadLevel(1, false));
}

// A disabled node still gets a cell that Find returns, only with its object switched off, so the
// grid keeps one cell for each address.
TEST_F(BoardBuilderTest, HolesOfTheFileAreInactive) {
  StartPlayer();
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    auto lvl = JsonLvl::ReadLevel(n, true);
    auto* b = Loaded<LevelBuilder2>(n);
    for (const NodeData& node : lvl->node)
      EXPECT_EQ(b->Find(node.Index)->gameObject()->activeSelf(), node.Enable);
  }
}

TEST_F(BoardBuilderTest, CountsEveryShippedLevelsTreasure) {
  StartPlayer();
  // Both variants ship the same totals: 2 for each treasure, 1 for the coin, 0 for the bonus
  // shovel (from level 5 on), e.g. level 30 with eight treasures: 17.
  const int totals[30] = {3, 3, 3,  3, 3, 3,  3,  3,  7,  5,  5,  7,  7,  7,  9,
                          7, 9, 11, 9, 9, 13, 11, 11, 13, 13, 13, 15, 13, 15, 17};
  for (bool beach : {true, false}) {
    for (int n = 1; n <= 30; ++n) {
      SCOPED_TRACE(JsonLvl::ResourceName(n, beach));
      // The builders are unrelated types to the compiler here, so each branch loads its own and
      // only the count is shared.
      const int count =
          beach ? Loaded<LevelBuilder2>(n)->CountTreasure : Loaded<LevelBuilder3>(n)->CountTreasure;
      EXPECT_EQ(count, totals[n - 1]);
    }
  }
}

// Puts a piece and a stone on the last cell of a real level file, loads that file, and checks that
// both are refused with a message while the rest of the level is kept.
TEST_F(BoardBuilderTest, APieceOrStoneReachingOffTheBoardIsLeftOutAndNotCounted) {
  testing_support::TempFolder assets;
  // WriteLevel below overwrites a level file, so the test works on a copy of the assets and the
  // shipped levels stay as they are for the other tests.
  std::filesystem::copy(TD_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
  StartPlayer({.assetsDir = assets.path().string()});
  const auto masks = FootprintMasks::Load();
  std::optional<LvlData> lvl = JsonLvl::ReadLevel(1, true);
  ASSERT_TRUE(masks && lvl);
  // The last cell of the board, with a piece of two or more cells reaching past it.
  const Index last{lvl->sixeField.x - 1, lvl->sixeField.y - 1};
  // Searches the masks for a type with an offset below or to the right of its anchor, since from
  // the last cell such an offset must leave the board. Taking the type from the masks keeps the
  // test valid when shapes change.
  TypeTreasure wide = TypeTreasure::None;
  for (int t = 1; t < kTypeTreasureCount && wide == TypeTreasure::None; ++t)
    for (Index offset : masks->Treasure(static_cast<TypeTreasure>(t))->CoveredOffsets())
      if (offset.x > 0 || offset.y > 0) wide = static_cast<TypeTreasure>(t);
  ASSERT_NE(wide, TypeTreasure::None);
  for (NodeData& node : lvl->node) {
    if (node.Index != last) continue;
    node = NodeData(true, true, true, false, last, Rotation::Up, Rotation::Up, wide,
                    TypeStone::Stone2x2);
  }
  ASSERT_TRUE(JsonLvl::WriteLevel(*lvl, 1, true));
  auto* board = Loaded<LevelBuilder2>(1);
  // This is the total level 1 has without the change, so the refused piece added nothing.
  EXPECT_EQ(board->CountTreasure, 3) << "the level's bomb and coin, and not the one left out";
  // A refusal is all or nothing: the anchor cell itself is on the board, yet it gets neither the
  // piece nor the stone.
  EXPECT_FALSE(board->Find(last)->Treasure);
  EXPECT_FALSE(board->Find(last)->UnderStone);
  // Level 1 has 3 rows and 4 columns, so its last cell is (2, 3).
  EXPECT_TRUE(log_.Contains("the piece at (2, 3) does not fit on the board"));
  EXPECT_TRUE(log_.Contains("the stone at (2, 3) does not fit on the board"));
}

// Level 1 of both variants as a 3 x 3 board: a sword upright in the middle column, a coin on
// the sword's lowest cell, another coin in a corner, and a stone on the sword's top cell.
TEST_F(BoardBuilderTest, APieceOverAnEarlierPieceIsLeftOutAndNotCounted) {
  testing_support::TempFolder assets;
  std::filesystem::copy(TD_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
  StartPlayer({.assetsDir = assets.path().string()});
  const auto masks = FootprintMasks::Load();
  ASSERT_TRUE(masks);
  // The layout below depends on the sword reaching one row above and one row below its anchor.
  // With another mask the test stops here and not later at a less clear check.
  ASSERT_EQ(masks->Treasure(TypeTreasure::Sword)->CoveredOffsets(),
            std::vector<Index>({{-1, 0}, {0, 0}, {1, 0}}));
  LvlData lvl;
  lvl.offset = 1;
  lvl.sixeField = {3, 3};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      lvl.node.push_back(NodeData(true, false, false, false, {i, j}, Rotation::Up, Rotation::Up,
                                  TypeTreasure::None, TypeStone::None));
  // The nodes were added row by row with three to a row, so (2, 1) is node 2 * 3 + 1 = 7.
  auto node = [&lvl](Index at) -> NodeData& { return lvl.node[at.x * 3 + at.y]; };
  auto bury = [&](Index at, TypeTreasure type) {
    node(at).HasTreasure = true;
    node(at).typeTreasure = type;
  };
  // From (1, 1) the sword covers (0, 1), (1, 1) and (2, 1). It is node 4 and the coin on (2, 1) is
  // node 7, so the coin comes later and finds its cell taken.
  bury({1, 1}, TypeTreasure::Sword);
  bury({2, 1}, TypeTreasure::Coin);
  bury({0, 0}, TypeTreasure::Coin);
  node({0, 1}).HasStone = true;
  node({0, 1}).typeStone = TypeStone::StoneSimple;

  // The parameter is generic because the two builders have different cell and piece types but must
  // obey the same rules.
  auto check = [&](auto* board) {
    // The sword gives 2 and the corner coin 1; counting the refused coin as well would give 4.
    EXPECT_EQ(board->CountTreasure, 3) << "the sword and the corner coin";
    auto* sword = board->Find({1, 1})->Treasure.get();
    ASSERT_NE(sword, nullptr);
    // The covered cells share one piece object, so the pointers are compared and not just the type
    // of treasure.
    for (Index at : {Index(0, 1), Index(2, 1)}) EXPECT_EQ(board->Find(at)->Treasure.get(), sword);
    EXPECT_TRUE(board->Find({0, 1})->UnderStone) << "a stone may lie over a piece";
    EXPECT_TRUE(log_.Contains("the piece at (2, 1) does not fit on the board"));
    EXPECT_FALSE(log_.Contains("the piece at (0, 0)"));
    // Dig answers true only with the last covered cell. Had the coin taken (2, 1) from the sword,
    // the sword could not be finished by these three digs.
    EXPECT_FALSE(sword->Dig(board->Find({0, 1}), true));
    EXPECT_FALSE(sword->Dig(board->Find({1, 1}), true));
    EXPECT_TRUE(sword->Dig(board->Find({2, 1}), true)) << "the sword still comes up";
  };
  for (bool beach : {true, false}) {
    SCOPED_TRACE(beach);
    // Messages from the beach pass would otherwise satisfy the Contains check of the sea pass.
    log_.Clear();
    ASSERT_TRUE(JsonLvl::WriteLevel(lvl, 1, beach));
    if (beach)
      check(Loaded<LevelBuilder2>(1));
    else
      check(Loaded<LevelBuilder3>(1));
  }
}

// Being a bonus does not settle the value: the plain shovel counts 0, while the diamond one counts
// as much as a sword.
TEST(TreasureValueTest, SwordsCoinsAndBonuses) {
  const struct {
    TypeTreasure type;
    int value;
  } cases[] = {{TypeTreasure::Sword, 2},
               {TypeTreasure::Coin, 1},
               {TypeTreasure::BonusShovel, 0},
               {TypeTreasure::BonusDiamondShovel, 2},
               {TypeTreasure::Chest, 2}};
  for (const auto& c : cases) EXPECT_EQ(TreasureValue(c.type), c.value);
}

// A 2 x 3 board at the origin with pitch 1: cell (i, j) sits at (j, -i).
class SmallBoardTest : public testing_support::PlayerTest {
 protected:
  // Calls Generate directly, so no level file takes part. The size and pitch have to be set before
  // it, because the cells are laid out from them.
  SmallBoardTest() {
    StartPlayer();
    b_ = engine::GameObject::Create("Board")->AddComponent<LevelBuilder2>();
    b_->SizeField = {2, 3};
    b_->Offset = 1;
    b_->Generate();
  }
  HoleController2* At(int x, int y) { return b_->Find({x, y}); }
  std::vector<Index> Indices(const std::vector<HoleController2*>& cells) {
    std::vector<Index> found;
    for (auto* c : cells) found.push_back(c->Index);
    return found;
  }
  LevelBuilder2* b_ = nullptr;
};

// Five of the six cells are each put in a different state that forbids a mark, which leaves (1, 2)
// as the one cell to list.
TEST_F(SmallBoardTest, ListsAndCountsMarkableCells) {
  At(0, 0)->PiratMark();
  At(0, 1)->gameObject()->SetActive(false);
  At(0, 2)->CoverHole();
  At(1, 0)->TackePlaceInterfere();
  At(1, 1)->ExtractTreasure();
  EXPECT_EQ(Indices(b_->GetCanDigHole()), std::vector<Index>({{1, 2}}));
  // The list and the count differ on purpose: the count adds (1, 0), where the critter stands, to
  // (1, 2).
  EXPECT_EQ(b_->CanDigHole(), 2) << "the critter's cell counts: it will move";
}

TEST_F(SmallBoardTest, DiggerVisitsTheNearestMarkedCellFirst) {
  // The path holds positions and not addresses. In the second case the marked cells sit at (2,
  // -1), (0, 0) and (2, 0), and from the origin they are visited at distances 0, 2 and then 1. In
  // the third, both cells are 1 away, and (0, 1) wins because it comes before (1, 0) on the board.
  const struct {
    const char* label;
    std::vector<Index> marked;
    Vector3 from;
    std::vector<Vector3> path;
  } cases[] = {
      {"nothing marked", {}, {0, 0}, {}},
      {"nearest first", {{1, 2}, {0, 0}, {0, 2}}, {0, 0}, {{0, 0}, {2, 0}, {2, -1}}},
      {"a tie goes to the earlier cell", {{1, 0}, {0, 1}}, {0, 0}, {{1, 0}, {0, -1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The cases share one board, so marks left by the previous case would lengthen the next path.
    for (const auto& cell : b_->board) cell->isMarked = false;
    for (Index i : c.marked) At(i.x, i.y)->PiratMark();
    EXPECT_EQ(b_->PathRuvo(c.from), c.path);
  }
}

TEST_F(SmallBoardTest, CoveredDugAndHoleCellsAreNeverOnThePath) {
  // Marks come first because Dig does nothing to an unmarked cell. Each cell of the top row is
  // then ruled out in its own way, and the bottom row remains.
  for (const auto& cell : b_->board) cell->PiratMark();
  At(0, 0)->CoverHole();
  At(0, 1)->gameObject()->SetActive(false);
  At(0, 2)->Dig(true);
  EXPECT_EQ(b_->PathRuvo({0, -1}), std::vector<Vector3>({{0, -1}, {1, -1}, {2, -1}}));
}

TEST_F(SmallBoardTest, SeaCannonsAimAtMarkedBoxes) {
  auto* sea = engine::GameObject::Create("Sea")->AddComponent<LevelBuilder3>();
  sea->SizeField = {1, 3};
  sea->Offset = 1;
  sea->Generate();
  sea->Find({0, 0})->PiratMark();
  sea->Find({0, 2})->PiratMark();
  sea->Find({0, 2})->Dig(false);
  // Of the three boxes, (0, 0) is marked and still whole, (0, 2) is already dug, and (0, 1) was
  // never marked. That gives one box to fire at and one that can still take a mark.
  ASSERT_EQ(sea->GetCanDigHoles().size(), 1u);
  EXPECT_EQ(sea->GetCanDigHoles()[0]->Index, Index(0, 0));
  EXPECT_EQ(sea->GetCanMarkHole().size(), 1u);
}

}  // namespace

namespace {

template <typename Builder>
void ExpectCellsNamedByAddress(Builder* b) {
  // With an empty board the loop below would check nothing and the test would pass.
  ASSERT_FALSE(b->board.empty());
  for (const auto& cell : b->board)
    EXPECT_EQ(cell->gameObject()->name(),
              "Hole " + std::to_string(cell->Index.x) + "," + std::to_string(cell->Index.y));
}

// The name has the row first and no space after the comma, and a lookup by name needs exactly that
// form.
TEST_F(BoardBuilderTest, EachCellIsNamedAfterItsAddressInEitherDuel) {
  StartPlayer();
  ExpectCellsNamedByAddress(Loaded<LevelBuilder2>(30));
  ExpectCellsNamedByAddress(Loaded<LevelBuilder3>(30));
  // A script finds a cell by that name.
  engine::GameObject* cell = engine::GameObject::Find("Hole 0,2");
  ASSERT_NE(cell, nullptr);
}

}  // namespace
