// Path tweens: an even pace along a linear path, and a Catmull-Rom curve through its points.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

class TweenPathTest : public testing_support::PlayerTest {
 protected:
  TweenPathTest() {
    StartPlayer();
    mover_ = GameObject::Create("mover")->transform();
  }
  Transform* mover_ = nullptr;
};

TEST_F(TweenPathTest, LinearPathKeepsAnEvenPaceOverUnevenSegments) {
  Tweens::Path(mover_, {{1, 0, 0}, {1, 3, 0}}, 1)->SetEase(Ease::Linear);
  player().Step(0.5f);
  EXPECT_NEAR(mover_->position().x, 1, 1e-4);
  EXPECT_NEAR(mover_->position().y, 1, 1e-4);
  player().Step(0.6f);
  EXPECT_EQ(mover_->position(), (Vector3{1, 3, 0}));
}

TEST_F(TweenPathTest, CatmullRomPassesThroughItsPointsAndEndsOnTheLast) {
  Tweens::Path(mover_, {{1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom, 10)
      ->SetEase(Ease::InOutSine);
  player().Step(0.5f);
  // Half way along a symmetric curve is its middle point.
  EXPECT_NEAR(mover_->position().x, 1, 1e-3);
  EXPECT_NEAR(mover_->position().y, 1, 1e-3);
  player().Step(0.6f);
  EXPECT_EQ(mover_->position(), (Vector3{2, 0, 0}));
}

TEST_F(TweenPathTest, RelativePointsAreOffsetsFromTheStart) {
  mover_->set_position({5, 5, 0});
  Tweens::Path(mover_, {{0, 2, 0}}, 0.2f)->SetRelative();
  player().Step(0.5f);
  EXPECT_EQ(mover_->position(), (Vector3{5, 7, 0}));
}

}  // namespace
