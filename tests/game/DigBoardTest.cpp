// The dig-mode builder on level files written for each case and on the shipped ones: the grid,
// what it counts as the level's treasure, the border every stone claims, what it leaves out,
// and the hero's serpentine.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/Resources.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/board/LevelBuilder.h"
#include "game/critters/CritterTemplates.h"
#include "game/levels/JsonLvl.h"
#include "game/stones/StoneController.h"
#include "tests/game/FakeTurns.h"
#include "tests/support/PlayerTest.h"

namespace {

using engine::Vector3;

// Writes small levels to disk, loads them through the real LevelBuilder and compares the resulting
// cells, pieces, stones and path with hand-worked answers. An index is (row, column): x counts
// rows downwards and y counts columns to the right. Level describes the file, Built saves it as
// level 1 and hands over to Loaded, and Loaded also serves the shipped levels directly. Problems
// the builder meets end up in the log, so tests read both the board and the log. Cell lists are
// sorted by row and then column before they are compared, since their order does not matter.
std::vector<Index> Sorted(std::vector<Index> cells) {
  std::sort(cells.begin(), cells.end(),
            [](Index a, Index b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  return cells;
}

// Works on any range of pointers to cells, so the result can be compared with a table of addresses
// already written in sorted order.
template <typename Cells>
std::vector<Index> Addresses(const Cells& cells) {
  std::vector<Index> found;
  for (const auto& cell : cells) found.push_back(cell->Index);
  return Sorted(found);
}

// A level of `size` with every cell present, one unit a cell, cell (0, 0) at the origin.
struct Level {
  LvlData data;

  // Nodes are added row by row, and At depends on exactly this order.
  explicit Level(Index size) {
    data.offset = 1;
    data.sixeField = size;
    for (int i = 0; i < size.x; ++i)
      for (int j = 0; j < size.y; ++j)
        data.node.push_back(NodeData(true, false, false, false, {i, j}, Rotation::Up, Rotation::Up,
                                     TypeTreasure::None, TypeStone::None));
  }
  // Row times width plus column: in a 5 x 5 level {2, 3} is node 2 * 5 + 3 = 13. The address is
  // not checked, so it must lie inside the level.
  NodeData& At(Index at) { return data.node[at.x * data.sixeField.y + at.y]; }
  // The node stays in the file and is only switched off, so the positions of the other nodes do
  // not shift. Like Bury and Lay it returns the level, so calls can be chained.
  Level& Hole(Index at) {
    At(at).Enable = false;
    return *this;
  }
  // Marks only the piece's anchor node. Which further cells it covers is worked out by the
  // builder, so a test can place a piece that does not fit.
  Level& Bury(Index at, TypeTreasure type, Rotation r = Rotation::Up) {
    At(at).HasTreasure = true;
    At(at).typeTreasure = type;
    At(at).rotationTreasure = r;
    return *this;
  }
  Level& Lay(Index at, TypeStone type) {
    At(at).HasStone = true;
    At(at).typeStone = type;
    return *this;
  }
};

class DigBoardTest : public testing_support::PlayerTest {
 protected:
  // Built overwrites level 1, so the player runs on a copy of the assets and the originals stay as
  // they are. gtest makes a new fixture for each test, so every test starts from the shipped files
  // again.
  DigBoardTest() {
    std::filesystem::copy(TD_ASSETS_DIR, assets_.path(), std::filesystem::copy_options::recursive);
    StartPlayer({.assetsDir = assets_.path().string()});
    CritterTemplates::Register();
    // The builder only needs something to instantiate under this name, so an empty object will do.
    engine::Resources::RegisterTemplate("Game/BigBoard", [](engine::GameObject&) {});
    turn_ = FakeDigTurn::Running();
  }

  // The level number, the context and the board's template name are all set before Load, which
  // builds from them.
  LevelBuilder* Loaded(int level) {
    Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, level);
    auto* b = engine::GameObject::Create("Board")->AddComponent<LevelBuilder>();
    b->Context = turn_->context;
    b->BigBoard = "Game/BigBoard";
    EXPECT_TRUE(b->Load());
    return b;
  }
  LevelBuilder* Built(const Level& level) {
    EXPECT_TRUE(JsonLvl::WriteLevel(level.data, 1, false));
    return Loaded(1);
  }
  // Looks at everything logged since the last Clear, so an error stays visible to later checks in
  // the same test.
  bool Erred() const {
    return std::any_of(log_.entries().begin(), log_.entries().end(), [](const auto& e) {
      return e.level == engine::LogLevel::Error || e.level == engine::LogLevel::Exception;
    });
  }

  testing_support::TempFolder assets_;
  FakeDigTurn* turn_ = nullptr;
};

TEST_F(DigBoardTest, LaysOutNamedCellsFromTheFilesOriginAndPitchReachingTheTurn) {
  Level level({2, 3});
  level.data.startPosX = -1;
  level.data.startPosY = 2;
  level.data.offset = 0.5;
  level.data.Back = Background::Back3;
  level.data.interfere = {InterfereType::Tortoise2x2, InterfereType::Crab1x1};
  level.data.hasBoard = true;
  LevelBuilder* b = Built(level.Hole({1, 1}));
  ASSERT_EQ(b->board.size(), 6u);
  // Columns move right and rows move down by the pitch: cell (1, 2) is at x = -1 + 2 * 0.5 = 0 and
  // y = 2 - 1 * 0.5 = 1.5.
  const struct {
    Index at;
    Vector3 position;
  } cases[] = {{{0, 0}, {-1, 2}}, {{0, 1}, {-0.5f, 2}}, {{1, 0}, {-1, 1.5f}}, {{1, 2}, {0, 1.5f}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    HoleController* cell = b->Find(c.at);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Index, c.at);
    EXPECT_EQ(cell->gameObject()->name(),
              "Hole " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    EXPECT_NEAR((cell->transform()->position() - c.position).magnitude(), 0, 1e-5);
    EXPECT_EQ(cell->Context, turn_->context);
    EXPECT_TRUE(cell->ImageCros && cell->Hole && cell->HoleWithTreasure && cell->SandWind);
  }
  EXPECT_EQ(b->board[1]->Index, Index(0, 1)) << "row by row, rising column";
  // An address outside the grid gives null, whereas a hole of the file still has a cell, only an
  // inactive one. That is why the board above counts 6 cells and not 5.
  EXPECT_EQ(b->Find({2, 0}), nullptr);
  EXPECT_EQ(b->Find({0, -1}), nullptr);
  EXPECT_FALSE(b->Find({1, 1})->gameObject()->activeSelf()) << "a hole of the file";
  EXPECT_EQ(b->Back, Background::Back3);
  ASSERT_EQ(b->Critters.size(), 2u);
  EXPECT_EQ(b->Critters[0]->gameObject()->name(), "Tortoise");
  EXPECT_EQ(b->Critters[1]->DigTurnContext, turn_->context);
  EXPECT_NE(engine::GameObject::Find("BigBoard"), nullptr);
  EXPECT_FALSE(Erred());
}

TEST_F(DigBoardTest, CountsTheLevelsTreasureByPiecesLeavingOutCoinsAndBonuses) {
  Level level({6, 12});
  level.Bury({1, 0}, TypeTreasure::Sword)
      .Bury({1, 2}, TypeTreasure::Anchor)
      .Bury({4, 0}, TypeTreasure::Bomb)
      .Bury({4, 4}, TypeTreasure::Bottle)
      .Bury({0, 8}, TypeTreasure::Coin)
      .Bury({0, 9}, TypeTreasure::Coin)
      .Bury({0, 10}, TypeTreasure::Coin)
      .Bury({5, 11}, TypeTreasure::BonusShovel)
      .Bury({5, 10}, TypeTreasure::BonusDiamondShovel);
  LevelBuilder* b = Built(level);
  // Nine nodes carry something, but the three coins and two bonuses do not count. The rest count
  // once per piece, however many cells they cover.
  EXPECT_EQ(b->CountTreasure, 4);
  // The sword is anchored at (1, 0) and reaches one cell up and one down, and its cells share one
  // treasure.
  EXPECT_EQ(b->Find({0, 0})->Treasure, b->Find({2, 0})->Treasure) << "the sword's whole blade";
  EXPECT_FALSE(Erred());
}

TEST_F(DigBoardTest, AStoneClaimsThePresentCellsAroundItAsItsBorder) {
  struct Stone {
    Index at;
    TypeStone type;
    int needDig;
    std::vector<Index> border;
  };
  struct Case {
    const char* name;
    std::vector<Index> holes;
    std::vector<Stone> stones;
  };
  // The border holds the cells that share an edge with the stone, without diagonals, and cells off
  // the grid or switched off drop out. A 1x1 stone so has 4 in open ground, 3 beside a hole and 2
  // in a corner. A 2x2 stone is anchored at its top left cell and has two on each side, 8 in all.
  const Case cases[] = {
      {"1x1 in the middle",
       {},
       {{{2, 2}, TypeStone::StoneSimple, 4, {{1, 2}, {2, 1}, {2, 3}, {3, 2}}}}},
      {"1x1 in a corner", {}, {{{0, 0}, TypeStone::Stump1x1, 2, {{0, 1}, {1, 0}}}}},
      {"1x1 next to a hole",
       {{2, 3}},
       {{{2, 2}, TypeStone::StoneSimple, 3, {{1, 2}, {2, 1}, {3, 2}}}}},
      {"2x2 in open ground",
       {},
       {{{1, 1},
         TypeStone::Stone2x2,
         8,
         {{0, 1}, {0, 2}, {1, 0}, {1, 3}, {2, 0}, {2, 3}, {3, 1}, {3, 2}}}}},
      {"two 1x1 with a cell between",
       {},
       {{{2, 1}, TypeStone::StoneSimple, 4, {{1, 1}, {2, 0}, {2, 2}, {3, 1}}},
        {{2, 3}, TypeStone::StoneSimple, 4, {{1, 3}, {2, 2}, {2, 4}, {3, 3}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level level({5, 5});
    for (Index hole : c.holes) level.Hole(hole);
    for (const Stone& s : c.stones) level.Lay(s.at, s.type);
    LevelBuilder* b = Built(level);
    for (const Stone& s : c.stones) {
      ASSERT_FALSE(b->Find(s.at)->Stone.empty());
      StoneController* stone = b->Find(s.at)->Stone.front().get();
      EXPECT_EQ(stone->NeedDig, static_cast<int>(s.border.size()));
      // NeedDig is checked against a number of its own as well, so a slip in a row's border list
      // shows up.
      EXPECT_EQ(stone->NeedDig, s.needDig);
      EXPECT_EQ(Addresses(stone->HoleForHints), s.border);
      for (const auto& under : stone->HoleUnderMe) {
        EXPECT_TRUE(under->UnderStone);
        EXPECT_EQ(std::count(stone->HoleForHints.begin(), stone->HoleForHints.end(), under), 0)
            << "its own cells are not its border";
      }
      for (Index at : s.border) {
        // The link runs both ways: the stone lists its border cells, and each of those lists the
        // stone without counting as covered by it.
        const auto& listed = b->Find(at)->Stone;
        EXPECT_NE(std::find(listed.begin(), listed.end(), stone), listed.end());
        EXPECT_FALSE(b->Find(at)->UnderStone);
      }
    }
    // The old board goes before the next row builds another one, and the step lets the destruction
    // take effect.
    engine::Object::Destroy(b->gameObject());
    player().Step();
  }
  // Between the two stones of the last case.
  Level level({5, 5});
  LevelBuilder* b =
      Built(level.Lay({2, 1}, TypeStone::StoneSimple).Lay({2, 3}, TypeStone::StoneSimple));
  EXPECT_EQ(b->Find({2, 2})->Stone.size(), 2u) << "a shared border cell lists both stones";
  EXPECT_FALSE(Erred());
}

TEST_F(DigBoardTest, APieceOrStoneThatDoesNotFitIsLeftOutAndNotCounted) {
  struct Case {
    const char* name;
    // The lambdas in the table capture nothing, so they convert to this plain function pointer.
    void (*place)(Level&);
    const char* line;
  };
  // All rows use a grid of 3 rows and 4 columns. The sword at (0, 0) would need row -1, and the
  // 2x2 stone at (2, 3) would need row 3 and column 4. In the third row the sword already holds
  // (2, 0), so the bomb is the one left out.
  const Case cases[] = {
      {"a sword reaching off the top",
       [](Level& l) {
         l.Bury({0, 0}, TypeTreasure::Sword);
       },
       "the piece at (0, 0) does not fit"},
      {"a bomb reaching onto a hole",
       [](Level& l) {
         l.Hole({1, 2}).Bury({1, 1}, TypeTreasure::Bomb);
       },
       "the piece at (1, 1) does not fit"},
      {"a bomb over the sword",
       [](Level& l) {
         l.Bury({1, 0}, TypeTreasure::Sword).Bury({2, 0}, TypeTreasure::Bomb);
       },
       "the piece at (2, 0) does not fit"},
      {"a 2x2 stone reaching off the corner",
       [](Level& l) {
         l.Lay({2, 3}, TypeStone::Stone2x2);
       },
       "the stone at (2, 3) does not fit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a line logged for an earlier row could satisfy the check for this one.
    log_.Clear();
    Level level({3, 4});
    c.place(level);
    LevelBuilder* b = Built(level);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, c.line));
    // These count cells, not pieces. A sword that was placed gives 3 and a count of one treasure;
    // in the other rows no cell may hold a part of the rejected piece.
    int pieces = 0, stones = 0;
    for (const auto& cell : b->board) {
      pieces += cell->Treasure != nullptr;
      stones += cell->UnderStone;
    }
    EXPECT_EQ(b->CountTreasure, pieces == 3 ? 1 : 0) << "only the sword, when it is there";
    EXPECT_EQ(stones, 0);
    engine::Object::Destroy(b->gameObject());
    player().Step();
  }
}

TEST_F(DigBoardTest, EveryShippedLevelBuildsWithNoErrorLine) {
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    const auto lvl = JsonLvl::ReadLevel(n, false);
    ASSERT_TRUE(lvl);
    // Worked out from the file alone: an enabled node with a treasure that is neither a coin nor a
    // bonus adds one. The builder must reach the same number, which also shows that it left no
    // piece out.
    int treasures = 0;
    for (const NodeData& node : lvl->node)
      treasures += node.Enable && node.HasTreasure && node.typeTreasure != TypeTreasure::Coin &&
                   node.typeTreasure != TypeTreasure::BonusShovel &&
                   node.typeTreasure != TypeTreasure::BonusDiamondShovel;
    LevelBuilder* b = Loaded(n);
    EXPECT_EQ(b->CountTreasure, treasures);
    EXPECT_EQ(static_cast<int>(b->board.size()), lvl->sixeField.x * lvl->sixeField.y);
    EXPECT_EQ(b->Critters.size(), lvl->interfere.size());
    // One frame runs first, so errors logged during it are caught too. The log is not cleared
    // between levels, so the first level reported is the one to look at.
    player().Step();
    EXPECT_FALSE(Erred());
    engine::Object::Destroy(b->gameObject());
    player().Step();
  }
}

TEST_F(DigBoardTest, AMissingLevelFileBuildsNothing) {
  Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, 99);
  // Loaded expects success, so this test sets up the builder itself.
  auto* b = engine::GameObject::Create("Board")->AddComponent<LevelBuilder>();
  EXPECT_FALSE(b->Load());
  EXPECT_TRUE(b->board.empty());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "99"));
}

TEST_F(DigBoardTest, TheHerosPathIsASerpentineOverEveryPresentUncoveredCell) {
  struct Case {
    const char* name;
    Index size;
    std::vector<Index> holes, covered, path;
  };
  // Even rows run left to right and odd rows back again. In the 3 x 3 case row 1 goes from column
  // 2 straight to 0 past the hole, and row 2 starts at column 1 because column 0 is covered.
  const Case cases[] = {
      {"2 x 3, nothing missing", {2, 3}, {}, {}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}}},
      {"3 x 3 with a hole and a covered cell",
       {3, 3},
       {{1, 1}},
       {{2, 0}},
       {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 0}, {2, 1}, {2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level level(c.size);
    for (Index hole : c.holes) level.Hole(hole);
    LevelBuilder* b = Built(level);
    for (Index at : c.covered) b->Find(at)->CoverHole();
    std::vector<Vector3> expected;
    for (Index at : c.path) expected.push_back(b->Find(at)->transform()->position());
    EXPECT_EQ(b->PathRuvo(), expected);
    // Uncovering puts a cell back on the path, so the second case grows from 7 points to 8, while
    // the hole stays out.
    for (Index at : c.covered) b->Find(at)->UncoverHole();
    EXPECT_EQ(b->PathRuvo().size(), c.path.size() + c.covered.size()) << "uncovered again";
    engine::Object::Destroy(b->gameObject());
    player().Step();
  }
}

}  // namespace
