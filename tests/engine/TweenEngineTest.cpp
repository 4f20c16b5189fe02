// All tweens of a run: their point in the frame, kill by target, pause and play all, and
// callbacks that start, kill or throw.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Drives tweens through whole player frames and reads positions, handles and counters to see when
// each tween was stepped. Most timing checks rest on CountFrames, whose x equals the number of
// steps taken, so a tween stepped too early, too late or once too often shows as a wrong number.
// Handles outlive their tweens here, and callbacks write to locals captured by reference, which
// must stay in scope while the player runs.
constexpr float kFrame = 1.0f / 60;

class TweenEngineTest : public testing_support::PlayerTest {
 protected:
  Transform* NewBox(const std::string& name = "box") {
    return GameObject::Create(name)->transform();
  }
  // A linear move along x to 60 over 1 s: x counts the frames it has been stepped.
  TweenHandle CountFrames(Transform* box) {
    // 60 units in 60 frames is one unit a frame; the linear ease keeps that true at every frame,
    // so x is 10 after ten.
    return Tweens::MoveX(box, 60, 1.0f)->SetEase(Ease::Linear);
  }
};

// Records the x of its object at Update, in a routine and at LateUpdate.
struct Watcher : Component {
  std::vector<float> xs;
  float x() const { return transform()->position().x; }
  void Update() override { xs.push_back(x()); }
  void LateUpdate() override { xs.push_back(x()); }
};

Routine WatchAfterUpdate(Watcher* w) {
  // Yielding first puts the read in a frame's routine phase instead of at the StartCoroutine call.
  co_yield NextFrame();
  w->xs.push_back(w->x());
}

TEST_F(TweenEngineTest, TweensAdvanceAfterRoutinesAndBeforeLateUpdate) {
  Transform* box = NewBox();
  Watcher* watcher = box->gameObject()->AddComponent<Watcher>();
  watcher->StartCoroutine(WatchAfterUpdate(watcher));
  // Lasts a single frame, so its one step takes x from 0 straight to 10. The list then reads 0 at
  // Update, 0 in the routine and 10 at LateUpdate.
  Tweens::MoveX(box, 10, kFrame);
  player().Step();
  EXPECT_EQ(watcher->xs, (std::vector<float>{0, 0, 10}));
}

TEST_F(TweenEngineTest, KillByTargetEndsOnlyThatTargetsTweens) {
  Transform* x = NewBox("x");
  Transform* y = NewBox("y");
  int completions = 0;
  Tweens::Move(x, {5, 5}, 1)->OnComplete([&] { ++completions; });
  Tweens::Scale(x, 3, 1)->OnComplete([&] { ++completions; });
  TweenHandle onY = Tweens::Move(y, {5, 5}, 1);
  player().RunFor(0.25f);
  // The true asks for completion: both tweens of x jump to their end values and run their
  // callbacks, though just a quarter of their time has passed.
  Tweens::Kill(x, true);
  EXPECT_EQ(x->position(), Vector3(5, 5));
  EXPECT_EQ(x->localScale, Vector3(3, 3, 3));
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(onY->IsPlaying());
  EXPECT_EQ(Tweens::TotalPlaying(), 1);
  Tweens::KillAll();
  // Longer than the 0.75 s the tween of y had left, so it would have reached (5, 5) had KillAll
  // not ended it.
  player().RunFor(1.0f);
  EXPECT_FALSE(onY->IsActive());
  EXPECT_NE(y->position(), Vector3(5, 5));
}

