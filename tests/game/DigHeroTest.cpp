// The dig-mode hero on a board from the dig-mode builder: its 10 s run over the whole board and
// back, the cells it digs, its report, facing and pace, sitting and standing, and its costume.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/hero/RuvoController.h"
#include "tests/game/FakeTurns.h"
#include "tests/game/HeroOnBoard.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Builds a small world per case through Make, then drives the hero with Dig, StandUp or plain
// position changes while stepping frames. Results are read back from the cells of board_ and from
// the animator's track, facing and time scale.
class DigHeroTest : public testing_support::PlayerTest {
 protected:
  // Make passes this folder to StartPlayer, so the skeleton has to be on disk before a player
  // starts. The durations set how long the tests wait for one animation to give way to the next.
  DigHeroTest() {
    std::filesystem::create_directories(assets_.path() / "Resources/Skeletons");
    std::ofstream(assets_.path() / "Resources/Skeletons/ruvo.json") << R"({
      "animations": {"RunDig": {"duration": 0.5}, "SitDown": {"duration": 0.5},
        "SitDownCycle": {"duration": 1}, "StandUp": {"duration": 0.5}, "Idle1": {"duration": 1},
        "Idle2": {"duration": 1}, "Idle3": {"duration": 1}, "Idle4": {"duration": 1},
        "Idle5": {"duration": 1}},
      "skins": ["default", "Costume2"]})";
  }

  // A board of `size` one unit a cell from (3, 0), every cell marked when asked, and the hero
  // at the origin.
  RuvoController* Make(Index size, bool marked, const std::string& worn = "") {
    StartPlayer({.assetsDir = assets_.path().string()});
    // Set before the hero is placed and on each call, empty string included, so no case depends on
    // a costume left by another.
    PlayerPrefs::SetString("clothes:wear:Ruvo", worn);
    FakeDigTurn* turn = FakeDigTurn::Running();
    // A constant far above the 72 cells of the largest board here, so the shovel budget is not
    // what limits marking.
    turn->shovelCount = [] { return 999; };
    board_ = GameObject::Create("Board")->AddComponent<LevelBuilder>();
    board_->Context = turn->context;
    board_->SizeField = size;
    board_->Offset = 1;
    board_->StartGeneratePos = {3, 0};
    // The context, size, spacing and start point are set first because the cells are laid out from
    // them. Marking comes after, as it walks the generated cells.
    board_->Generate();
    if (marked)
      for (const auto& cell : board_->board) cell->Mark();
    return PlaceHero<RuvoController>(player(), board_);
  }
  std::string Track0(RuvoController* hero) {
    return hero->Animator->state().GetCurrent(0)->animationName();
  }

  testing_support::TempFolder assets_;
  // Replaced by each Make, so it refers to the board of the latest call.
  LevelBuilder* board_ = nullptr;
};

