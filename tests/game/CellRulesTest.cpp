// Cell state rules of both duels: what marks, digs and covers do, a tap spends one shovel
// however often the cell is tapped, and the pictures and effects each state shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/cells/HoleController2.h"
#include "game/cells/HoleController3.h"
#include "tests/game/FakeTurns.h"
#include "tests/support/PlayerTest.h"

namespace {

// Make and turn_ are public because ExpectPictures, a function outside the class, builds its cells
// through the fixture.
class CellRulesTest : public testing_support::PlayerTest {
 public:
  CellRulesTest() {
    StartPlayer();
    turn_ = FakeDuelTurn::Running();
  }
  // Builds a cell without a board or a level. Assemble has to run before a test touches the
  // pictures, and the trigger collider lets a tap find the cell.
  template <typename Cell>
  Cell* Make() {
    auto* go = engine::GameObject::Create("Hole");
    go->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    auto* cell = go->AddComponent<Cell>();
    cell->Assemble();
    cell->Context = turn_->context;
    return cell;
  }

  FakeDuelTurn* turn_ = nullptr;
};

// One action on a fresh cell and the three answers expected afterwards: whether it is marked,
// whether it is dug, and whether it can still take a mark.
template <typename Cell>
struct Case {
  const char* label;
  std::function<void(Cell*)> act;
  bool marked, dug, canMark;
};

// One table serves both duels, since the beach cell and the sea box share these rules and differ
// only in what they show.
template <typename Cell>
std::vector<Case<Cell>> Cases() {
  return {
      {"pirate marks sand", [](Cell* c) { c->PiratMark(); }, true, false, false},
      {"dig of an unmarked cell does nothing", [](Cell* c) { c->Dig(true); }, false, false, true},
      {"dig of a marked cell",
       [](Cell* c) {
         c->PiratMark();
         c->Dig(true);
       },
       false, true, false},
      {"a critter blocks the mark",
       [](Cell* c) {
         // The count is set directly, so the rule is tested without a critter in the scene.
         c->countInterfereOnMe = 1;
         c->PiratMark();
       },
       false, false, false},
      {"a critter arriving after the mark takes it",
       [](Cell* c) {
         // The mark is set while the cell is free and the critter comes after it. The dig then
         // leaves the cell whole but uses up the mark, so both answers are false.
         c->PiratMark();
         c->countInterfereOnMe = 1;
         c->Dig(true);
       },
       false, false, false},
      {"a stone that is gone no longer holds the cell",
       [](Cell* c) {
         // The flag is set but no stone exists, so the dig must not be stopped by the flag alone.
         c->UnderStone = true;
         c->PiratMark();
         c->Dig(false);
       },
       false, true, false},
      {"covering removes the mark",
       [](Cell* c) {
         c->PiratMark();
         c->CoverHole();
       },
       false, false, false},
      {"uncovered it can be marked",
       [](Cell* c) {
         c->CoverHole();
         c->UncoverHole();
       },
       false, false, true},
      {"an extracted cell takes no mark",
       [](Cell* c) {
         c->ExtractTreasure();
         c->PiratMark();
       },
       false, false, false},
  };
}

// Each case gets its own cell, because marks, digs and covers would otherwise carry over to the
// next one.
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
  const struct {
    const char* label;
    int shovels, taps, left;
    bool marked;
  } cases[] = {
      {"one tap", 2, 1, 1, true},
      {"double tap", 2, 2, 1, true},
      {"no shovel left", 0, 1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    int shovels = c.shovels;
    // Both callbacks hold the local shovel count by reference, so they are set anew in each pass
    // and are good only until it ends.
    turn_->shovelCount = [&] { return shovels; };
    turn_->use1Shovel = [&] { --shovels; };
    auto* cell = Make<HoleController2>();
    cell->transform()->localPosition = {50, 50, 0};
    for (int i = 0; i < c.taps; ++i) {
      player().TapWorld({50, 50});
      // The steps let a tap take effect before the next one, so the second tap of a double tap
      // meets a cell that is already marked.
      player().Step();
      player().Step();
    }
    // A double tap with 2 shovels leaves 1; paying for each tap would leave 0.
    EXPECT_EQ(shovels, c.left);
    EXPECT_EQ(cell->IsMarked(), c.marked);
    // The next cell is put at the same place, and an old one left there could take its tap.
    engine::Object::Destroy(cell->gameObject());
    player().Step();
  }
}

// A piece of two cells beside `cell`, so digging the cell alone leaves it buried.
template <typename Cell>
void BuryTwoCellPiece(Cell* cell) {
  ArrayLayout mask;
  // assign gives each row its full width, so that the two places set below exist.
  for (auto& r : mask.rows) r.row.assign(ArrayLayout::kSize, false);
  mask.rows[3].row[3] = mask.rows[3].row[4] = true;
  cell->Treasure = Cell::Piece::Create(cell, TypeTreasure::Sword, mask, Rotation::Up);
}

// Tells whether the picture's own object is switched on; a picture that is fading still counts as
// shown.
bool Shown(const engine::Component* picture) { return picture->gameObject()->activeSelf(); }

template <typename Cell>
struct PictureCase {
  const char* label;
  std::function<void(Cell*)> act;
  bool cross, hole, holeWithPiece, shiny;
};

template <typename Cell>
void ExpectPictures(CellRulesTest& test, engine::Player& player,
                    const std::vector<PictureCase<Cell>>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Cell* cell = test.template Make<Cell>();
    c.act(cell);
    // Some changes are fades and not instant, such as that of the box, so the pictures are read
    // half a second later.
    player.RunFor(0.5f);
    EXPECT_EQ(Shown(cell->ImageCros.get()), c.cross);
    EXPECT_EQ(Shown(cell->Hole.get()), c.hole);
    EXPECT_EQ(Shown(cell->HoleWithTreasure.get()), c.holeWithPiece);
    EXPECT_EQ(cell->Shiny->isPlaying(), c.shiny);
  }
}

