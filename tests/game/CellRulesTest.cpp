// Cell state rules of both duels: what marks, digs and covers do, and a tap spends one
// shovel however often the cell is tapped.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/cells/HoleController2.h"
#include "game/cells/HoleController3.h"
#include "tests/support/PlayerTest.h"

namespace {

class CellRulesTest : public testing_support::PlayerTest {
 protected:
  CellRulesTest() { StartPlayer(); }
  ~CellRulesTest() override {
    HoleController2::Use1Shovel = nullptr;
    HoleController3::Use1Shovel = nullptr;
  }
  template <typename Cell> Cell* Make() {
    auto* go = engine::GameObject::Create("Hole");
    go->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    return go->AddComponent<Cell>();
  }
};

template <typename Cell> struct Case {
  const char* label;
  std::function<void(Cell*)> act;
  bool marked, dug, canMark;
};

template <typename Cell> std::vector<Case<Cell>> Cases() {
  return {
      {"pirate marks sand", [](Cell* c) { c->PiratMark(); }, true, false, false},
      {"dig of an unmarked cell does nothing", [](Cell* c) { c->Dig(true); }, false, false, true},
      {"dig of a marked cell", [](Cell* c) { c->PiratMark(); c->Dig(true); }, false, true, false},
      {"a critter blocks the mark", [](Cell* c) { c->countInterfereOnMe = 1; c->PiratMark(); },
       false, false, false},
      {"a critter arriving after the mark takes it",
       [](Cell* c) { c->PiratMark(); c->countInterfereOnMe = 1; c->Dig(true); }, false, false, false},
      {"a stone breaks instead of the cell",
       [](Cell* c) { c->UnderStone = true; c->PiratMark(); c->Dig(false); }, false, false, true},
      {"covering removes the mark", [](Cell* c) { c->PiratMark(); c->CoverHole(); }, false, false, false},
      {"uncovered it can be marked", [](Cell* c) { c->CoverHole(); c->UncoverHole(); }, false, false, true},
      {"an extracted cell takes no mark", [](Cell* c) { c->ExtractTreasure(); c->PiratMark(); },
       false, false, false},
  };
}


TEST_F(CellRulesTest, BeachAndSeaCellsFollowTheirRules) {
  for (const auto& c : Cases<HoleController2>()) {
    SCOPED_TRACE(std::string("beach: ") + c.label);
    auto* cell = Make<HoleController2>();
    c.act(cell);
    EXPECT_EQ(cell->IsMarked(), c.marked);
    EXPECT_EQ(cell->isDiged, c.dug);
    EXPECT_EQ(cell->CanMark(), c.canMark);
  }
  for (const auto& c : Cases<HoleController3>()) {
    SCOPED_TRACE(std::string("sea: ") + c.label);
    auto* cell = Make<HoleController3>();
    c.act(cell);
    EXPECT_EQ(cell->IsMarked(), c.marked);
    EXPECT_EQ(cell->isDiged, c.dug);
    EXPECT_EQ(cell->CanMark(), c.canMark);
  }
}

TEST_F(CellRulesTest, ATapMarksWithOneShovelAndADoubleTapSpendsNoMore) {
  const struct { const char* label; int shovels, taps, left; bool marked; } cases[] = {
      {"one tap", 2, 1, 1, true},
      {"double tap", 2, 2, 1, true},
      {"no shovel left", 0, 1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    int shovels = c.shovels;
    HoleController2::Use1Shovel = [&] { return shovels > 0 && shovels-- > 0; };
    auto* cell = Make<HoleController2>();
    cell->transform()->localPosition = {50, 50, 0};
    for (int i = 0; i < c.taps; ++i) {
      player().Tap({50, 50});
      player().Step();
      player().Step();
    }
    EXPECT_EQ(shovels, c.left);
    EXPECT_EQ(cell->IsMarked(), c.marked);
    engine::Object::Destroy(cell->gameObject());
    player().Step();
  }
}

}  // namespace
