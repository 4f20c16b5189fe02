// Timed steps: every kind of wait, on its own clock, resumed at its point of the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Runs routines that write start and resume marks into their host's list, beside the marks of the
// host's own Update and LateUpdate, so one list shows both whether a wait ended and where in the
// frame. Marks accepts different kinds of wait as a Yield, and FramesUntilResumed steps the player
// until the resume mark turns up. Tests that care about a single frame clear the list after
// starting their routines. Nested, throwing and hand-written routines are followed through local
// variables, the Coroutine handle or the captured log.
struct Host : Component {
  std::vector<std::string> marks;
  void Update() override { marks.push_back("Update"); }
  void LateUpdate() override { marks.push_back("LateUpdate"); }
};

// The wait and the name are taken by value because a coroutine keeps its parameters in its frame:
// the name is read again after the wait, when the caller's string may be gone.
Routine Marks(Host* host, Yield wait, std::string name) {
  host->marks.push_back(name + ":start");
  co_yield std::move(wait);
  host->marks.push_back(name + ":resumed");
}

Routine Inner(std::vector<int>* out) {
  out->push_back(1);
  co_yield WaitForSeconds(0.1f);
  out->push_back(2);
}

Routine Outer(std::vector<int>* out) {
  // The parent goes on only after the nested routine has ended, so 3 can't come before 2.
  co_yield Inner(out);
  out->push_back(3);
}

Routine Throws() {
  // Yielding first moves the exception out of StartCoroutine and into a later frame.
  co_yield NextFrame();
  throw std::runtime_error("routine failed");
}

class RoutineTest : public testing_support::PlayerTest {
 protected:
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  // Frames until the routine's resumed mark appears.
  int FramesUntilResumed(const std::string& name, int limit = 1000) {
    for (int frames = 1; frames <= limit; ++frames) {
      // Cleared before each step, so a mark found afterwards belongs to this frame.
      host->marks.clear();
      player().Step();
      for (auto& m : host->marks)
        if (m == name + ":resumed") return frames;
    }
    // Not resumed within the limit; the wait under a zero time scale expects this.
    return -1;
  }
};

TEST_F(RoutineTest, StartingRunsToTheFirstWaitAtOnce) {
  host->StartCoroutine(Marks(host, NextFrame(), "r"));
  EXPECT_EQ(host->marks, (std::vector<std::string>{"r:start"}));
  EXPECT_EQ(FramesUntilResumed("r"), 1);
}