TEST_F(CellRulesTest, PicturesFollowTheCellsState) {
  // These actions are generic so that the same steps run on both kinds of cell and only the
  // expected pictures differ.
  auto marked = [](auto* c) { c->PiratMark(); };
  auto dug = [](auto* c) {
    c->PiratMark();
    c->Dig(true);
  };
  auto dugWithPiece = [](auto* c) {
    BuryTwoCellPiece(c);
    c->PiratMark();
    c->Dig(true);
  };
  // The piece still has an undug cell, so it stays buried after the dig, and ExtractTreasure alone
  // accounts for the change of picture.
  auto extracted = [](auto* c) {
    BuryTwoCellPiece(c);
    c->PiratMark();
    c->Dig(true);
    c->ExtractTreasure();
  };
  // On the beach a shovel stands for the mark, so the cross stays hidden. A dug cell shows one of
  // two holes, and taking the piece out swaps the one with treasure for the plain one and stops
  // the sparkle.
  ExpectPictures<HoleController2>(
      *this, player(),
      {
          {"sand", [](HoleController2*) {}, false, false, false, false},
          {"marked: the shovel, not the cross", marked, false, false, false, false},
          {"dug", dug, false, true, false, false},
          {"dug with piece", dugWithPiece, false, false, true, true},
          {"extracted", extracted, false, true, false, false},
      });
  // At sea the cross is the mark, and a dug box shows the plain hole whether or not a piece lies
  // there.
  ExpectPictures<HoleController3>(
      *this, player(),
      {
          {"sand", [](HoleController3*) {}, false, false, false, false},
          {"marked", marked, true, false, false, false},
          {"dug", dug, false, true, false, false},
          {"dug with piece: no sparkle at sea", dugWithPiece, false, true, false, false},
          {"extracted: the pictures stay", extracted, false, true, false, false},
      });
}

TEST_F(CellRulesTest, ShovelMarkFliesFromTheBarAndIsParkedWhenDug) {
  // Puts the shovel bar at x = -6, well to the left of the cell at x = 2, so that the flight
  // between them can be seen.
  turn_->barPosition = [](bool) { return engine::Vector3{-6, 0, 0}; };
  turn_->shovelCount = [] { return 1; };
  auto* cell = Make<HoleController2>();
  cell->transform()->localPosition = {2, 0, 0};
  engine::Transform* mark = cell->ShovelMark->transform();
  EXPECT_EQ(mark->position().y, 1000) << "off the screen while unmarked";
  // Mark is the player's own mark and not PiratMark, so the shovel sets out from the bar's
  // position.
  cell->Mark();
  EXPECT_EQ(mark->position().x, -6);
  // After 0.15 seconds the shovel is still between bar and cell, and after 0.35 in all it has
  // arrived.
  player().RunFor(0.15f);
  EXPECT_GT(mark->position().x, -6);
  EXPECT_LT(mark->position().x, 2);
  player().RunFor(0.2f);
  EXPECT_NEAR(mark->position().x, 2, 1e-4);
  EXPECT_EQ(cell->ShovelMark->state().GetCurrent(0)->animationName(), "Mark");
  cell->Dig(true);
  // Digging sends the mark back to its parking place, and x is 0 again and not the cell's 2.
  EXPECT_EQ(mark->position().x, 0);
  EXPECT_EQ(mark->position().y, 1000);
  EXPECT_EQ(cell->ShovelMark->state().GetCurrent(0)->animationName(), "Idle");
}

