// The duel heroes: a run over marked cells at large frame deltas, its duration, its report,
// the cells it digs, facing, standing up, and the worn costume; one row per duel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/hero/RuvoController2.h"
#include "game/hero/RuvoController3.h"
#include "tests/game/HeroOnBoard.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// What differs between the duels' heroes.
struct BeachHero {
  using Hero = RuvoController2;
  using Board = LevelBuilder2;
  // A cell of the other duel, lying on the way out.
  using OtherCell = HoleController3;
  static constexpr bool kDigsOtherCell = false;
  static constexpr bool kFacesLeft = true;
  // Track 0 just after standing up from the seat.
  static constexpr const char* kStandingUp = "StandUp";
};
// The same constants with the other board. Here the stray cell of the other duel is expected to be
// dug, and the hero is expected not to flip at any frame of the run.
struct SeaHero {
  using Hero = RuvoController3;
  using Board = LevelBuilder3;
  using OtherCell = HoleController2;
  static constexpr bool kDigsOtherCell = true;
  static constexpr bool kFacesLeft = false;
  static constexpr const char* kStandingUp = "SitDown";
};

// The tests are written once and run for both variants. Because the base class depends on Variant,
// test bodies have to reach its members through `this->`.
template <typename Variant>
class HeroDiggerTest : public testing_support::PlayerTest {
 protected:
  HeroDiggerTest() {
    // An ofstream does not create missing folders, so the path has to exist before the skeleton
    // file is written.
    std::filesystem::create_directories(assets_.path() / "Resources/Skeletons");
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before Make starts the player on this folder.
    std::ofstream(assets_.path() / "Resources/Skeletons/ruvo.json") << R"({
      "animations": {"RunDig": {"duration": 0.5}, "SitDown": {"duration": 0.5},
        "SitDownCycle": {"duration": 1}, "StandUp": {"duration": 0.5}, "Idle1": {"duration": 1},
        "Idle2": {"duration": 1}, "Idle3": {"duration": 1}, "Idle4": {"duration": 1},
        "Idle5": {"duration": 1}},
      "skins": ["default", "Costume4"]})";
    config_.assetsDir = assets_.path().string();
  }
  using Hero = typename Variant::Hero;

  // A row of six cells from x = 3 to 8, a marked cell of the other duel at x = 1.5 and the
  // hero at the origin.
  Hero* Make(const std::string& worn = "") {
    StartPlayer(config_);
    // The costume is stored before PlaceHero creates the hero and steps a frame, so it is already
    // there when the hero wakes. An empty string stands for no costume.
    PlayerPrefs::SetString("clothes:wear:Ruvo", worn);
    board_ = GameObject::Create("Board")->AddComponent<typename Variant::Board>();
    // One row of six cells, one unit apart from x = 3, so column c lies at x = 3 + c and column 4
    // at x = 7. Size, spacing and start are set before Generate, which lays the cells out.
    board_->SizeField = {1, 6};
    board_->Offset = 1;
    board_->StartGeneratePos = {3, 0};
    board_->Generate();
    GameObject* other = GameObject::Create("Other");
    other->transform()->set_position({1.5f, 0});
    auto* otherCollider = other->AddComponent<BoxCollider2D>();
    otherCollider->isTrigger = true;
    otherCollider->size = {1, 1};
    otherCell_ = other->AddComponent<typename Variant::OtherCell>();
    otherCell_->Assemble();
    otherCell_->PiratMark();
    return PlaceHero<Hero>(player(), board_);
  }
  auto* Cell(int column) { return board_->board[column].get(); }

  testing_support::TempFolder assets_;
  PlayerConfig config_;
  typename Variant::Board* board_ = nullptr;
  typename Variant::OtherCell* otherCell_ = nullptr;
};

using Variants = ::testing::Types<BeachHero, SeaHero>;
TYPED_TEST_SUITE(HeroDiggerTest, Variants);

// At 7 units per second a 0.25 s frame covers about 1.75 units, more than the spacing of the
// cells. A check of the hero's position at frame ends alone could therefore pass over a marked
// cell.
TYPED_TEST(HeroDiggerTest, RunDigsEveryMarkedCellAtLargeFrameDeltasAndComesBack) {
  auto* hero = this->Make();
  auto Cell = [this](int column) { return this->Cell(column); };
  auto& player = this->player();
  Cell(0)->PiratMark();
  Cell(1)->PiratMark();
  Cell(4)->PiratMark();
  // The counter, unlike a flag, would also show a report made twice.
  int reports = 0;
  hero->Dig([&] { ++reports; });
  // Out to x = 7 past the cells and back: 7 + 7 units.
  EXPECT_FLOAT_EQ(hero->runDuration(), 14.0f / 7);
  bool facedLeft = false;
  // The run takes 2 s, about 8 steps of 0.25 s. The frame limit ends the loop if the report does
  // not come, so the test fails instead of hanging.
  while (reports == 0 && player.time().frameCount < 100) {
    player.Step(0.25f);
    // The flip is gathered over the whole run, since a look at the end alone would miss a turn
    // made on the way.
    facedLeft |= hero->Animator->skeleton().flipX();
  }
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(facedLeft, TypeParam::kFacesLeft);
  EXPECT_EQ(this->otherCell_->isDiged, TypeParam::kDigsOtherCell);
  EXPECT_TRUE(Cell(0)->isDiged && Cell(1)->isDiged && Cell(4)->isDiged);
  // Column 2 lies at x = 5, inside the stretch the hero crosses twice, but was not marked.
  EXPECT_FALSE(Cell(2)->isDiged);
  // The trigger is off again, as PlaceHero left it before the run.
  EXPECT_FALSE(hero->Col->enabled());
  EXPECT_NEAR(hero->transform()->position().x, 0, 1e-4);
  EXPECT_EQ(hero->Animator->state().GetCurrent(0)->animationName(), "SitDown");

  // The animation is checked with no step in between, so StandUp has to change track 0 within the
  // call itself.
  hero->StandUp();
  EXPECT_EQ(hero->Animator->state().GetCurrent(0)->animationName(), TypeParam::kStandingUp);
  ASSERT_TRUE(player.RunUntil(
      [&] { return hero->Animator->state().GetCurrent(0)->animationName() == "Idle1"; }, 2));
}

// With no cell to reach, the duration is exactly zero, yet the report still comes, within one
// short frame. A caller waiting for it is not left hanging.
TYPED_TEST(HeroDiggerTest, RunWithNoMarkedCellEndsAtOnce) {
  auto* hero = this->Make();
  int reports = 0;
  hero->Dig([&] { ++reports; });
  EXPECT_EQ(hero->runDuration(), 0);
  this->player().Step(0.02f);
  EXPECT_EQ(reports, 1);
}

// The stored name starts with a small letter and the skin in the skeleton file with a capital, so
// the two names must be matched across that difference.
TYPED_TEST(HeroDiggerTest, WornCostumeGivesItsSkin) {
  auto* hero = this->Make("costume4");
  EXPECT_EQ(hero->Animator->skeleton().skinName(), "Costume4");
}

TYPED_TEST(HeroDiggerTest, NoWornCostumeKeepsTheDefaultSkin) {
  auto* hero = this->Make();
  EXPECT_EQ(hero->Animator->skeleton().skinName(), "default");
  EXPECT_FALSE(hero->Animator->skeleton().flipX());
}

}  // namespace
