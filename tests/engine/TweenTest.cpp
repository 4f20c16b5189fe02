// One tween on the frame loop: eases, delays, clocks, loops, builders, completion and ends.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Drives single tweens through the frame loop and checks what they leave on their target. Each
// test builds a box, starts a tween on it through a Tweens builder, lets player() run frames, then
// reads the transform and the returned TweenHandle. Values move only while frames run, so the
// amount of time run before a check is part of what it tests. Table-driven tests put all their
// cases through the same player, so a tween that a case may leave unfinished is killed before the
// next one begins.
constexpr float kFrame = 1.0f / 60;

class TweenTest : public testing_support::PlayerTest {
 protected:
  // Hands back the Transform because that is what the builders animate; the object itself is
  // reached through gameObject().
  Transform* NewBox(const std::string& name = "box", Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->transform();
  }
};

// All the tweens run side by side, one box per ease, so a single pass over 30 frames covers the
// whole enum.
TEST_F(TweenTest, EveryEaseEndsExactlyOnItsTargetAtItsDuration) {
  const Vector3 to{3, -2, 1};
  std::vector<Transform*> boxes;
  std::vector<TweenHandle> tweens;
  // Walks the enum by value, so InOutBounce has to stay the last ease: one declared after it would
  // go untested.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    boxes.push_back(NewBox());
    tweens.push_back(Tweens::Move(boxes.back(), to, 0.5f)->SetEase(static_cast<Ease>(e)));
  }
  // 29 frames are 0.483 s, just short of the 0.5 s duration; the single Step below is the 30th
  // frame, which reaches it.
  player().RunFor(29 * kFrame);
  for (auto& t : tweens) EXPECT_TRUE(t->IsPlaying());
  player().Step();
  for (size_t e = 0; e < tweens.size(); ++e) {
    SCOPED_TRACE("ease " + std::to_string(e));
    EXPECT_TRUE(tweens[e]->IsComplete());
    // No tolerance here: the last frame has to leave the target value itself, even for eases that
    // overshoot or bounce on the way.
    EXPECT_EQ(boxes[e]->position(), to);
  }
}