TEST_F(CellRulesTest, FadesEndHiddenAtFullAlpha) {
  const struct {
    const char* label;
    float before, after;
  } cases[] = {
      {"the box fades at once", 0, 0.25f},
      {"the cross fades after a pause", 1.4f, 2.6f},
  };
  auto* covered = Make<HoleController3>();
  covered->PiratMark();
  covered->CoverHole();
  auto* dug = Make<HoleController3>();
  dug->PiratMark();
  dug->Dig(true);
  // The order matches the rows of cases: the dug box first, then the covered cross.
  const engine::Component* pictures[] = {dug->Box.get(), covered->ImageCros.get()};
  // The two pictures are different components, a sprite and an image, and each keeps its colour in
  // a field of its own.
  const auto alpha = [](const engine::Component* p) {
    if (auto* s = dynamic_cast<const engine::SpriteRenderer*>(p)) return s->color.a;
    return static_cast<const engine::Image*>(p)->color.a;
  };
  // The times in the table count from here. Each wait subtracts what has already passed, so the
  // second row waits about 1.4 - 0.25 = 1.15 seconds; this needs the rows in rising order of time.
  const double start = engine::Time::timeAsDouble();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].label);
    player().RunFor(static_cast<float>(start + cases[i].before - engine::Time::timeAsDouble()));
    EXPECT_TRUE(Shown(pictures[i]));
    EXPECT_FLOAT_EQ(alpha(pictures[i]), 1);
    player().RunFor(static_cast<float>(start + cases[i].after - engine::Time::timeAsDouble()));
    EXPECT_FALSE(Shown(pictures[i]));
    // Alpha is back at 1 once the picture is hidden, or it would be invisible when switched on
    // again.
    EXPECT_FLOAT_EQ(alpha(pictures[i]), 1);
  }
}

TEST_F(CellRulesTest, AWashHidesTheHolesOfDugCellsButNotOfExtractedOnes) {
  auto* beach = Make<HoleController2>();
  beach->PiratMark();
  beach->Dig(true);
  auto* sea = Make<HoleController3>();
  sea->PiratMark();
  sea->Dig(true);
  auto* extracted = Make<HoleController2>();
  extracted->PiratMark();
  extracted->Dig(true);
  extracted->ExtractTreasure();
  // On the beach Swamp returns how long the sand takes: the time it is blown out plus the life of
  // its last grains.
  EXPECT_FLOAT_EQ(beach->Swamp(0.5f), beach->SandWind->duration + beach->SandWind->startLifetime);
  sea->Swamp(0.5f);
  extracted->Swamp(0.5f);
  // At 0.8 seconds the box's hole is gone while sand still blows over the beach hole; 2.5 seconds
  // later that hole is hidden too. The extracted cell went through the same wash and keeps its
  // hole.
  player().RunFor(0.8f);
  EXPECT_TRUE(beach->SandWind->isPlaying());
  EXPECT_FALSE(Shown(sea->Hole.get())) << "the quick fade at sea";
  EXPECT_TRUE(Shown(beach->Hole.get()));
  player().RunFor(2.5f);
  EXPECT_FALSE(Shown(beach->Hole.get()));
  EXPECT_TRUE(Shown(extracted->Hole.get()));
}

TEST_F(CellRulesTest, TheHintFlashesTheCrossOfUnmarkedCellsOnly) {
  auto* free = Make<HoleController2>();
  auto* marked = Make<HoleController2>();
  marked->PiratMark();
  // Both cells get the hint, so the one that stays dark does so because of its mark.
  free->ShowHintsDig();
  marked->ShowHintsDig();
  player().RunFor(1.1f);
  EXPECT_TRUE(Shown(free->ImageCros.get()));
  EXPECT_FALSE(Shown(marked->ImageCros.get()));
  player().RunFor(2);
  EXPECT_FALSE(Shown(free->ImageCros.get()));

  // A box marked while its cross flashes keeps the cross of its mark.
  auto* box = Make<HoleController3>();
  box->ShowHintsDig();
  player().RunFor(1.1f);
  // The mark comes in the middle of the flash. When the hint ends it must not hide the cross,
  // which now stands for the mark.
  box->PiratMark();
  player().RunFor(2);
  EXPECT_TRUE(Shown(box->ImageCros.get()));
}

TEST_F(CellRulesTest, BoxesBobOutOfPhaseByTheirX) {
  // The expected phase is |x - 4| / 7 of a cycle: 0 for x = 4, 0.5 for 7.5 and 0.4 for 1.2.
  for (float x : {4.f, 7.5f, 1.2f}) {
    SCOPED_TRACE(x);
    auto* box = Make<HoleController3>();
    // The place is set before the first frame runs, so the phase can be taken from it. The
    // tolerance below covers the 0.05 seconds the animation has already played.
    box->transform()->localPosition = {x, 0, 0};
    auto* animator = box->GetComponent<engine::Animator>();
    player().RunFor(0.05f);
    EXPECT_EQ(animator->CurrentState(), "Waving");
    EXPECT_NEAR(animator->NormalizedTime(), std::abs(x - 4) / 7, 0.03);
  }
}

}  // namespace
