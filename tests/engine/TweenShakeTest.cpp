// The position shake: bounded by its strength, back on its start at the end, reversing and
// fading leg by leg, whole offsets when snapping, and the same path for the same seed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Samples a position shake frame by frame and checks its offsets from a fixed start. NewBox puts a
// fresh object on that start, and Sample runs a one-second shake on it and returns the offsets
// before the end. The start is nonzero on each axis, so a shake that ended on the origin would
// fail, and whole, so subtracting it keeps snapped offsets whole.
constexpr Vector3 kStart{5, -3, 2};

class TweenShakeTest : public testing_support::PlayerTest {
 protected:
  Transform* NewBox() {
    Transform* box = GameObject::Create("box")->transform();
    box->localPosition = kStart;
    return box;
  }
  // The offsets from the start, every `step` seconds of a 1 s shake.
  std::vector<Vector3> Sample(float strength, float randomness, bool snapping, float step) {
    Transform* box = NewBox();
    Tweens::ShakePosition(box, 1, strength, 10, randomness, snapping);
    std::vector<Vector3> offsets;
    // The margin leaves out the sample at the end itself, whatever rounding t has gathered: a step
    // of 0.1 gives nine samples, 0.1 to 0.9.
    for (float t = step; t < 1 - 1e-4f; t += step) {
      player().Step(step);
      offsets.push_back(box->localPosition - kStart);
    }
    return offsets;
  }
};

TEST_F(TweenShakeTest, StaysWithinItsStrengthAndEndsOnTheStart) {
  Transform* box = NewBox();
  TweenHandle shake = Tweens::ShakePosition(box, 2, 10, 10, 90, false);
  float widest = 0;
  // Two seconds are 120 frames, so this stops one short, with the shake still playing.
  for (int frame = 0; frame < 119; ++frame) {
    player().Step();
    const Vector3 offset = box->localPosition - kStart;
    widest = std::max(widest, offset.magnitude());
    EXPECT_EQ(offset.z, 0);
  }
  // Rules out a shake that hardly moves, which would pass the upper bound.
  EXPECT_GT(widest, 5);
  EXPECT_LE(widest, 10 + 1e-4);
  EXPECT_TRUE(shake->IsPlaying());
  player().Step();
  EXPECT_TRUE(shake->IsComplete());
  EXPECT_EQ(box->localPosition, kStart);
}

TEST_F(TweenShakeTest, WithoutRandomnessEachLegReversesTheLastAndIsShorter) {
  const std::vector<Vector3> corners = Sample(4, 0, false, 0.1f);
  ASSERT_EQ(corners.size(), 9u);
  EXPECT_NEAR(corners[0].magnitude(), 4, 1e-3);
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vector3 a = corners[i - 1], b = corners[i];
    // A dot product equals minus the product of the lengths when the vectors point opposite ways:
    // (4, 0) and (-3, 0) give -12 both ways.
    EXPECT_NEAR(a.x * b.x + a.y * b.y, -a.magnitude() * b.magnitude(), 1e-3) << i;
    EXPECT_LT(b.magnitude(), a.magnitude()) << i;
  }
}

TEST_F(TweenShakeTest, SnappingKeepsEveryOffsetWhole) {
  for (const Vector3& offset : Sample(10, 90, true, 1.0f / 60)) {
    EXPECT_EQ(offset.x, std::round(offset.x));
    EXPECT_EQ(offset.y, std::round(offset.y));
  }
}

TEST_F(TweenShakeTest, TheSameSeedShakesTheSameWay) {
  Random::InitState(7);
  const std::vector<Vector3> first = Sample(10, 90, false, 0.05f);
  // Seeded again right before the shake, so both runs draw the same numbers.
  Random::InitState(7);
  const std::vector<Vector3> again = Sample(10, 90, false, 0.05f);
  Random::InitState(8);
  const std::vector<Vector3> other = Sample(10, 90, false, 0.05f);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

}  // namespace
