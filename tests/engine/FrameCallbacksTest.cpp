// Which components each frame callback reaches, in what order, and what changes made during
// a pass of the frame loop mean for the rest of that pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Builds small worlds of Probe components, steps the Player and compares the recorded calls with
// the expected order. Every probe appends to this one list, so it must be cleared before the frame
// being measured. Hooks on a probe let a test change the world from inside Start or Update. Other
// tests count how many components are registered for a callback, and static checks cover which
// callbacks a type is found to declare.
std::vector<std::string> calls;

// The call is recorded before the hook runs, so anything the hook sets off appears after it. An
// empty hook is skipped.
struct Probe : Component {
  std::string label;
  std::function<void()> onStart, onUpdate;
  void Start() override {
    calls.push_back(label + ":Start");
    if (onStart) onStart();
  }
  void Update() override {
    calls.push_back(label + ":Update");
    if (onUpdate) onUpdate();
  }
};

struct LateOnly : Component {
  void LateUpdate() override { calls.push_back("late:LateUpdate"); }
};

struct Plain : Component {
  int value = 0;
};

// Overrides nothing itself; the static check below shows that inherited overrides count.
struct InheritsProbe : Probe {};

class PrivateUpdate : public Component {
 public:
  bool updated = false;

 private:
  void Update() override { updated = true; }
};

// Zero means no callback is overridden, so such a component never needs listing.
static_assert(DeclaredFrameCallbacks<Plain>() == 0);
static_assert(DeclaredFrameCallbacks<Transform>() == 0);
static_assert(DeclaredFrameCallbacks<Probe>() ==
              (Bit(FrameCallback::Start) | Bit(FrameCallback::Update)));
static_assert(DeclaredFrameCallbacks<InheritsProbe>() == DeclaredFrameCallbacks<Probe>());
static_assert(DeclaredFrameCallbacks<LateOnly>() == Bit(FrameCallback::LateUpdate));
// The check cannot see a private override, so it counts it.
static_assert(DeclaredFrameCallbacks<PrivateUpdate>() & Bit(FrameCallback::Update));

// The label is set only after AddComponent returns, which is early enough because Start waits for
// a pass of the frame loop.
Probe* AddProbe(GameObject* go, const std::string& label) {
  auto* probe = go->AddComponent<Probe>();
  probe->label = label;
  return probe;
}

class FrameCallbacksTest : public testing_support::PlayerTest {
 protected:
  // The list is global and would otherwise carry calls over from the previous test.
  FrameCallbacksTest() { calls.clear(); }
  size_t Registered(FrameCallback callback) {
    return player().frameCallbacks().registered(callback);
  }
};

TEST_F(FrameCallbacksTest, OrderFollowsScenesThenObjectsThenComponents) {
  // Made first, walked last: the persistent scene comes after every loaded one.
  auto* kept = GameObject::Create("kept");
  AddProbe(kept, "kept");
  DontDestroyOnLoad(kept);
  auto* a = GameObject::Create("a");
  AddProbe(a, "a1");
  a->AddComponent<Plain>();
  AddProbe(a, "a2");
  auto* extra = GameObject::Create("extra");
  AddProbe(extra, "extra");
  SceneManager::MoveGameObjectToScene(extra, SceneManager::CreateScene("Extra"));
  // Objects go in the order they were made, whatever their place in the hierarchy.
  auto* b = GameObject::Create("b");
  // The child's probe is added before b's, yet b runs first: the order comes from when the objects
  // were made, not when their components were.
  AddProbe(GameObject::Create("child", b->transform()), "child");
  AddProbe(b, "b");

  player().Step();
  // Every Start comes before the first Update, and both passes use the same order.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"a1:Start", "a2:Start", "b:Start", "child:Start",
                                      "extra:Start", "kept:Start", "a1:Update", "a2:Update",
                                      "b:Update", "child:Update", "extra:Update", "kept:Update"}));
}

// first and firstB share an object; second and third have one each, in that order.
struct World {
  Probe* first;
  Probe* firstB;
  Probe* second;
  Probe* third;
};

// Braced initialisers run left to right, so first is added before firstB on their shared object.
World MakeWorld() {
  auto* one = GameObject::Create("one");
  World w{AddProbe(one, "first"), AddProbe(one, "firstB"), nullptr, nullptr};
  w.second = AddProbe(GameObject::Create("two"), "second");
  w.third = AddProbe(GameObject::Create("three"), "third");
  return w;
}

// One change made by one probe in the middle of a pass. The actor is a pointer to a World member
// because each case builds a new World, so no probe exists yet when the table is written.
struct MidPassCase {
  const char* what;
  // During Start: the first frame; during Update: the second, once all have started.
  bool duringStart;
  std::function<void(World&)> prepare;  // for Update cases, after the first frame
  Probe* World::*actor;
  std::function<void(World&)> act;
  std::vector<std::string> expected;  // what the frame calls
};

