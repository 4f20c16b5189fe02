// Every shipped level of both variants: it reads, writes back byte for byte, and keeps the
// rules a board builder relies on so that the level can be played to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/storage/Resources.h"
#include "game/levels/FootprintMasks.h"
#include "game/levels/JsonLvl.h"
#include "tests/support/PlayerTest.h"

namespace {

// Reads each level by number and variant and checks it in stages that build on one another. The
// cells come first: they must fill the board exactly, and the enabled ones are collected. Then the
// footprints of treasures and stones are laid over those cells, and last the stored UnderStone
// flags are compared with what the stones cover. The masks come from the shipped resource, so a
// change to a mask can break a level whose own file is unchanged.
constexpr int kLevels = 30;

class LevelShippedTest : public testing_support::PlayerTest {
 protected:
  // The masks are copied into the fixture; the base class is constructed first, so its set-up has
  // run before Load is called.
  LevelShippedTest() : masks_(*FootprintMasks::Load()) {}
  FootprintMasks masks_;
};

using Cell = std::pair<int, int>;

// The value a builder adds to the treasure count for a piece of this kind.
int Value(TypeTreasure type) {
  // Two coins and a bonus shovel add up to 2, while a board with nothing but shovels stays at 0
  // and fails the count check below.
  return type == TypeTreasure::BonusShovel ? 0 : type == TypeTreasure::Coin ? 1 : 2;
}

TEST_F(LevelShippedTest, EveryLevelIsPlayable) {
  for (bool beach : {false, true}) {
    // Starts over for each variant, so the first beach board may be smaller than the last sea
    // board.
    int previousCells = 0;
    for (int n = 1; n <= kLevels; ++n) {
      const std::string name = JsonLvl::ResourceName(n, beach);
      SCOPED_TRACE(name);
      auto lvl = JsonLvl::ReadLevel(n, beach);
      ASSERT_TRUE(lvl);
      EXPECT_EQ(JsonLvl::ToJson(*lvl), engine::Resources::LoadText(name));

      const int rows = lvl->sixeField.x, cols = lvl->sixeField.y;
      ASSERT_GT(rows, 0);
      ASSERT_GT(cols, 0);
      EXPECT_LE(rows, 6);
      EXPECT_LE(cols, 12);
      EXPECT_GE(rows * cols, previousCells) << "boards only grow";
      previousCells = rows * cols;
      EXPECT_GT(lvl->offset, 0);

      // One entry per cell, every one inside the board.
      std::set<Cell> present, seen;
      for (const NodeData& node : lvl->node) {
        const Index i = node.Index;
        ASSERT_TRUE(i.x >= 0 && i.x < rows && i.y >= 0 && i.y < cols) << i.x << "," << i.y;
        EXPECT_TRUE(seen.insert({i.x, i.y}).second) << "two entries for " << i.x << "," << i.y;
        // Disabled cells still need an entry, but they are left out here, so a footprint that
        // reaches one fails.
        if (node.Enable) present.insert({i.x, i.y});
      }
      // With duplicates and outside cells ruled out above, an equal count proves that no cell is
      // missing; a 2 by 3 board needs six entries.
      EXPECT_EQ(static_cast<int>(seen.size()), rows * cols);

      std::set<Cell> pieceCells, stoneCells;
      int count = 0;
      // The ASSERT inside leaves this lambda and not the test, so the remaining nodes are still
      // checked. Pieces and stones pass separate sets: a stone may lie over a piece, but two of
      // the same sort may not share a cell.
      const auto cover = [&](const ArrayLayout* mask, Rotation r, Index anchor, std::set<Cell>& taken) {
        ASSERT_NE(mask, nullptr);
        for (const Index& offset : FootprintMasks::CoveredOffsets(*mask, r)) {
          const Index c = anchor + offset;
          EXPECT_TRUE(present.count({c.x, c.y})) << "footprint off the board at " << c.x << "," << c.y;
          EXPECT_TRUE(taken.insert({c.x, c.y}).second) << "two on " << c.x << "," << c.y;
        }
      };
      // Needs a loop of its own after all cells are known, since a footprint can reach cells whose
      // entries come later in the list.
      for (const NodeData& node : lvl->node) {
        if (node.HasTreasure) {
          EXPECT_TRUE(node.Enable);
          cover(masks_.Treasure(node.typeTreasure), node.rotationTreasure, node.Index, pieceCells);
          count += Value(node.typeTreasure);
        }
        if (node.HasStone) {
          EXPECT_TRUE(node.Enable);
          cover(masks_.Stone(node.typeStone), node.rotationStone, node.Index, stoneCells);
        }
      }
      EXPECT_GT(count, 0) << "a level with nothing to find never ends";
      for (const NodeData& node : lvl->node)
        EXPECT_EQ(node.UnderStone, stoneCells.count({node.Index.x, node.Index.y}) > 0);
    }
  }
}

TEST_F(LevelShippedTest, PiecesAreSmallEnoughForOneTurn) {
  for (int t = 1; t < kTypeTreasureCount; ++t) {
    SCOPED_TRACE(t);
    const auto offsets = masks_.Treasure(static_cast<TypeTreasure>(t))->CoveredOffsets();
    EXPECT_GE(offsets.size(), 1u);
    EXPECT_LE(offsets.size(), 4u);
    // A piece must lie on the cell of the node that holds it, which is offset (0, 0).
    EXPECT_NE(std::find(offsets.begin(), offsets.end(), Index(0, 0)), offsets.end()) << "covers its anchor";
  }
  for (int s = 1; s < kTypeStoneCount; ++s)
    EXPECT_FALSE(masks_.Stone(static_cast<TypeStone>(s))->CoveredOffsets().empty());
}

}  // namespace