TEST_F(DigHeroTest, ARunLastsTenSecondsHoweverLongItsPathDigsEveryMarkedCellAndComesBack) {
  const struct {
    const char* name;
    Index size;
    float frame;
  } cases[] = {{"one cell", {1, 1}, 0.02f},
               {"6 x 12", {6, 12}, 0.02f},
               {"6 x 12 at large frame deltas", {6, 12}, 0.25f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RuvoController* hero = Make(c.size, true);
    int reports = 0;
    hero->Dig([&] { ++reports; });
    EXPECT_EQ(Track0(hero), "RunDig");
    EXPECT_TRUE(hero->Col->enabled());
    const double start = player().time().time;
    // Gathered over all frames of the run, since the hero faces one way at a time; one frame alone
    // could not show both directions.
    bool facedLeft = false, facedRight = false;
    // The 11 s limit ends the loop when no report comes, so a hero that never finishes fails the
    // checks below instead of hanging the test.
    while (reports == 0 && player().time().time - start < 11) {
      player().Step(c.frame);
      (hero->Animator->skeleton().flipX() ? facedLeft : facedRight) = true;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_GE(player().time().time - start, RuvoController::kRunSeconds - 1e-3);
    // At 0.25 s a frame, 40 frames make 10 s and the bound is 10.249 s, so a 41st frame would
    // fail. At 0.02 s the bound is 10.019 s and 500 frames fit.
    EXPECT_LT(player().time().time - start, RuvoController::kRunSeconds + c.frame - 1e-3)
        << "ends in the frame that reaches 10 s";
    EXPECT_TRUE(facedLeft && facedRight) << "out rightwards, back leftwards";
    for (const auto& cell : board_->board)
      EXPECT_TRUE(cell->IsDug()) << cell->Index.x << "," << cell->Index.y;
    EXPECT_FALSE(hero->Col->enabled());
    EXPECT_NEAR(hero->transform()->position().magnitude(), 0, 1e-3);
    EXPECT_EQ(Track0(hero), "SitDown");
    // Longer than the 0.5 s of SitDown, so the looping pose has taken over; it also gives a second
    // report time to show up.
    player().RunFor(0.6f);
    EXPECT_EQ(Track0(hero), "SitDownCycle");
    EXPECT_EQ(reports, 1);
  }
}

TEST_F(DigHeroTest, ARunOverNoMarkedCellDigsNothingAndStillTakesTenSeconds) {
  RuvoController* hero = Make({2, 3}, false);
  int reports = 0;
  hero->Dig([&] { ++reports; });
  player().RunFor(RuvoController::kRunSeconds - 0.1f);
  EXPECT_EQ(reports, 0);
  // Brings the total to 10.1 s, so the report falls between 9.9 s and 10.1 s.
  player().RunFor(0.2f);
  EXPECT_EQ(reports, 1);
  for (const auto& cell : board_->board) EXPECT_FALSE(cell->IsDug());
}

TEST_F(DigHeroTest, ACellEnteredOutsideARunIsNotDug) {
  RuvoController* hero = Make({1, 2}, true);
  // This is the place of cell (0, 0). The cell is marked and the body really moves there, but Dig
  // was never called.
  hero->GetComponent<Rigidbody2D>()->MovePosition({3, 0});
  player().RunFor(0.1f);
  EXPECT_FALSE(board_->Find({0, 0})->IsDug());
  EXPECT_TRUE(board_->Find({0, 0})->isMarked);
}

// Facing left only while moving left; the pace follows the sideways move alone.
TEST_F(DigHeroTest, FacesWhereItMovesSidewaysAtAPaceSetBySidewaysMotion) {
  RuvoController* hero = Make({1, 1}, false);
  // With frames of 0.02 s, 0.09 units sideways gives pace 1, so 0.18 gives 2 and 0.045 gives 0.5.
  // Without sideways motion the pace is 1, however long the vertical move.
  const struct {
    const char* name;
    Vector2 move;
    bool flipped;
    float pace;
  } moves[] = {{"up", {0, 0.3f}, false, 1},
               {"down", {0, -0.6f}, false, 1},
               {"left", {-0.18f, 0}, true, 2},
               {"left and up", {-0.09f, 0.5f}, true, 1},
               {"up after left", {0, 0.3f}, false, 1},
               {"right", {0.045f, 0}, false, 0.5f}};
  for (const auto& m : moves) {
    SCOPED_TRACE(m.name);
    // Moves add up from the last position, so the order of the rows matters: "up after left"
    // checks that the flip is dropped once the sideways motion stops.
    hero->transform()->set_position(hero->transform()->position() + Vector3(m.move.x, m.move.y, 0));
    player().Step(0.02f);
    EXPECT_EQ(hero->Animator->skeleton().flipX(), m.flipped);
    EXPECT_NEAR(hero->Animator->timeScale, m.pace, 1e-4);
  }
}

TEST_F(DigHeroTest, StandsUpThenIdles) {
  RuvoController* hero = Make({1, 1}, false);
  hero->StandUp();
  EXPECT_EQ(Track0(hero), "StandUp");
  // StandUp lasts 0.5 s, so 2 s leaves ample room for the change to Idle1.
  ASSERT_TRUE(player().RunUntil([&] { return Track0(hero) == "Idle1"; }, 2));
}

TEST_F(DigHeroTest, WearsTheCostumeChosenInTheShop) {
  const struct {
    const char* worn;
    const char* skin;
  } cases[] = {{"", "default"}, {"costume2", "Costume2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.worn);
    // The stored value is lower case while the skin is capitalised, so the stored text cannot be
    // compared with the skin name as it stands.
    EXPECT_EQ(Make({1, 1}, false, c.worn)->Animator->skeleton().skinName(), c.skin);
  }
}

}  // namespace