// Two things decide a case: whether the target lies ahead of the acting probe, and whether its
// object existed when the pass began. A component added to a later object starts in the same pass,
// while a new object waits even though it would come last.
TEST_F(FrameCallbacksTest, ChangesDuringAPassMeanWhatAWalkOverTheObjectsWouldMakeOfThem) {
  const std::vector<MidPassCase> cases = {
      {"a later component disabled is skipped",
       false,
       nullptr,
       &World::first,
       [](World& w) { w.second->set_enabled(false); },
       {"first:Update", "firstB:Update", "third:Update"}},
      {"a later component enabled again runs",
       false,
       [](World& w) { w.third->set_enabled(false); },
       &World::first,
       [](World& w) { w.third->set_enabled(true); },
       {"first:Update", "firstB:Update", "second:Update", "third:Update"}},
      {"an earlier component enabled again waits for the next frame",
       false,
       [](World& w) { w.firstB->set_enabled(false); },
       &World::second,
       [](World& w) { w.firstB->set_enabled(true); },
       {"first:Update", "second:Update", "third:Update"}},
      {"a component disabled and enabled by its neighbour still runs",
       false,
       nullptr,
       &World::first,
       [](World& w) {
         // firstB leaves the list and returns to its old place, still ahead of first, so the pass
         // reaches it.
         w.firstB->set_enabled(false);
         w.firstB->set_enabled(true);
       },
       {"first:Update", "firstB:Update", "second:Update", "third:Update"}},
      {"an object that destroys itself finishes its turn",
       false,
       nullptr,
       &World::first,
       [](World& w) { Object::Destroy(w.first->gameObject()); },
       {"first:Update", "firstB:Update", "second:Update", "third:Update"}},
      {"a later object destroyed is skipped",
       false,
       nullptr,
       &World::first,
       [](World& w) { Object::Destroy(w.second->gameObject()); },
       {"first:Update", "firstB:Update", "third:Update"}},
      {"a later object deactivated is skipped",
       false,
       nullptr,
       &World::first,
       [](World& w) { w.third->gameObject()->SetActive(false); },
       {"first:Update", "firstB:Update", "second:Update"}},
      {"a new object waits for the next frame",
       false,
       nullptr,
       &World::second,
       [](World&) { AddProbe(GameObject::Create("new"), "new"); },
       {"first:Update", "firstB:Update", "second:Update", "third:Update"}},
      {"a later object moved to the persistent scene runs there",
       false,
       nullptr,
       &World::first,
       [](World& w) { DontDestroyOnLoad(w.second->gameObject()); },
       {"first:Update", "firstB:Update", "third:Update", "second:Update"}},
      {"a later object moved into a scene made during the pass waits",
       false,
       nullptr,
       &World::first,
       [](World& w) {
         // The walk does not take in a scene created during the pass, so second misses this frame.
         // Moving to the persistent scene differs: that one is still ahead, and second runs there,
         // after third.
         SceneManager::MoveGameObjectToScene(w.second->gameObject(),
                                             SceneManager::CreateScene("Late"));
       },
       {"first:Update", "firstB:Update", "third:Update"}},
      {"a component added to a later object starts in the same pass",
       true,
       nullptr,
       &World::first,
       [](World& w) { AddProbe(w.second->gameObject(), "added"); },
       {"first:Start", "firstB:Start", "second:Start", "added:Start", "third:Start", "first:Update",
        "firstB:Update", "second:Update", "added:Update", "third:Update"}},
      {"a component added to its own object starts next frame",
       true,
       nullptr,
       &World::first,
       [](World& w) { AddProbe(w.first->gameObject(), "added"); },
       {"first:Start", "firstB:Start", "second:Start", "third:Start", "first:Update",
        "firstB:Update", "second:Update", "third:Update"}},
      {"an object made during Start starts next frame",
       true,
       nullptr,
       &World::second,
       [](World&) { AddProbe(GameObject::Create("new"), "new"); },
       {"first:Start", "firstB:Start", "second:Start", "third:Start", "first:Update",
        "firstB:Update", "second:Update", "third:Update"}},
  };
  for (const MidPassCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh Player for each case keeps destroyed or moved objects from leaking into the next.
    RestartPlayer();
    World w = MakeWorld();
    if (!c.duringStart) {
      // The first frame uses up every Start, so the measured frame holds only Updates.
      player().Step();
      if (c.prepare) c.prepare(w);
    }
    Probe* actor = w.*c.actor;
    // Acts once, on its first call.
    auto once = [&w, act = c.act, done = false]() mutable {
      // exchange returns the old value, so act runs on the first call only. In a Start case it
      // also keeps the change to a single pass.
      if (!std::exchange(done, true)) act(w);
    };
    (c.duringStart ? actor->onStart : actor->onUpdate) = once;
    // Drops the calls of the preparing frame.
    calls.clear();
    player().Step();
    EXPECT_EQ(calls, c.expected);
  }
}