TEST_F(RoutineTest, WaitsEndOnTheirFrames) {
  struct Case {
    const char* name;
    Yield wait;
    float timeScale;
    int frames;
  };
  // 1/60 s frames: 2 s of game time is the 120th frame; real time ignores the time scale.
  std::vector<Case> cases = {
      {"seconds", WaitForSeconds(2.0f), 1.0f, 120},
      {"seconds at half speed", WaitForSeconds(1.0f), 0.5f, 120},
      {"seconds while paused", WaitForSeconds(0.1f), 0.0f, -1},
      {"realtime while paused", WaitForSecondsRealtime(1.0f), 0.0f, 60},
      {"zero seconds", WaitForSeconds(0.0f), 1.0f, 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The scale stretches game time only: 1 s at 0.5 takes 2 s of frames, 2 x 60 = 120.
    Time::set_timeScale(c.timeScale);
    host->StartCoroutine(Marks(host, c.wait, c.name));
    EXPECT_EQ(FramesUntilResumed(c.name, 200), c.frames);
    // The paused wait is still pending after its 200 steps and would otherwise stay on the host
    // through the following cases.
    host->StopAllCoroutines();
  }
}

TEST_F(RoutineTest, FrameOrderOfResumePoints) {
  host->StartCoroutine(Marks(host, NextFrame(), "next"));
  host->StartCoroutine(Marks(host, WaitForEndOfFrame(), "end"));
  // Drops the start marks, so the list holds exactly what one frame adds.
  host->marks.clear();
  player().Step();
  EXPECT_EQ(host->marks,
            (std::vector<std::string>{"Update", "next:resumed", "LateUpdate", "end:resumed"}));
}

TEST_F(RoutineTest, FixedUpdateWaitResumesAfterAFixedStep) {
  host->StartCoroutine(Marks(host, WaitForFixedUpdate(), "fixed"));
  host->marks.clear();
  // This frame is longer than the usual 1/60 s so that a fixed step falls within it. The mark must
  // then come first, ahead of Update.
  player().Step(0.03f);
  ASSERT_FALSE(host->marks.empty());
  EXPECT_EQ(host->marks.front(), "fixed:resumed");
}

TEST_F(RoutineTest, UntilWhileAsyncAndOtherRoutines) {
  bool flag = false;
  host->StartCoroutine(Marks(host, WaitUntil([&] { return flag; }), "until"));
  host->StartCoroutine(Marks(host, WaitWhile([&] { return !flag; }), "while"));
  auto op = std::make_shared<AsyncOperation>();
  host->StartCoroutine(Marks(host, op, "async"));
  Coroutine other = host->StartCoroutine(Marks(host, WaitForSeconds(10), "other"));
  host->StartCoroutine(Marks(host, other, "afterOther"));
  // Nothing can end yet: the flag is false, the operation is unfinished and the other routine
  // waits 10 s.
  player().RunFor(0.5f);
  EXPECT_EQ(std::count(host->marks.begin(), host->marks.end(), "until:resumed"), 0);
  // All four waits are released between two frames and must resume in the single step that
  // follows. Stopping the other routine counts as its end for the one awaiting it.
  flag = true;
  op->Finish();
  host->StopCoroutine(other);
  host->marks.clear();
  player().Step();
  for (const char* name : {"until:resumed", "while:resumed", "async:resumed", "afterOther:resumed"})
    EXPECT_NE(std::find(host->marks.begin(), host->marks.end(), name), host->marks.end()) << name;
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParent) {
  std::vector<int> out;
  Coroutine c = host->StartCoroutine(Outer(&out));
  // Starting the parent also runs the nested routine to its first wait, so 1 is there before any
  // step.
  EXPECT_EQ(out, (std::vector<int>{1}));
  player().RunFor(0.2f);
  EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineTest, HandWrittenEnumeratorsCanBeResetAndReused) {
  // Counts down frames; Reset starts it over, as a reusable wait would.
  struct Frames : IEnumerator {
    int left = 3, total = 3;
    // With left at 3 the calls return true, true, true, false. Starting makes the first call and
    // each step one more, so the routine still runs after two steps and ends on the third, with
    // left at -1.
    bool MoveNext() override { return left-- > 0; }
    Yield Current() const override { return {}; }
    void Reset() override { left = total; }
  };
  auto wait = std::make_shared<Frames>();
  Coroutine c = host->StartCoroutine(wait);
  player().RunFor(2.0f / 60);
  EXPECT_TRUE(c.IsRunning());
  player().Step();
  EXPECT_FALSE(c.IsRunning());
  // Without this left would still be -1 and the first MoveNext of the second start would return
  // false.
  wait->Reset();
  c = host->StartCoroutine(wait);
  EXPECT_TRUE(c.IsRunning());
}

TEST_F(RoutineTest, RoutinesStopWithTheirHost) {
  Coroutine onDeactivated = host->StartCoroutine(Marks(host, WaitForSeconds(0.1f), "a"));
  host->gameObject()->SetActive(false);
  player().RunFor(0.2f);
  EXPECT_FALSE(onDeactivated.IsRunning());
  // Needed before the second half, since an inactive object refuses to start routines.
  host->gameObject()->SetActive(true);
  Coroutine onDestroyed = host->StartCoroutine(Marks(host, WaitForSeconds(0.1f), "b"));
  Object::Destroy(host->gameObject());
  player().RunFor(0.2f);
  EXPECT_FALSE(onDestroyed.IsRunning());
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
  host->gameObject()->SetActive(false);
  // A refused start gives back a handle that tests as false, and the reason goes to the log.
  EXPECT_FALSE(host->StartCoroutine(Marks(host, NextFrame(), "x")));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
  Coroutine c = host->StartCoroutine(Throws());
  // The exception is thrown in the first of these frames and must not leave RunFor; it is logged
  // and the routine counts as ended.
  player().RunFor(0.1f);
  EXPECT_FALSE(c.IsRunning());
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "routine failed"));
}

TEST_F(RoutineTest, RoutinesResumeInStartOrder) {
  std::vector<std::string> order;
  struct Named {
    static Routine Run(std::vector<std::string>* order, std::string name) {
      co_yield WaitForSeconds(0.5f);
      order->push_back(name);
    }
  };
  // The three equal waits end on the same frame, so the result depends on the order of starting
  // alone.
  for (const char* n : {"first", "second", "third"}) host->StartCoroutine(Named::Run(&order, n));
  player().RunFor(1.0f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(RoutineTest, ANestedRoutineThatEndsAtOnceHandsBackNextFrame) {
  // A parent that keeps yielding an already finished routine must not spin within a frame.
  struct Ended : IEnumerator {
    bool MoveNext() override { return false; }
    Yield Current() const override { return {}; }
  };
  struct Looping {
    static Routine Run(int* rounds) {
      auto ended = std::make_shared<Ended>();
      while (true) {
        ++*rounds;
        co_yield ended;
      }
    }
  };
  int rounds = 0;
  host->StartCoroutine(Looping::Run(&rounds));
  EXPECT_EQ(rounds, 1);
  // One round runs at the start and one in each of the three frames, 1 + 3 = 4. Resuming the
  // parent at once after an ended child would never leave the first StartCoroutine.
  player().RunFor(3.0f / 60);
  EXPECT_EQ(rounds, 4);
}

}  // namespace
