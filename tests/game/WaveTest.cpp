// The wave on the simulated clock: its rings from the cell nearest to where it starts, what
// washing leaves and undoes, and the parrot, which washes what it touches as it flies and
// gives the wave its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/board/LevelBuilder.h"
#include "game/critters/Parrot.h"
#include "game/levels/FootprintMasks.h"
#include "tests/game/FakeTurns.h"
#include "tests/support/PlayerTest.h"

namespace {

using engine::Vector3;

constexpr float kSand = 0.75f;
constexpr float kFrame = 0.02f;

class WaveTest : public testing_support::PlayerTest {
 protected:
  WaveTest() {
    StartPlayer();
    turn_ = FakeDigTurn::Running();
    turn_->shovelCount = [] { return 999; };
  }

  // A board of `size` one unit a cell, cell (0, 0) at the origin, every cell marked unless
  // asked otherwise.
  LevelBuilder* Board(Index size, const std::vector<Index>& holes = {}, bool marked = true) {
    auto* b = engine::GameObject::Create("Board")->AddComponent<LevelBuilder>();
    b->Context = turn_->context;
    b->SizeField = size;
    b->Offset = 1;
    b->Generate();
    for (const auto& cell : b->board) {
      cell->SandWind->duration = 0.5f;
      cell->SandWind->startLifetime = kSand - 0.5f;
      if (marked) cell->Mark();
    }
    for (Index hole : holes) b->Find(hole)->gameObject()->SetActive(false);
    player().Step(kFrame);
    return b;
  }

  // Steps past the whole wave; the seconds after the start at which each present cell was
  // washed, and whether its sand was blowing then.
  struct Washed {
    double at;
    bool sandBlew;
  };
  std::map<HoleController*, Washed> WashTimes(LevelBuilder* b, float seconds) {
    std::map<HoleController*, Washed> washed;
    const double start = player().time().time;
    while (player().time().time - start < seconds + 1) {
      player().Step(kFrame);
      for (const auto& cell : b->board)
        if (cell->gameObject()->activeSelf() && !cell->isMarked && !washed.count(cell.get()))
          washed[cell.get()] = {player().time().time - start, cell->SandWind->isPlaying()};
    }
    return washed;
  }

