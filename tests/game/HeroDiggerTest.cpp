// The beach duel's hero: a run over marked cells at large frame deltas, its duration, its
// report, facing, and the worn costume.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/hero/RuvoController2.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

class HeroDiggerTest : public testing_support::PlayerTest {
 protected:
  HeroDiggerTest() {
    std::filesystem::create_directories(assets_.path() / "Resources/Skeletons");
    std::ofstream(assets_.path() / "Resources/Skeletons/ruvo.json") << R"({
      "animations": {"RunDig": {"duration": 0.5}, "SitDown": {"duration": 0.5},
        "SitDownCycle": {"duration": 1}, "StandUp": {"duration": 0.5}, "Idle1": {"duration": 1},
        "Idle2": {"duration": 1}, "Idle3": {"duration": 1}, "Idle4": {"duration": 1},
        "Idle5": {"duration": 1}},
      "skins": ["default", "Costume4"]})";
    config_.assetsDir = assets_.path().string();
  }
  // A row of six cells from x = 3 to 8 and the hero at the origin.
  RuvoController2* Make(const std::string& worn = "") {
    StartPlayer(config_);
    PlayerPrefs::SetString("clothes:wear:Ruvo", worn);
    board_ = GameObject::Create("Board")->AddComponent<LevelBuilder2>();
    board_->SizeField = {1, 6};
    board_->Offset = 1;
    board_->StartGeneratePos = {3, 0};
    board_->Generate();
    GameObject* go = GameObject::Create("Ruvo");
    go->AddComponent<Rigidbody2D>();
    auto* col = go->AddComponent<CircleCollider2D>();
    col->isTrigger = true;
    col->set_enabled(false);
    auto* hero = go->AddComponent<RuvoController2>();
    hero->Animator = go->AddComponent<SkeletonAnimation>();
    hero->Animator->skeletonDataName = "ruvo";
    hero->lvl = board_;
    hero->Col = col;
    player().Step(0.02f);
    return hero;
  }
  HoleController2* Cell(int column) { return board_->board[column].get(); }

  testing_support::TempFolder assets_;
  PlayerConfig config_;
  LevelBuilder2* board_ = nullptr;
};

TEST_F(HeroDiggerTest, RunDigsEveryMarkedCellAtLargeFrameDeltasAndComesBack) {
  RuvoController2* hero = Make();
  Cell(0)->PiratMark();
  Cell(1)->PiratMark();
  Cell(4)->PiratMark();
  int reports = 0;
  hero->Dig([&] { ++reports; });
  // Out to x = 7 past the cells and back: 7 + 7 units.
  EXPECT_FLOAT_EQ(hero->runDuration(), 14.0f / 7);
  bool facedLeft = false;
  while (reports == 0 && player().time().frameCount < 100) {
    player().Step(0.25f);
    facedLeft |= hero->Animator->skeleton().flipX();
  }
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(facedLeft);
  EXPECT_TRUE(Cell(0)->isDiged && Cell(1)->isDiged && Cell(4)->isDiged);
  EXPECT_FALSE(Cell(2)->isDiged);
  EXPECT_FALSE(hero->Col->enabled());
  EXPECT_NEAR(hero->transform()->position().x, 0, 1e-4);
  EXPECT_EQ(hero->Animator->state().GetCurrent(0)->animationName(), "SitDown");
}

TEST_F(HeroDiggerTest, RunWithNoMarkedCellEndsAtOnce) {
  RuvoController2* hero = Make();
  int reports = 0;
  hero->Dig([&] { ++reports; });
  EXPECT_EQ(hero->runDuration(), 0);
  player().Step(0.02f);
  EXPECT_EQ(reports, 1);
}

TEST_F(HeroDiggerTest, WornCostumeGivesItsSkin) {
  RuvoController2* hero = Make("costume4");
  EXPECT_EQ(hero->Animator->skeleton().skinName(), "Costume4");
}

TEST_F(HeroDiggerTest, NoWornCostumeKeepsTheDefaultSkin) {
  RuvoController2* hero = Make();
  EXPECT_EQ(hero->Animator->skeleton().skinName(), "default");
  EXPECT_FALSE(hero->Animator->skeleton().flipX());
}

}  // namespace
