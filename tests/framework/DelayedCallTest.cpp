// Delayed and repeating calls: the next-frame shortcut, game time against real time, scene-bound
// calls dying with their scene, and the hosts of timed steps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Exception.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/services/DelayedCallHandler.h"
#include "framework/services/NextFrameCall.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::LogLevel;
using engine::Time;

namespace {

// Checks when delayed calls fire by stepping the player by hand and counting what comes back.
// Calls enter through DelayedCallHandler or go straight to CoroutineHandler, which runs them on a
// persistent host or on one that belongs to the scene; that choice decides whether a wait outlives
// a scene change. Forever raises its counter before each yield, so the counter tells how often the
// routine has run, the run at its start included.
engine::Routine Forever(int* ticks) {
  while (true) {
    ++*ticks;
    co_yield engine::NextFrame();
  }
}

class DelayedCallTest : public testing_support::PlayerTest {
 protected:
  DelayedCallTest() {
    engine::SceneCatalog::Register("A", [](engine::Scene&) {});
    engine::SceneCatalog::Register("B", [](engine::Scene&) {});
  }
  void Load(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    player().Step();
  }
  Listener<> Count(int& calls) {
    // Captures the counter by reference, so the counter must outlive every step in which the call
    // can still fire.
    return [&calls] { ++calls; };
  }
};

TEST_F(DelayedCallTest, InvokeShorterThanTheLastFrameRunsAtTheNextStep) {
  struct Case {
    const char* name;
    float timeScale;
    float frames;    // the delay in last-frame times
    bool nextFrame;  // else a timed step, which a zero wait also ends at the next frame
  };
  // The shortcut needs a delay below the last frame's time: 0 is below that of a running frame, a
  // full frame is not, and while paused the frame time is 0, so 0 < 0 fails and a timed step is
  // used.
  std::vector<Case> cases = {
      {"no delay while the game runs", 1, 0, true},
      {"a delay of one frame while the game runs", 1, 1, false},
      {"no delay while paused", 0, 0, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Time::set_timeScale(c.timeScale);
    // deltaTime is that of the last step, so the new time scale shows in it after a step has been
    // made.
    player().Step();
    int calls = 0;
    Listener<> callback = Count(calls);
    engine::Coroutine handle =
        DelayedCallHandler::Invoke(this, callback, c.frames * Time::deltaTime());
    EXPECT_EQ(static_cast<bool>(handle), !c.nextFrame);
    EXPECT_EQ(NextFrameCall::Contains(callback), c.nextFrame);
    player().Step();
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(DelayedCallTest, ANoneCallbackIsTheCallersError) {
  std::vector<std::function<void()>> calls = {
      [this] { DelayedCallHandler::Invoke(this, {}, 1); },
      [this] { DelayedCallHandler::InvokeRepeating(this, {}, 1); },
  };
  for (auto& call : calls) {
    try {
      call();
      ADD_FAILURE() << "no exception";
    } catch (const engine::ArgumentNullException& e) {
      EXPECT_EQ(e.paramName(), "callback");
    }
  }
  EXPECT_TRUE(DelayedCallHandler::DelayedCall({}, 0.1f));
  player().RunFor(0.5f);
  EXPECT_FALSE(log_.Contains(LogLevel::Exception, ""));
}

TEST_F(DelayedCallTest, SceneBoundCallsDieWithTheirSceneAndPersistentOnesCallBack) {
  Load("A");
  // The defaults differ: a plain Invoke is bound to the scene and a plain DelayedCall is
  // persistent, so extra arguments are passed to get the other kind of each.
  int bound = 0, boundDelayed = 0, persistent = 0, persistentDelayed = 0;
  DelayedCallHandler::Invoke(this, Count(bound), 0.5f);
  DelayedCallHandler::DelayedCall(Count(boundDelayed), 0.5f, false);
  DelayedCallHandler::Invoke(this, Count(persistent), 0.5f, false, true);
  DelayedCallHandler::DelayedCall(Count(persistentDelayed), 0.5f);
  EXPECT_NE(engine::GameObject::Find("CoroutineOnScene"), nullptr);
  // The scene changes before the 0.5 s are up, so a bound call that still counts zero was dropped
  // and is not merely late.
  Load("B");
  player().RunFor(1);
  EXPECT_EQ(bound + boundDelayed, 0);
  EXPECT_EQ(persistent, 1);
  EXPECT_EQ(persistentDelayed, 1);

  // The next scene-bound call gets a new host in the new scene.
  DelayedCallHandler::Invoke(this, Count(bound), 0.1f);
  EXPECT_EQ(engine::GameObject::Find("CoroutineOnScene")->scene()->name(), "B");
  player().RunFor(0.5f);
  EXPECT_EQ(bound, 1);
}

TEST_F(DelayedCallTest, RepeatingInRealTimeGoesOnWhilePausedAndInGameTimeItPauses) {
  int realtime = 0, gameTime = 0;
  DelayedCallHandler::InvokeRepeating(this, Count(realtime), 0.25f, true);
  DelayedCallHandler::InvokeRepeating(this, Count(gameTime), 0.25f);
  Time::set_timeScale(0);
  player().RunFor(1);
  EXPECT_EQ(realtime, 4);
  EXPECT_EQ(gameTime, 0);
  Time::set_timeScale(1);
  // The game-time wait spent nothing during the pause, so this second gives it 1 / 0.25 = 4 calls,
  // and the missed ones are not made up.
  player().RunFor(1);
  EXPECT_EQ(realtime, 8);
  EXPECT_EQ(gameTime, 4);
}

TEST_F(DelayedCallTest, ARepeatingRealTimeWaitRestartsItsClockAtEachCall) {
  // 0.03 s frames: the first call is due at 0.1 and comes at 0.12; the clock restarts there, so
  // the calls come every fourth frame (0.12 s), 10 in 40 frames rather than 12. A failing call
  // is logged and the repeats go on.
  int calls = 0;
  CoroutineHandler::Start(std::make_shared<CoroutineHandler::Wait>(
      0.1f,
      [&calls] {
        ++calls;
        throw std::runtime_error("tick");
      },
      true, true));
  for (int frame = 0; frame < 40; ++frame) player().Step(0.03f);
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(log_.Count("CoroutineHandler runtime_error - tick"), 10);
}

TEST_F(DelayedCallTest, ResettingAWaitStartsItAfresh) {
  int calls = 0;
  auto wait = CoroutineHandler::InstructionCallback(
      std::make_shared<CoroutineHandler::WaitRealtime>(0.5f), Count(calls));
  CoroutineHandler::Start(wait);
  player().RunFor(1);
  EXPECT_EQ(calls, 1);
  // The same object is started again, so its spent time has to be cleared. Nothing comes after 0.4
  // s and the second call has come after 0.6 s, which counts the 0.5 s from the restart.
  wait->Reset();
  CoroutineHandler::Start(wait);
  player().RunFor(0.4f);
  EXPECT_EQ(calls, 1);
  player().RunFor(0.2f);
  EXPECT_EQ(calls, 2);
}

TEST_F(DelayedCallTest, StopFindsTheRoutineOnEitherHost) {
  int persistent = 0, bound = 0, boundToo = 0;
  engine::Coroutine handle = CoroutineHandler::Start(Forever(&persistent));
  auto routine = std::make_shared<engine::Routine>(Forever(&bound));
  CoroutineHandler::Start(routine, true);
  CoroutineHandler::Start(Forever(&boundToo), true);
  player().Step();
  CoroutineHandler::Stop(handle);
  CoroutineHandler::Stop(routine);
  player().Step();
  // Starting runs a routine to its first yield, which counts 1, and the first step counts 2. The
  // two stopped ones stay there, while boundToo gets 3 from the next step.
  EXPECT_EQ(persistent, 2);
  EXPECT_EQ(bound, 2);
  EXPECT_EQ(boundToo, 3);
  CoroutineHandler::StopAllOnScene();
  player().Step();
  EXPECT_EQ(boundToo, 3);
}

}  // namespace