  FakeDigTurn* turn_ = nullptr;
};

TEST_F(WaveTest, WashesInSquareRingsFromTheCellNearestToItsStart) {
  struct Case {
    const char* name;
    Index size;
    Vector3 from;
    Index first;
    std::vector<Index> holes;
    int lastRing;
  };
  const Case cases[] = {
      {"6 x 12 from a corner", {6, 12}, {-3, 2, 0}, {0, 0}, {}, 12},
      {"6 x 12 from the middle", {6, 12}, {5.2f, -2.9f, 0}, {3, 5}, {}, 7},
      {"a tie goes to the earlier cell", {2, 3}, {0.5f, 0, 0}, {0, 0}, {}, 3},
      {"holes do not slow it",
       {5, 5},
       {0, 0, 0},
       {0, 0},
       {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}},
       5},
      {"a cell with no neighbour", {1, 1}, {9, 9, 0}, {0, 0}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelBuilder* b = Board(c.size, c.holes);
    const float seconds = b->StartWaveSwamp(c.from);
    EXPECT_NEAR(seconds, 0.4f * c.lastRing + kSand, 1e-4) << "when the last ring's sand ends";
    const auto washed = WashTimes(b, seconds);
    for (const auto& cell : b->board) {
      if (!cell->gameObject()->activeSelf()) continue;
      const int ring =
          std::max(std::abs(cell->Index.x - c.first.x), std::abs(cell->Index.y - c.first.y)) + 1;
      SCOPED_TRACE(testing::Message() << cell->Index.x << "," << cell->Index.y << " ring " << ring);
      ASSERT_TRUE(washed.count(cell.get()));
      EXPECT_GE(washed.at(cell.get()).at, 0.4 * ring - 1e-4);
      EXPECT_LT(washed.at(cell.get()).at, 0.4 * ring + kFrame + 1e-4);
      EXPECT_TRUE(washed.at(cell.get()).sandBlew);
    }
    engine::Object::Destroy(b->gameObject());
    player().Step(kFrame);
  }
}

TEST_F(WaveTest, AnEmptyBoardTakesNoTime) {
  LevelBuilder* b = Board({0, 0});
  EXPECT_EQ(b->StartWaveSwamp({}), 0);
}

TEST_F(WaveTest, WashingKeepsAnExtractedHoleAndUndoesAPartlyDugPiece) {
  const FootprintMasks masks = *FootprintMasks::Load();
  LevelBuilder* b = Board({2, 3}, {}, false);
  b->Find({0, 0})->SetTreasure(TypeTreasure::Coin, Rotation::Up, masks, b->CellAt());
  b->Find({1, 0})->SetTreasure(TypeTreasure::Bomb, Rotation::Up, masks, b->CellAt());
  engine::Ref<TreasureController> bomb = b->Find({1, 1})->Treasure;
  ASSERT_TRUE(bomb);
  for (Index at : {Index(0, 0), Index(1, 0), Index(0, 2)}) {
    b->Find(at)->Mark();
    b->Find(at)->Dig();
  }
  ASSERT_TRUE(b->Find({0, 0})->extractedTreasure);
  ASSERT_EQ(bomb->countDigHole, 1);

  const float seconds = b->StartWaveSwamp(b->Find({0, 0})->transform()->position());
  // Past the last ring and the fade of the pictures it hid.
  player().RunFor(seconds + 2.6f);
  EXPECT_TRUE(b->Find({0, 0})->IsDug()) << "the coin's hole stays";
  EXPECT_FALSE(b->Find({0, 2})->IsDug()) << "a plain hole is sand again";
  EXPECT_FALSE(b->Find({1, 0})->IsDug()) << "so is the bomb's half";
  EXPECT_EQ(bomb->countDigHole, 0);
  b->Find({1, 1})->Mark();
  b->Find({1, 1})->Dig();
  EXPECT_TRUE(bomb) << "its other half alone does not bring it up";
  EXPECT_EQ(bomb->countDigHole, 1);
}

// A parrot idling right of a 3 x 6 board, flying out along row 0 to the left and back.
TEST_F(WaveTest, TheParrotWashesWhatItTouchesAtOnceAndTheWaveStartsWhereItTookOff) {
  LevelBuilder* b = Board({3, 6});
  engine::GameObject* go = engine::GameObject::Create("Parrot");
  go->transform()->set_position({8, 0, 0});
  go->AddComponent<engine::Rigidbody2D>();
  auto* body = go->AddComponent<engine::BoxCollider2D>();
  body->isTrigger = true;
  body->size = {0.2f, 0.2f};
  auto* turnPoint = engine::GameObject::Create("Waypoint");
  turnPoint->transform()->set_position({-3, 0, 0});
  auto* parrot = go->AddComponent<Parrot>();
  parrot->Path = {turnPoint->transform()};
  player().Step(kFrame);

  const Vector3 takeOff = parrot->Swamp();
  EXPECT_EQ(takeOff, Vector3(8, 0, 0));
  // Contacts begin at the fixed step after a move, which comes in the next frame or, as the
  // clock's steps round, the one after; the cell is washed right then.
  auto overlaps = [&](const HoleController* cell, Vector3 at) {
    const Vector3 c = cell->transform()->position();
    return std::abs(c.x - at.x) <= 0.6f && std::abs(c.y - at.y) <= 0.6f;
  };
  Vector3 before = go->transform()->position(), lastFrame = before;
  for (float t = 0; t < Parrot::kFlight + 0.1f; t += kFrame) {
    player().Step(kFrame);
    for (const auto& cell : b->board)
      if (overlaps(cell.get(), before)) {
        EXPECT_FALSE(cell->isMarked) << cell->Index.y;
      }
    before = std::exchange(lastFrame, go->transform()->position());
  }
  for (const auto& cell : b->board) EXPECT_EQ(cell->isMarked, cell->Index.x != 0);
  EXPECT_NEAR((go->transform()->position() - takeOff).magnitude(), 0, 1e-3) << "back again";

  for (const auto& cell : b->board) cell->Mark();
  b->StartWaveSwamp(takeOff);
  player().RunFor(0.4f + kFrame / 2);
  for (const auto& cell : b->board)
    EXPECT_EQ(cell->isMarked, cell->Index != Index(0, 5)) << "the first ring, nearest the parrot";
}

}  // namespace
