// Sea-duel cannons and their balls: launch speed and flight time at 45 degrees, arcs landing on
// their targets, a turn's shot timing, and turns with nothing to fire at or out of reach.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Resources.h"
#include "game/board/LevelBuilder3.h"
#include "game/cannon/Cannon.h"
#include "game/cannon/Cannonball.h"
#include "tests/game/FakeTurns.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

class CannonTest : public testing_support::PlayerTest {
 protected:
  // The assets folder must hold the skeleton file before the player starts from it, so the file is
  // written first.
  CannonTest() {
    std::filesystem::create_directories(assets_.path() / "Resources/Skeletons");
    // Only the animations that the cannons of the two sides play are listed, each one second long.
    std::ofstream(assets_.path() / "Resources/Skeletons/ship.json") << R"({"animations": {
      "ShotShip1": {"duration": 1}, "ShotShip2": {"duration": 1},
      "IdleShip1": {"duration": 1}, "IdleShip2": {"duration": 1}}})";
    PlayerConfig config;
    config.assetsDir = assets_.path().string();
    StartPlayer(config);
    // A shot can create its ball from this template, which has nothing but the Cannonball
    // component, so no picture is needed.
    Resources::RegisterTemplate("Cannonball",
                                [](GameObject& root) { root.AddComponent<Cannonball>(); });
    turn_ = FakeDuelTurn::Running();
    // Each side ends its turn through its own callback, and separate counters show which one was
    // called and how often.
    turn_->ruvoFinishDig = [this] { ++ruvoEnds_; };
    turn_->pirateFinishDig = [this] { ++pirateEnds_; };
  }
  // A row of boxes from x = 3 at height y, one unit apart; the muzzle is at the origin.
  void Board(int boxes, float y) {
    board_ = GameObject::Create("Board")->AddComponent<LevelBuilder3>();
    board_->SizeField = {1, boxes};
    board_->Offset = 1;
    board_->StartGeneratePos = {3, y};
    board_->Generate();
  }
  // Takes over the current board_, so Board has to be called before it.
  Cannon* MakeCannon(bool isRuvo) {
    GameObject* go = GameObject::Create("Cannon");
    auto* cannon = go->AddComponent<Cannon>();
    cannon->CannonAnimator = go->AddComponent<SkeletonAnimation>();
    cannon->CannonAnimator->skeletonDataName = "ship";
    cannon->CannonEnd = GameObject::Create("CannonEnd", go->transform())->transform();
    cannon->BoomParticle =
        GameObject::Create("Boom", go->transform())->AddComponent<engine::ParticleSystem>();
    // The flash is shorter than the two seconds between shots, so one seen at a shot was started
    // by that shot and is not left over from the one before.
    cannon->BoomParticle->duration = 0.5f;
    cannon->IsRuvoCannon = isRuvo;
    cannon->Board = board_;
    cannon->Context = turn_->context;
    return cannon;
  }
  std::string Ship(Cannon* cannon) {
    return cannon->CannonAnimator->state().GetCurrent(0)->animationName();
  }
  float Now() { return static_cast<float>(player().time().time); }

  testing_support::TempFolder assets_;
  FakeDuelTurn* turn_ = nullptr;
  LevelBuilder3* board_ = nullptr;
  int ruvoEnds_ = 0;
  int pirateEnds_ = 0;
};

TEST_F(CannonTest, LaunchSpeedAndFlightTimeAt45Degrees) {
  struct Case {
    float dx, dy;
    float angle, speed0, mtime;
  };
  // The times fit sqrt(2 * (|dx| - dy) / 9.81): for (5, 2) that is sqrt(6 / 9.81) = 0.7821, and
  // (-2, -1) gives the same. The speed follows from the distance across: 5 / 1.0096 / cos 45 is
  // about 7.0036. A target to the left turns the angle to 135.
  const Case cases[] = {
      {5, 0, 45, 7.0036f, 1.0096f},    {5, 2, 45, 9.0416f, 0.7821f},
      {4, -3, 45, 4.7353f, 1.1946f},   {-5, 0, 135, 7.0036f, 1.0096f},
      {-2, -1, 135, 3.6166f, 0.7821f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.dx << ", " << c.dy);
    Transform* target = GameObject::Create("Target")->transform();
    // The muzzle is at (1, 2) and not at the origin, so a shot that mistook the target's position
    // for its distance would fail.
    target->set_position({1 + c.dx, 2 + c.dy, 0});
    // The ball removes itself when it lands. The Ref then tests as false, where a plain pointer
    // would dangle.
    Ref<Cannonball> ball = GameObject::Create("Ball")->AddComponent<Cannonball>();
    const float t = ball->Shot(target, {1, 2, 0});
    EXPECT_NEAR(t, c.mtime, 1e-3);
    EXPECT_FLOAT_EQ(ball->mtime, t);
    EXPECT_FLOAT_EQ(ball->Angle, c.angle);
    EXPECT_NEAR(ball->speed0, c.speed0, 1e-3);
    // Half way it is half way across, above the straight line to the target.
    player().RunFor(t / 2);
    ASSERT_TRUE(ball);
    EXPECT_NEAR(ball->transform()->position().x, 1 + c.dx / 2, 0.25);
    EXPECT_GT(ball->transform()->position().y, 2 + c.dy / 2);
    // A landed ball can no longer be asked where it is, so its place is noted on each frame while
    // it lives. The last note can be a frame short of the target, which the tolerance below allows
    // for.
    Vector3 landed;
    player().RunUntil(
        [&] {
          if (ball) landed = ball->transform()->position();
          return !ball;
        },
        t);
    EXPECT_FALSE(ball);
    EXPECT_LT((landed - target->position()).magnitude(), 0.35f);
  }
}