TEST_F(TweenEngineTest, PauseAllHoldsTheRunningTweensAndPlayAllResumesThem) {
  Transform* a = NewBox();
  Transform* b = NewBox();
  TweenHandle onA = CountFrames(a);
  TweenHandle onB = CountFrames(b);
  // Finishes in the first of the ten frames, so neither the pause nor the later resume should pick
  // it up.
  TweenHandle done = Tweens::MoveX(NewBox(), 1, kFrame);
  player().RunFor(10 * kFrame);
  // Paused by hand before PauseAll, yet it is still listed as paused, and PlayAll resumes it too.
  onA->Pause();
  Tweens::PauseAll();
  EXPECT_EQ(Tweens::PausedTweens(), (std::vector<TweenHandle>{onA, onB}));
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
  // Started during the pause, as a pause menu's own animation is.
  TweenHandle menu = CountFrames(NewBox());
  player().RunFor(10 * kFrame);
  EXPECT_NEAR(a->position().x, 10, 1e-3);
  EXPECT_NEAR(b->position().x, 10, 1e-3);
  EXPECT_EQ(Tweens::TotalPlaying(), 1);
  Tweens::PlayAll();
  player().RunFor(10 * kFrame);
  EXPECT_NEAR(a->position().x, 20, 1e-3);
  EXPECT_NEAR(b->position().x, 20, 1e-3);
  EXPECT_TRUE(Tweens::PausedTweens().empty());
  // The two resumed tweens and the menu's, which ran through the pause.
  EXPECT_EQ(Tweens::TotalPlaying(), 3);
  EXPECT_TRUE(done->IsComplete());
}

TEST_F(TweenEngineTest, ATweenStartedByACompletionIsFirstSteppedNextFrame) {
  Transform* next = NewBox();
  TweenHandle started;
  Tweens::MoveX(NewBox(), 1, 3 * kFrame)->OnComplete([&] { started = CountFrames(next); });
  player().RunFor(3 * kFrame);
  ASSERT_TRUE(started);
  EXPECT_TRUE(started->IsPlaying());
  // The completion came during the third frame, and the new tween got no step in that same frame.
  EXPECT_EQ(started->Elapsed(), 0);
  EXPECT_EQ(next->position().x, 0);
  player().Step();
  EXPECT_NEAR(next->position().x, 1, 1e-3);
}

TEST_F(TweenEngineTest, ATweenKilledByACompletionIsNotSteppedAgain) {
  Transform* victim = NewBox();
  Transform* bystander = NewBox();
  TweenHandle killed;
  // Created ahead of its victim so that it is stepped first; it captures the handle by reference
  // because the handle is filled in on the next line.
  Tweens::MoveX(NewBox(), 1, 3 * kFrame)->OnComplete([&] { killed->Kill(); });
  killed = CountFrames(victim);
  CountFrames(bystander);
  player().RunFor(3 * kFrame);
  EXPECT_FALSE(killed->IsActive());
  // Two steps, not three: the kill in the third frame came before the victim's turn. The bystander
  // behind it still got its third step.
  EXPECT_NEAR(victim->position().x, 2, 1e-3);
  EXPECT_NEAR(bystander->position().x, 3, 1e-3);
  player().Step();
  EXPECT_NEAR(victim->position().x, 2, 1e-3);
  EXPECT_NEAR(bystander->position().x, 4, 1e-3);
}

TEST_F(TweenEngineTest, AThrowingCompletionIsLoggedAndTheOthersGoOn) {
  bool otherCompleted = false;
  Tweens::MoveX(NewBox(), 1, 0.1f)->OnComplete([] { throw std::runtime_error("callback failed"); });
  // Ends in the same frame as the throwing one and after it, so it completes only if the exception
  // does not stop the pass.
  Tweens::MoveX(NewBox(), 1, 0.1f)->OnComplete([&] { otherCompleted = true; });
  player().RunFor(0.2f);
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "callback failed"));
  EXPECT_TRUE(otherCompleted);
}

TEST_F(TweenEngineTest, TheEndOfARunEndsItsTweensWithoutCallbacks) {
  bool completed = false;
  TweenHandle kept = Tweens::MoveX(NewBox(), 1, 1)->OnComplete([&] { completed = true; });
  player().Step();
  // Destroying the player ends the run with the tween barely begun; the handle is still held and
  // can be asked.
  player_.reset();
  EXPECT_FALSE(kept->IsActive());
  EXPECT_FALSE(completed);
}

}  // namespace
