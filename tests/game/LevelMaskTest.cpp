// Footprint masks: the covered offsets and the clockwise quarter turns, and the mask
// resource's reader, which reads the file once for each Player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/levels/ArrayLayout.h"
#include "game/levels/FootprintMasks.h"
#include "tests/support/PlayerTest.h"

namespace {

// Checks masks first as plain 7 by 7 grids built in memory, then as the set that
// FootprintMasks::Load reads from a JSON resource. MaskOf turns row and column pairs into a grid
// and gives the rows their full length before it sets entries, because the rows of a new mask are
// empty. An entry's offset is its distance from the middle cell (3, 3), so row 0, column 3 gives
// (-3, 0). The loading tests point the Player at a temporary assets folder and tell a new read
// from a kept one by the returned pointer and the log.
ArrayLayout MaskOf(const std::vector<std::pair<int, int>>& entries) {
  ArrayLayout mask;
  for (auto& r : mask.rows) r.row.assign(ArrayLayout::kSize, false);
  for (auto [i, j] : entries) mask.rows[i].row[j] = true;
  return mask;
}

TEST(LevelMaskTest, TurnsMoveEntriesClockwise) {
  struct Case {
    std::vector<std::pair<int, int>> entries;
    Rotation turns;
    std::vector<Index> offsets;
  };
  // A clockwise quarter turn takes offset (x, y) to (y, -x): (-3, 0) becomes (0, 3), then (3, 0),
  // then (0, -3). The lists are compared in order, by row and then by column, so after Down the
  // entry that was right of the middle, now (0, -1), comes before (0, 0).
  const Case cases[] = {
      {{{0, 3}}, Rotation::Up, {{-3, 0}}},
      {{{0, 3}}, Rotation::Right, {{0, 3}}},
      {{{0, 3}}, Rotation::Down, {{3, 0}}},
      {{{0, 3}}, Rotation::Left, {{0, -3}}},
      {{{3, 3}, {3, 4}}, Rotation::Right, {{0, 0}, {1, 0}}},
      {{{3, 3}, {3, 4}}, Rotation::Down, {{0, -1}, {0, 0}}},
      {{{2, 3}, {3, 3}, {3, 4}}, Rotation::Right, {{0, 0}, {0, 1}, {1, 0}}},
      {{{0, 0}, {6, 6}}, Rotation::Right, {{-3, 3}, {3, -3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.turns));
    EXPECT_EQ(FootprintMasks::CoveredOffsets(MaskOf(c.entries), c.turns), c.offsets);
  }
}

TEST(LevelMaskTest, FourTurnsGiveTheMaskBack) {
  const ArrayLayout start = MaskOf({{0, 3}, {1, 5}, {6, 0}});
  ArrayLayout mask = start;
  for (int turn = 0; turn < 4; ++turn) mask.RotateClockwise();
  EXPECT_EQ(mask.CoveredOffsets(), start.CoveredOffsets());
  // A fifth turn has the effect of a single one: (-3, 0), (-2, 2) and (3, -3) become (0, 3), (2,
  // 2) and (-3, -3). This shows that a turn really moves the entries.
  mask.RotateClockwise();
  EXPECT_NE(mask.CoveredOffsets(), start.CoveredOffsets());
}

TEST(LevelMaskTest, NewMaskHasRowsWithoutArraysAndCoversNothing) {
  ArrayLayout mask;
  for (const auto& r : mask.rows) EXPECT_TRUE(r.row.empty());
  EXPECT_TRUE(mask.CoveredOffsets().empty());
  // A negative row and a column past the end read as not covered, even while the rows have no
  // arrays.
  EXPECT_FALSE(mask.At(-1, 0));
  EXPECT_FALSE(mask.At(3, 99));
  mask.RotateClockwise();
  for (const auto& r : mask.rows) EXPECT_EQ(r.row.size(), 7u);
  EXPECT_TRUE(mask.CoveredOffsets().empty());
}

TEST(LevelMaskTest, MaskJsonMustBeSevenBySevenBools) {
  // All five texts are valid JSON, so the exception has to come from FromJson and not from the
  // parser. In the last one the first row has the right length but holds numbers, and the other
  // rows have no array.
  const std::string bad[] = {
      "null", "{}", R"({"rows":[]})", R"({"rows":[{"row":[]}]})",
      R"({"rows":[{"row":[1,0,0,0,0,0,0]},{},{},{},{},{},{}]})",
  };
  for (const auto& text : bad) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ArrayLayout::FromJson(nlohmann::json::parse(text)), std::runtime_error);
  }
}

class FootprintMasksTest : public testing_support::PlayerTest {};

TEST_F(FootprintMasksTest, ShippedMasksCoverEveryKind) {
  auto masks = FootprintMasks::Load();
  ASSERT_TRUE(masks);
  EXPECT_EQ(masks->Treasure(TypeTreasure::None), nullptr);
  EXPECT_EQ(masks->Stone(TypeStone::None), nullptr);
  EXPECT_EQ(masks->Treasure(static_cast<TypeTreasure>(25)), nullptr);
  EXPECT_EQ(masks->Stone(static_cast<TypeStone>(-1)), nullptr);
  EXPECT_EQ(masks->Treasure(TypeTreasure::Coin)->CoveredOffsets(), std::vector{Index(0, 0)});
}

TEST_F(FootprintMasksTest, BrokenMaskResourceIsALoggedError) {
  testing_support::TempFolder assets;
  StartPlayer({.assetsDir = assets.path().string()});
  const auto dir = assets.path() / "Resources" / "Levels";
  std::filesystem::create_directories(dir);
  // The first text does not parse, the second is an array instead of an object, and the third has
  // both groups but no masks in them. The log is cleared in each round so that an earlier error
  // cannot satisfy the check.
  for (const char* text : {"[", "[]", R"({"TypeTreasure":{},"TypeStone":{}})"}) {
    SCOPED_TRACE(text);
    std::ofstream(dir / "Templates.json", std::ios::trunc) << text;
    log_.Clear();
    EXPECT_FALSE(FootprintMasks::Load());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Levels/Templates"));
  }
}

TEST_F(FootprintMasksTest, TheFileIsReadOnceForEachPlayer) {
  testing_support::TempFolder assets;
  const auto file = assets.path() / "Resources" / "Levels" / "Templates.json";
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::copy_file(
      std::filesystem::path(TD_ASSETS_DIR) / "Resources/Levels/Templates.json", file);
  StartPlayer({.assetsDir = assets.path().string()});
  const FootprintMasks* first = FootprintMasks::Load();
  ASSERT_TRUE(first);
  // Later boards of the same Player keep what was read, whatever the file holds now.
  std::ofstream(file, std::ios::trunc) << "[";
  EXPECT_EQ(FootprintMasks::Load(), first);
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "Levels/Templates"));
  // A new Player reads it again.
  StartPlayer({.assetsDir = assets.path().string()});
  EXPECT_FALSE(FootprintMasks::Load());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Levels/Templates"));
  // Back on the default assets the masks load again, so the failure of the previous Player is not
  // carried over.
  StartPlayer();
  ASSERT_TRUE(FootprintMasks::Load());
  EXPECT_EQ(FootprintMasks::Load()->Treasure(TypeTreasure::Coin)->CoveredOffsets(),
            std::vector{Index(0, 0)});
}

}  // namespace