// Moving to the persistent scene from inside Update must not cut the object's turn short: firstB
// still runs before second. From the next frame on, the object comes last.
TEST_F(FrameCallbacksTest, AnObjectMovedDuringItsOwnUpdateFinishesItsTurnFirst) {
  World w = MakeWorld();
  player().Step();
  w.first->onUpdate = [&w] { DontDestroyOnLoad(w.first->gameObject()); };
  calls.clear();
  player().Step();
  // Guards the slice below. Just the first three calls are compared, so this test leaves open what
  // the rest of that frame does.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ((std::vector<std::string>(calls.begin(), calls.begin() + 3)),
            (std::vector<std::string>{"first:Update", "firstB:Update", "second:Update"}));
  // Without this the object would be moved again in the next frame.
  w.first->onUpdate = nullptr;
  calls.clear();
  player().Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"second:Update", "third:Update", "first:Update",
                                             "firstB:Update"}));
}

TEST_F(FrameCallbacksTest, OnlyComponentsWithSomethingToRunAreListed) {
  auto* go = GameObject::Create("go");
  go->AddComponent<Plain>();
  // Plain overrides nothing, so it is not listed even for its first frame.
  EXPECT_EQ(Registered(FrameCallback::Start), 0u);
  EXPECT_EQ(Registered(FrameCallback::Update), 0u);

  auto* probe = AddProbe(go, "p");
  go->AddComponent<LateOnly>();
  // Waiting for their first frame, they are listed for Start only.
  EXPECT_EQ(Registered(FrameCallback::Start), 2u);
  EXPECT_EQ(Registered(FrameCallback::Update), 0u);
  EXPECT_EQ(Registered(FrameCallback::LateUpdate), 0u);

  player().Step();
  EXPECT_EQ(Registered(FrameCallback::Start), 0u);
  EXPECT_EQ(Registered(FrameCallback::Update), 1u);
  EXPECT_EQ(Registered(FrameCallback::LateUpdate), 1u);
  EXPECT_EQ(Registered(FrameCallback::FixedUpdate), 0u);
  EXPECT_EQ(Registered(FrameCallback::OnGUI), 0u);
  // Disabling and deactivating take effect at once, without a Step in between.
  probe->set_enabled(false);
  EXPECT_EQ(Registered(FrameCallback::Update), 0u);
  probe->set_enabled(true);
  EXPECT_EQ(Registered(FrameCallback::Update), 1u);
  go->SetActive(false);
  EXPECT_EQ(Registered(FrameCallback::Update), 0u);
  EXPECT_EQ(Registered(FrameCallback::LateUpdate), 0u);
  go->SetActive(true);
  // The object is active again here, so it is the destruction and not the inactive state that
  // empties both lists after the Step.
  Object::Destroy(go);
  player().Step();
  EXPECT_EQ(Registered(FrameCallback::Update), 0u);
  EXPECT_EQ(Registered(FrameCallback::LateUpdate), 0u);
}

// Access is checked against the type named in a call, so a virtual call through Component reaches
// the private override.
TEST_F(FrameCallbacksTest, APrivateOverrideStillRuns) {
  auto* hidden = GameObject::Create("go")->AddComponent<PrivateUpdate>();
  player().Step();
  EXPECT_TRUE(hidden->updated);
}

TEST_F(FrameCallbacksTest, AComponentWokenOnAnObjectBeingUnloadedIsDroppedWithIt) {
  // Its OnDestroy adds a component to a neighbour that has already heard it is going.
  struct AddsOnDestroy : Component {
    GameObject* neighbour = nullptr;
    void OnDestroy() override { AddProbe(neighbour, "late"); }
  };
  // The objects are made in the order first, second, so first has already been told when second's
  // OnDestroy adds a probe to it.
  SceneCatalog::Register("S", [](Scene&) {
    auto* first = GameObject::Create("first");
    auto* second = GameObject::Create("second");
    second->AddComponent<AddsOnDestroy>()->neighbour = first;
  });
  // T creates nothing, so anything still registered after the switch would have come from S.
  SceneCatalog::Register("T", [](Scene&) {});
  player().scenes().LoadNow("S", LoadSceneMode::Single);
  // A single load replaces S, which destroys both objects and triggers the late AddProbe.
  player().scenes().LoadNow("T", LoadSceneMode::Single);
  player().Step();
  EXPECT_EQ(Registered(FrameCallback::Update), 0u);
  // The late probe never ran, not even its Start.
  EXPECT_TRUE(calls.empty());
}

}  // namespace
