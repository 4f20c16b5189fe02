// The canvas-group fade routine: linear in real time from any start, the first move at once,
// the object shown and hidden at the ends only when toggling, then the callback.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/utils/CanvasGroupFade.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;

namespace {

// Runs the fade as a coroutine on a canvas group and follows its alpha, the object's active state
// and the number of callbacks. The coroutine belongs to the handler and not to the faded object,
// so a fade can begin while that object is inactive. One group and one counter serve a whole test,
// so a test that runs several fades must set both again before each.
class CanvasGroupFadeTest : public testing_support::PlayerTest {
 protected:
  CanvasGroupFadeTest() {
    group = engine::GameObject::CreateUI("Group")->AddComponent<engine::CanvasGroup>();
    // A frame has passed, so the first move has a real frame time to use.
    player().Step();
  }
  engine::GameObject* object() { return group->gameObject(); }
  engine::Coroutine Fade(float target, float duration, bool toggle = true) {
    // The callback captures the fixture and counts completions, so a value of 1 means done exactly
    // once.
    return CoroutineHandler::Start(
        std::make_shared<CanvasGroupFade>(group, target, duration, [this] { ++calls; }, toggle));
  }

  engine::CanvasGroup* group = nullptr;
  int calls = 0;
};

TEST_F(CanvasGroupFadeTest, MovesLinearlyInRealTimeWhilePausedWithTheFirstMoveAtOnce) {
  // Game time stands still, so any progress must come from real time.
  engine::Time::set_timeScale(0);
  group->alpha = 0;
  object()->SetActive(false);
  EXPECT_TRUE(Fade(1, 0.5f).IsRunning());
  EXPECT_TRUE(object()->activeSelf());
  EXPECT_NEAR(group->alpha, 1.0f / 30, 1e-4);  // 1/60 s of a 0.5 s fade
  player().RunFor(0.25f);
  // The first move gave 1/30, and 0.25 s of 0.5 s adds 0.5.
  EXPECT_NEAR(group->alpha, 0.5f + 1.0f / 30, 1e-3);
  player().RunFor(0.2f);
  // Some 0.467 s of the 0.5 s have passed, so two more frames are due, well within the 0.1 s
  // allowed below.
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(player().RunUntil([&] { return calls == 1; }, 0.1f));
  EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(CanvasGroupFadeTest, TakesTheWholeDurationFromAnyStartingAlpha) {
  group->alpha = 0.8f;
  Fade(0, 0.5f);
  // At a fixed speed of 1 per 0.5 s, going from 0.8 to 0 would end after 0.4 s. No callback by
  // 0.45 s shows that the duration is kept and the speed adapts.
  player().RunFor(0.45f);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(player().RunUntil([&] { return calls == 1; }, 0.1f));
  EXPECT_FALSE(object()->activeSelf());
}

TEST_F(CanvasGroupFadeTest, EndsAndTogglesAsTheTargetAndDurationSay) {
  struct Case {
    const char* name;
    float start, target, duration;
    bool toggle, startActive;
    float endAlpha;
    bool endActive;
    bool doneInCall;
  };
  // Only the ends toggle the object: reaching 0 hides it and heading for 1 shows it, while 0.5
  // leaves it inactive. Targets are clamped first, so 1.5 counts as 1 and -2 as 0. A fade with
  // nothing to do, by duration or by alpha, finishes inside the starting call.
  const std::vector<Case> cases = {
      {"instant to 0 hides", 1, 0, 0, true, true, 0, false, true},
      {"negative duration is instant", 0, 1, -1, true, false, 1, true, true},
      {"target above 1 is clamped", 0, 1.5f, 0.1f, true, false, 1, true, false},
      {"target below 0 is clamped", 1, -2, 0.1f, true, true, 0, false, false},
      {"a middle target never shows", 0, 0.5f, 0.1f, true, false, 0.5f, false, false},
      {"without toggling nothing is hidden", 1, 0, 0.1f, false, true, 0, true, false},
      {"without toggling nothing is shown", 0, 1, 0, false, false, 1, false, true},
      {"the current alpha completes at once", 0.3f, 0.3f, 1, true, true, 0.3f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls = 0;
    group->alpha = c.start;
    object()->SetActive(c.startActive);
    const engine::Coroutine started = Fade(c.target, c.duration, c.toggle);
    EXPECT_EQ(calls == 1, c.doneInCall);
    EXPECT_EQ(started.IsRunning(), !c.doneInCall);
    // Twice the longest fade that really runs, so a second callback would show up as well.
    player().RunFor(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(group->alpha, c.endAlpha);
    EXPECT_EQ(object()->activeSelf(), c.endActive);
  }
}

TEST_F(CanvasGroupFadeTest, ABegunFadeCannotBeRestarted) {
  // Driven by hand, without the handler. A duration of 0 finishes in the first move, and the empty
  // callback must be tolerated.
  CanvasGroupFade fade(group, 1, 0, {});
  fade.MoveNext();
  EXPECT_THROW(fade.Reset(), engine::Exception);
  EXPECT_FALSE(fade.MoveNext());
}

}  // namespace
