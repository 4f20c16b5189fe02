// Routines end with their host's right to run them: at the first frame point after the host's
// object is deactivated or the host is marked for destroy, whether or not they were due then.
// Waits of every kind still resume in start order, and a stopped routine goes at the end of
// its frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Starts routines on a component with no behaviour of its own, takes away or gives back its right
// to run them, then steps the player and looks at the Coroutine handle or at what a routine wrote
// into a local variable. StartCoroutine runs a routine up to its first wait at once, so those
// locals can change before any step. Stopping a host leaves its handles reporting a running
// routine until a frame point examines them. Where several routines share a point, the order in
// which they were started decides what each one sees.
struct Host : Component {};

// Each wait is 1000 s and the tests run for fractions of a second, so a finished handle can only
// mean that the routine was ended from outside.
Routine WaitLong() {
  while (true) co_yield WaitForSeconds(1000.0f);
}

Routine EachFrame(int* runs) {
  while (true) {
    // The count rises before the yield, so starting the routine already gives 1 and each frame
    // that resumes it adds one more.
    ++*runs;
    co_yield NextFrame();
  }
}

class RoutineHostsTest : public testing_support::PlayerTest {
 protected:
  Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineHostsTest, AWaitingRoutineEndsAtTheNextPointAfterItsHostStops) {
  struct Case {
    const char* what;
    void (*stop)(Host*);
  };
  const Case cases[] = {
      {"object deactivated", [](Host* h) { h->gameObject()->SetActive(false); }},
      {"parent deactivated",
       [](Host* h) {
         // SetActive is called on the new parent only, so here the host has to be stopped through
         // the hierarchy above it.
         auto* parent = GameObject::Create("parent");
         h->transform()->SetParent(parent->transform());
         parent->SetActive(false);
       }},
      {"host marked for destroy", [](Host* h) { Object::Destroy(h); }},
      {"host marked for destroy after a delay", [](Host* h) { Object::Destroy(h, 0.05f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RestartPlayer();
    Host* h = GameObject::Create("host")->AddComponent<Host>();
    Coroutine waiting = h->StartCoroutine(WaitLong());
    player().RunFor(0.1f);
    c.stop(h);
    // The delayed destroy falls within this run: 0.05 s is 3 frames of 1/60 s, and 0.1 s is 6.
    player().RunFor(0.1f);
    EXPECT_FALSE(waiting.IsRunning());
  }
}

TEST_F(RoutineHostsTest, AHostBackBeforeTheNextPointKeepsItsRoutines) {
  Coroutine waiting = host->StartCoroutine(WaitLong());
  host->gameObject()->SetActive(false);
  EXPECT_TRUE(waiting.IsRunning());  // nothing has looked yet
  // SetActive itself ends nothing. With no step between off and on, the next frame point finds an
  // active host and the wait goes on.
  host->gameObject()->SetActive(true);
  player().RunFor(0.1f);
  EXPECT_TRUE(waiting.IsRunning());
}

TEST_F(RoutineHostsTest, ARoutineStartedOnAHostMarkedForDestroyEnds) {
  Object::Destroy(host);
  // Destroy only marks the host, so it can still accept a routine; the first step then ends it,
  // long before its wait is due.
  Coroutine waiting = host->StartCoroutine(WaitLong());
  EXPECT_TRUE(waiting.IsRunning());
  player().Step();
  EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(RoutineHostsTest, AHostStoppedByAnEarlierRoutineMissesTheSamePoint) {
  Host* other = GameObject::Create("other")->AddComponent<Host>();
  struct Stopper {
    static Routine Run(GameObject* target) {
      co_yield NextFrame();
      target->SetActive(false);
    }
  };
  // Started first, so it resumes first at the shared point and switches the other object off
  // before the counting routine has its turn.
  host->StartCoroutine(Stopper::Run(other->gameObject()));
  int runs = 0;
  Coroutine counting = other->StartCoroutine(EachFrame(&runs));
  player().Step();
  player().Step();
  EXPECT_EQ(runs, 1);  // the start only
  EXPECT_FALSE(counting.IsRunning());
}

TEST_F(RoutineHostsTest, AWaitingRoutineStoppedUnderAPointIsSeenStoppedLaterInIt) {
  Host* other = GameObject::Create("other")->AddComponent<Host>();
  struct Steps {
    static Routine Stop(GameObject* target) {
      co_yield NextFrame();
      target->SetActive(false);
    }
    static Routine AwaitEnd(Coroutine awaited, bool* resumed) {
      co_yield awaited;
      *resumed = true;
    }
  };
  // The order of these three starts matters. In one step Stop switches the object off, the long
  // wait is ended at its turn, and AwaitEnd, looked at last, finds the routine it awaits finished.
  host->StartCoroutine(Steps::Stop(other->gameObject()));
  Coroutine waiting = other->StartCoroutine(WaitLong());
  bool resumed = false;
  host->StartCoroutine(Steps::AwaitEnd(waiting, &resumed));
  player().Step();
  EXPECT_FALSE(waiting.IsRunning());
  EXPECT_TRUE(resumed);  // in the same frame, as it comes after the stopped one
}

TEST_F(RoutineHostsTest, WaitsOfDifferentKindsResumeInStartOrder) {
  std::vector<std::string> order;
  bool flag = false;
  struct Steps {
    static Routine Timed(std::vector<std::string>* order, bool* flag) {
      co_yield WaitForSeconds(0.05f);
      *flag = true;
      order->push_back("timed@" + std::to_string(Time::frameCount()));
    }
    static Routine Until(std::vector<std::string>* order, bool* flag) {
      co_yield WaitUntil([flag] { return *flag; });
      order->push_back("until@" + std::to_string(Time::frameCount()));
    }
    static Routine Frames(std::vector<std::string>* order, int frames) {
      for (int i = 0; i < frames; ++i) co_yield NextFrame();
      order->push_back("frames@" + std::to_string(Time::frameCount()));
    }
    static Routine Realtime(std::vector<std::string>* order) {
      co_yield WaitForSecondsRealtime(0.05f);
      order->push_back("realtime@" + std::to_string(Time::frameCount()));
    }
  };
  // Three next-frame waits and 0.05 s at 1/60 s a frame all fall due on frame 3, so only the order
  // of starting separates them. Until must follow Timed to see the flag in the same frame.
  host->StartCoroutine(Steps::Frames(&order, 3));
  host->StartCoroutine(Steps::Realtime(&order));
  host->StartCoroutine(Steps::Timed(&order, &flag));
  host->StartCoroutine(Steps::Until(&order, &flag));
  player().RunFor(0.1f);
  // All end on the third frame; the condition holds once the timed wait before it has ended.
  EXPECT_EQ(order, (std::vector<std::string>{"frames@3", "realtime@3", "timed@3", "until@3"}));
}

TEST_F(RoutineHostsTest, AStoppedRoutineIsReleasedAtTheEndOfItsFrame) {
  struct Holding {
    static Routine Run(std::shared_ptr<int> held) {
      (void)held;
      while (true) co_yield WaitForSeconds(1000.0f);
    }
  };
  auto token = std::make_shared<int>(0);
  // The token is passed by value, so the coroutine frame owns a copy and use_count shows whether
  // that frame still exists.
  Coroutine waiting = host->StartCoroutine(Holding::Run(token));
  player().Step();
  EXPECT_GT(token.use_count(), 1);
  host->StopCoroutine(waiting);
  player().Step();
  EXPECT_EQ(token.use_count(), 2);  // the handle keeps the finished routine
  // Dropping the last handle destroys the frame and its copy, which leaves only the test's own
  // token.
  waiting = Coroutine();
  EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