// Watches a whole turn frame by frame for either side, noting when shots leave, when the ship goes
// idle and when the turn ends.
TEST_F(CannonTest, TurnFiresEveryTwoSecondsAndEndsAfterTheLastBallLanded) {
  struct Case {
    bool isRuvo;
    const char* shooting;
    const char* idle;
  };
  for (const Case c :
       {Case{true, "ShotShip1", "IdleShip1"}, Case{false, "ShotShip2", "IdleShip2"}}) {
    SCOPED_TRACE(c.isRuvo ? "hero" : "pirate");
    Board(3, 0);
    for (const auto& cell : board_->board) cell->PiratMark();
    Cannon* cannon = MakeCannon(c.isRuvo);
    // The fixture serves both passes, so the counts of the first must not carry over.
    ruvoEnds_ = pirateEnds_ = 0;
    const float start = Now();
    cannon->Shot();
    EXPECT_EQ(Ship(cannon), c.shooting);
    std::vector<float> shots;
    int flashes = 0;
    float idleAt = -1, endAt = -1;
    // needBreak loses an entry with each shot, so a change of its size marks the frame of a shot.
    // It is read before any frame runs, or the first shot would be missed.
    size_t left = cannon->needBreak.size();
    player().RunUntil(
        [&] {
          if (cannon->needBreak.size() != left) {
            shots.push_back(Now() - start);
            flashes += cannon->BoomParticle->isPlaying();
          }
          left = cannon->needBreak.size();
          // The check for a negative value keeps the first moment only; later frames would
          // overwrite it.
          if (idleAt < 0 && Ship(cannon) == c.idle) idleAt = Now() - start;
          if (endAt < 0 && ruvoEnds_ + pirateEnds_ > 0) endAt = Now() - start;
          return endAt >= 0;
        },
        12);
    // A shot leaves on the frame after its reload ends, so each can be a frame late.
    const float frame = 1.0f / 60;
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_NEAR(shots[0], frame, frame);
    EXPECT_NEAR(shots[1] - shots[0], 2, 2 * frame);
    EXPECT_NEAR(shots[2] - shots[1], 2, 2 * frame);
    // The ship goes idle one reload after the last shot, while the turn itself still waits for the
    // ball.
    EXPECT_NEAR(idleAt - shots[2], 2, frame);
    // The last box is 5 units away, level with the muzzle.
    EXPECT_NEAR(endAt - shots[2], 1.0096f + 2, frame);
    // The side that did not fire must not have its turn ended.
    EXPECT_EQ(ruvoEnds_, c.isRuvo ? 1 : 0);
    EXPECT_EQ(pirateEnds_, c.isRuvo ? 0 : 1);
    for (const auto& cell : board_->board) EXPECT_TRUE(cell->isDiged);
    EXPECT_EQ(flashes, 3) << "the muzzle flashes at every shot";
    // Runs on well past the end, so that a second call of the callback would show up in the count.
    player().RunFor(4);
    EXPECT_EQ(ruvoEnds_ + pirateEnds_, 1);
    Object::Destroy(cannon->gameObject());
    Object::Destroy(board_->gameObject());
    player().Step();
  }
}

TEST_F(CannonTest, TurnWithNothingToHitOrOutOfReachStillEnds) {
  struct Case {
    const char* name;
    int boxes;
    float y;
  };
  // At 45 degrees an arc stays below the line that rises one unit for each unit across. The box at
  // (3, 5) lies above that line, so no launch speed can reach it.
  const Case cases[] = {
      {"no marked box", 0, 0},
      {"box above the reach", 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    Board(c.boxes, c.y);
    for (const auto& cell : board_->board) cell->PiratMark();
    Cannon* cannon = MakeCannon(true);
    ruvoEnds_ = 0;
    const float start = Now();
    cannon->Shot();
    ASSERT_TRUE(player().RunUntil([&] { return ruvoEnds_ > 0; }, 5));
    // With no ball in the air there is no flight to wait for, and the turn ends after 2 seconds.
    EXPECT_NEAR(Now() - start, 2, 2.0f / 60);
    EXPECT_EQ(Ship(cannon), "IdleShip1");
    // A box that could not be hit is dug all the same, so it does not stay marked after the turn.
    for (const auto& cell : board_->board) EXPECT_TRUE(cell->isDiged);
    // The error belongs to the unreachable box alone; a turn without any box is a normal one and
    // logs none.
    EXPECT_EQ(log_.Contains(LogLevel::Error, "out of reach"), c.boxes > 0);
    Object::Destroy(cannon->gameObject());
    Object::Destroy(board_->gameObject());
    player().Step();
  }
}

}  // namespace
