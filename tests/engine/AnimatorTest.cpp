// The animator stand-in: states played on layers from a normalized time on game time or real
// time, triggers that move a layer to another state, and clips that switch on one child.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

class AnimatorTest : public testing_support::PlayerTest {
 protected:
  // Still is added first, so layer 0 begins there. The lengths are in seconds and set the pace of
  // normalized time: one second moves Waving on by 0.5 and Fly by 2.
  AnimatorTest() {
    StartPlayer();
    animator_ = GameObject::Create("Box")->AddComponent<Animator>();
    animator_->AddState("Still", {});
    animator_->AddState("Waving", {.length = 2, .loop = true});
    animator_->AddState("Fly", {.length = 0.5f});
  }
  Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, PlaysFromANormalizedTimeOnGameTime) {
  EXPECT_EQ(animator_->CurrentState(), "Still") << "layer 0 starts in the first state";
  // The expected value is the start plus seconds over length: 0.25 + 0.5 / 2 = 0.5, then 0.75 + 1
  // / 2 = 1.25, which wraps to 0.25, and 0.5 + 0.5 / 0.5 = 1.5. Each case replays layer 1, so the
  // one before leaves nothing behind.
  const struct {
    const char* state;
    float from, after, expected;
  } cases[] = {
      {"Waving", 0.25f, 0.5f, 0.5f},
      {"Waving", 0.75f, 1, 0.25f},  // a loop wraps round
      {"Fly", 0.5f, 0.5f, 1.5f},    // a clip that does not loop runs past its end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    animator_->Play(c.state, 1, c.from);
    player().RunFor(c.after);
    EXPECT_EQ(animator_->CurrentState(1), c.state);
    EXPECT_NEAR(animator_->NormalizedTime(1), c.expected, 0.02);
  }
  EXPECT_EQ(animator_->CurrentState(), "Still") << "layers play apart";
}

TEST_F(AnimatorTest, OnUnscaledTimeEveryLayerGoesOnFromWhereItWasWhileTheGameIsPaused) {
  animator_->Play("Waving", 0, 0.25f);
  animator_->Play("Fly", 1);
  player().RunFor(0.25f);  // Waving at 0.375, Fly at 0.5
  Time::set_timeScale(0);
  player().RunFor(0.5f);
  EXPECT_NEAR(animator_->NormalizedTime(0), 0.375f, 0.01) << "game time stands still";
  // The switch comes after half a second of pause, so a layer that measured from its old start on
  // the new clock would jump here.
  animator_->set_updateMode(AnimatorUpdateMode::UnscaledTime);
  EXPECT_NEAR(animator_->NormalizedTime(0), 0.375f, 0.01) << "no jump at the switch";
  player().RunFor(0.5f);
  // Half a real second adds 0.5 / 2 to Waving's 0.375 and 0.5 / 0.5 to Fly's 0.5.
  EXPECT_NEAR(animator_->NormalizedTime(0), 0.625f, 0.02);
  EXPECT_NEAR(animator_->NormalizedTime(1), 1.5f, 0.02);
  animator_->Play("Waving", 2);
  player().RunFor(1);
  EXPECT_NEAR(animator_->NormalizedTime(2), 0.5f, 0.02) << "a state played later too";
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransition) {
  // No transition uses this trigger yet, so it stays pending until AddTransition supplies one,
  // which then moves the layer at once.
  animator_->SetTrigger("Fly");
  EXPECT_EQ(animator_->CurrentState(), "Still");
  animator_->AddTransition("Fly", "Fly");
  EXPECT_EQ(animator_->CurrentState(), "Fly");
  animator_->Play("Still");
  // Adding the same transition again would move the layer if the trigger were still pending.
  animator_->AddTransition("Fly", "Fly");
  EXPECT_EQ(animator_->CurrentState(), "Still") << "the trigger was used up";
}

TEST_F(AnimatorTest, AClipSwitchesOnItsChildAlone) {
  auto* die = GameObject::Create("Die")->AddComponent<Animator>();
  for (int face = 0; face < 3; ++face) {
    GameObject::Create("Face", die->transform());
    // State names count from 1 and child indexes from 0, so state "3" shows child 2.
    die->AddState(std::to_string(face + 1), {.activeChild = face});
  }
  die->AddState("Roll", {});
  // This order moves both back and forward among the children and ends on child 1, which the check
  // after Roll relies on.
  for (int face : {2, 0, 1}) {
    SCOPED_TRACE(face);
    die->Play(std::to_string(face + 1));
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(die->transform()->GetChild(i)->gameObject()->activeSelf(), i == face);
  }
  die->Play("Roll");
  EXPECT_TRUE(die->transform()->GetChild(1)->gameObject()->activeSelf())
      << "a clip without a child leaves them alone";
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndChangesNothing) {
  animator_->Play("Waving");
  // Waving is playing rather than the first state, so a fall back to Still would show as well.
  animator_->Play("Sink");
  EXPECT_EQ(animator_->CurrentState(), "Waving");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Animator: Box has no state \"Sink\""));
}

}  // namespace