TEST_F(TweenTest, HalfWayFollowsTheEase) {
  struct Case {
    const char* name;
    // nullopt leaves SetEase uncalled, which is how the default ease gets tested.
    std::optional<Ease> ease;
    // Share of the way covered at half the time. InQuad gives 0.5 * 0.5 = 0.25, so x is 2 of 8;
    // OutQuad gives 1 - 0.25 = 0.75, so x is 6.
    float fraction;
  };
  const std::vector<Case> cases = {
      {"Linear", Ease::Linear, 0.5f},
      {"InQuad", Ease::InQuad, 0.25f},
      {"OutQuad", Ease::OutQuad, 0.75f},
      {"default is OutQuad", std::nullopt, 0.75f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* box = NewBox();
    TweenHandle t = Tweens::Move(box, {8, 4}, 1.0f);
    if (c.ease) t->SetEase(*c.ease);
    player().RunFor(0.5f);
    EXPECT_NEAR(box->position().x, 8 * c.fraction, 1e-4);
    EXPECT_NEAR(box->position().y, 4 * c.fraction, 1e-4);
    EXPECT_NEAR(t->Elapsed(), 0.5f, 1e-4);
    // The tween is only half done here and would go on running through the later cases.
    t->Kill();
  }
}

TEST_F(TweenTest, DelayHoldsThenStartsFromTheValueCurrentThen) {
  Transform* box = NewBox();
  TweenHandle t = Tweens::MoveX(box, 10, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f);
  player().RunFor(0.25f);
  EXPECT_EQ(box->position().x, 0);
  // Elapsed leaves the delay out: it is still 0 after 0.25 s of frames.
  EXPECT_EQ(t->Elapsed(), 0);
  // Moved while the delay is still running. Starting from 4, the half-way point is 4 + 6 * 0.5 =
  // 7; a start value taken when the tween was created would give 5.
  box->set_position({4, 0});
  player().RunFor(0.25f);
  EXPECT_NEAR(box->position().x, 4, 1e-4);
  player().RunFor(0.5f);
  EXPECT_NEAR(box->position().x, 7, 1e-4);
  player().RunFor(0.5f);
  EXPECT_TRUE(t->IsComplete());
  EXPECT_EQ(box->position().x, 10);
}

TEST_F(TweenTest, EachTweenRunsOnItsOwnClock) {
  struct Case {
    float timeScale;
    bool unscaled;
    float x;  // after one second of frames, of a linear move to 10 over 1 s
  };
  const std::vector<Case> cases = {
      {0, false, 0}, {0, true, 10}, {0.5f, false, 5}, {0.5f, true, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE("time scale " + std::to_string(c.timeScale) + (c.unscaled ? " unscaled" : ""));
    // The scale is static state rather than part of a tween, so each case sets its own before any
    // of its frames run.
    Time::set_timeScale(c.timeScale);
    Transform* box = NewBox();
    TweenHandle t = Tweens::MoveX(box, 10, 1.0f)->SetEase(Ease::Linear)->SetUpdate(c.unscaled);
    player().RunFor(1.0f);
    EXPECT_NEAR(box->position().x, c.x, 1e-4);
    // The table holds 10 just where the move has time to finish, so it also tells which tweens
    // must be complete. At scale 0.5 only half a second has passed for a scaled tween.
    EXPECT_EQ(t->IsComplete(), c.x == 10);
    t->Kill();
  }
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheFinalValue) {
  Transform* box = NewBox();
  std::vector<Vector3> seen;
  // The callback records the position it sees, so the one entry {1, 2} shows both that it ran once
  // and that the final value was already written.
  Tweens::Move(box, {1, 2}, 0.3f)->OnComplete([&] { seen.push_back(box->position()); });
  // Runs 0.7 s beyond the end, leaving time for a second call to show up.
  player().RunFor(1.0f);
  EXPECT_EQ(seen, (std::vector<Vector3>{{1, 2}}));
}

TEST_F(TweenTest, EndingEarly) {
  struct Case {
    const char* name;
    std::function<void(Tween&)> end;
    // Whether this way of ending jumps to the target and calls OnComplete, or leaves the box where
    // it is without a call.
    bool completes;
  };
  const std::vector<Case> cases = {
      {"Kill()", [](Tween& t) { t.Kill(); }, false},
      {"Kill(true)", [](Tween& t) { t.Kill(true); }, true},
      {"Complete()", [](Tween& t) { t.Complete(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* box = NewBox();
    int completions = 0;
    TweenHandle t = Tweens::MoveX(box, 10, 1.0f)->OnComplete([&] { ++completions; });
    player().RunFor(0.5f);
    // Read from the box instead of worked out, so the check does not depend on the default ease.
    const float midway = box->position().x;
    c.end(*t);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(t->IsComplete(), c.completes);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    EXPECT_EQ(box->position().x, c.completes ? 10 : midway);
    // Runs past the original end time: a tween still being updated would move the box or count
    // another completion.
    player().RunFor(1.0f);
    EXPECT_EQ(box->position().x, c.completes ? 10 : midway);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
  }
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsQuietly) {
  Transform* box = NewBox();
  bool completed = false;
  TweenHandle t = Tweens::MoveX(box, 10, 1.0f)->OnComplete([&] { completed = true; });
  player().RunFor(0.25f);
  Object::Destroy(box->gameObject());
  // Two frames pass before the checks, so the tween need not end in the very frame of the Destroy.
  player().Step();
  player().Step();
  EXPECT_FALSE(t->IsActive());
  EXPECT_FALSE(t->IsComplete());
  // Completing a tween that has already ended must do nothing; the callback flag is checked after
  // another second of frames.
  t->Complete();
  player().RunFor(1.0f);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
  struct Case {
    const char* name;
    int count;
    LoopType type;
    // A quarter into the second loop: Restart is at 2.5 on its way up again, Yoyo at 10 - 2.5 =
    // 7.5 on its way back.
    float xAt1_25;
    float xAt2;
    // After two loops of 1 s. Three yoyo loops are then at 0 but about to go out again, so they
    // are not complete; a count of -1 has no last loop.
    bool completeAt2;
  };
  // A linear move from 0 to 10 over 1 s.
  const std::vector<Case> cases = {
      {"restart twice", 2, LoopType::Restart, 2.5f, 10, true},
      {"yoyo twice", 2, LoopType::Yoyo, 7.5f, 0, true},
      {"yoyo three times", 3, LoopType::Yoyo, 7.5f, 0, false},
      {"yoyo forever", -1, LoopType::Yoyo, 7.5f, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* box = NewBox();
    TweenHandle t = Tweens::MoveX(box, 10, 1.0f)->SetEase(Ease::Linear)->SetLoops(c.count, c.type);
    player().RunFor(1.25f);
    EXPECT_NEAR(box->position().x, c.xAt1_25, 1e-4);
    player().RunFor(0.75f);
    EXPECT_NEAR(box->position().x, c.xAt2, 1e-4);
    EXPECT_EQ(t->IsComplete(), c.completeAt2);
    t->Kill();
  }
}

// A component with a colour, as UI graphics have.
struct Tint : Component {
  Color color = Color::white();
};

TEST_F(TweenTest, BuildersDriveTheirValues) {
  struct Case {
    const char* name;
    std::function<void(Transform*)> start;
    std::function<void(Transform*)> check;
  };
  // Every box sits at local (2, 0) under a parent at (10, 0), so world = local + (10, 0).
  const std::vector<Case> cases = {
      {"Move is in world space",
       [](Transform* b) {
         // World x 1 under a parent at x 10 is local 1 - 10 = -9.
         Tweens::Move(b, {1, 1}, 1);
       },
       [](Transform* b) { EXPECT_EQ(b->localPosition, Vector3(-9, 1)); }},
      {"MoveX leaves y", [](Transform* b) { Tweens::MoveX(b, 15, 1); },
       [](Transform* b) { EXPECT_EQ(b->position(), Vector3(15, 0)); }},
      {"LocalMove",
       [](Transform* b) {
         Tweens::LocalMove(b, {1, 1}, 1);
       },
       [](Transform* b) { EXPECT_EQ(b->position(), Vector3(11, 1)); }},
      {"LocalMoveY leaves x", [](Transform* b) { Tweens::LocalMoveY(b, 3, 1); },
       [](Transform* b) { EXPECT_EQ(b->localPosition, Vector3(2, 3)); }},
      {"relative LocalMove",
       [](Transform* b) {
         // SetRelative turns the end value into an offset from the start: (2, 0) + (1, 1) = (3,
         // 1).
         Tweens::LocalMove(b, {1, 1}, 1)->SetRelative();
       },
       [](Transform* b) { EXPECT_EQ(b->localPosition, Vector3(3, 1)); }},
      {"uniform Scale", [](Transform* b) { Tweens::Scale(b, 2.5f, 1); },
       [](Transform* b) { EXPECT_EQ(b->localScale, Vector3(2.5f, 2.5f, 2.5f)); }},
      {"Rotate a full turn",
       [](Transform* b) {
         // The angle has to end as 360, not wrapped to 0, or a full turn would be no movement at
         // all.
         Tweens::Rotate(b, {0, 0, 360}, 1);
       },
       [](Transform* b) { EXPECT_EQ(b->localEulerAngles.z, 360); }},
      {"colour To on a component",
       [](Transform* b) {
         Tint* tint = b->gameObject()->AddComponent<Tint>();
         // The general form: a target, a getter for the start value, a setter called with each new
         // value, the end value and the duration.
         Tweens::To(
             tint, [tint] { return tint->color; }, [tint](Color c) { tint->color = c; },
             Color::clear(), 1);
       },
       [](Transform* b) { EXPECT_EQ(b->GetComponent<Tint>()->color, Color::clear()); }},
  };
  Transform* parent = NewBox("parent");
  parent->localPosition = {10, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* box = NewBox("box", parent);
    box->localPosition = {2, 0};
    // Started only after the local position is set, since the relative and single-axis cases
    // depend on starting from (2, 0).
    c.start(box);
    player().RunFor(1.0f);
    c.check(box);
  }
}

}  // namespace
