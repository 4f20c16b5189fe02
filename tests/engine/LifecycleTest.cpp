// Object and component lifetimes: waking, Start before the first Update, deferred destroy,
// Refs that read null once their target is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Every Recorder appends here in the order the engine calls it, so one comparison checks which
// callbacks ran and in what order.
std::vector<std::string> calls;

// Awake and OnEnable run inside AddComponent when the object is active, so a tag set on the
// returned pointer comes too late for those two entries.
class Recorder : public Component {
 public:
  std::string tag = "r";
  void Awake() override { calls.push_back(tag + ":Awake"); }
  void OnEnable() override { calls.push_back(tag + ":OnEnable"); }
  void Start() override { calls.push_back(tag + ":Start"); }
  void Update() override { calls.push_back(tag + ":Update"); }
  void LateUpdate() override { calls.push_back(tag + ":LateUpdate"); }
  void OnDisable() override { calls.push_back(tag + ":OnDisable"); }
  void OnDestroy() override { calls.push_back(tag + ":OnDestroy"); }
};

class Thrower : public Component {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

class LifecycleTest : public testing_support::PlayerTest {
 protected:
  // The list is global and outlives a test, so without clearing, the exact comparisons would also
  // see entries of tests run before.
  LifecycleTest() { calls.clear(); }
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  player().Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update",
                                             "r:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
  auto* parent = GameObject::Create("parent");
  // Switched off before the child exists; otherwise AddComponent below would wake the Recorder at
  // once.
  parent->SetActive(false);
  auto* child = GameObject::Create("child", parent->transform());
  child->AddComponent<Recorder>();
  player().Step();
  EXPECT_TRUE(calls.empty());
  parent->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(calls.back(), "r:OnDisable");
  // activeSelf is the child's own flag, which the parent's switch leaves alone; activeInHierarchy
  // also needs its ancestors to be active.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNull) {
  auto* go = GameObject::Create("a");
  auto* child = GameObject::Create("child", go->transform());
  Ref<Recorder> rec = child->AddComponent<Recorder>();
  Ref<GameObject> ref = go;
  Object::Destroy(go);
  EXPECT_TRUE(ref);  // still there for the rest of this frame
  // The two entries are Awake and OnEnable: Destroy itself has called neither OnDisable nor
  // OnDestroy yet.
  EXPECT_EQ(calls.size(), 2u);
  player().Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(rec);
  EXPECT_EQ(calls.back(), "r:OnDestroy");
  EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsItsGameTime) {
  Ref<GameObject> ref = GameObject::Create("a");
  Object::Destroy(ref.get(), 0.5f);
  // Due at 0.5 s: still there after 0.45, gone after 0.45 + 0.1 = 0.55.
  player().RunFor(0.45f);
  EXPECT_TRUE(ref);
  player().RunFor(0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentDestroyKeepsItsObject) {
  auto* go = GameObject::Create("a");
  Ref<Recorder> rec = go->AddComponent<Recorder>();
  Object::Destroy(rec.get());
  player().Step();
  EXPECT_FALSE(rec);
  EXPECT_EQ(GameObject::Find("a"), go);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, AComponentThatThrowsIsLoggedAndOthersStillRun) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Thrower>();
  // Added second, so a throw that ended a walk in creation order would lose this one's Update.
  go->AddComponent<Recorder>();
  player().Step();
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "runtime_error: boom"));
  EXPECT_NE(std::find(calls.begin(), calls.end(), "r:Update"), calls.end());
}

TEST_F(LifecycleTest, ObjectsOfASceneWakeTogetherOnceTheSceneIsBuilt) {
  // A scene's components find each other in Awake, whatever their creation order.
  struct Finder : Component {
    bool found = false;
    void Awake() override { found = GameObject::Find("later") != nullptr; }
  };
  Ref<Finder> finder;
  SceneCatalog::Register("S", [&](Scene&) {
    // Awake has to wait until the builder returns. Run inside AddComponent, as it is for an object
    // created outside a load, it would look for "later" before the next line creates it.
    finder = GameObject::Create("first")->AddComponent<Finder>();
    GameObject::Create("later");
  });
  SceneManager::LoadScene("S");
  player().Step();
  ASSERT_TRUE(finder);
  EXPECT_TRUE(finder->found);
}

TEST_F(LifecycleTest, InvokeByNameCallsRegisteredMethodsOnly) {
  struct Timer : Component {
    int finished = 0;
    void Awake() override { RegisterMethod("Finish", [this] { ++finished; }); }
  };
  auto* timer = GameObject::Create("t")->AddComponent<Timer>();
  timer->Invoke("Finish", 1.0f);
  // The complaint comes from this call and not a second later, since no frame runs before the log
  // is checked.
  timer->Invoke("Missing", 1.0f);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "t.Missing couldn't be called"));
  EXPECT_TRUE(timer->IsInvoking("Finish"));
  player().RunFor(0.95f);
  EXPECT_EQ(timer->finished, 0);
  player().RunFor(0.1f);
  EXPECT_EQ(timer->finished, 1);

  timer->InvokeRepeating("Finish", 0.5f, 0.5f);
  // Calls fall due at 0.5, 1.0 and 1.5 s, so 1.55 s adds three to the one already counted.
  player().RunFor(1.55f);
  EXPECT_EQ(timer->finished, 4);
  timer->CancelInvoke("Finish");
  player().RunFor(1.0f);
  EXPECT_EQ(timer->finished, 4);
}

TEST_F(LifecycleTest, DontDestroyOnLoadKeepsAnObjectAcrossSingleLoads) {
  SceneCatalog::Register("A", [](Scene&) { GameObject::Create("inA"); });
  SceneCatalog::Register("B", [](Scene&) {});
  SceneManager::LoadScene("A");
  player().Step();
  // Created while A is loaded, so it would go with A if it were not moved to the persistent scene.
  // The child is kept through its parent, without a call of its own.
  auto* keeper = GameObject::Create("keeper");
  GameObject::Create("child", keeper->transform());
  DontDestroyOnLoad(keeper);
  Ref<GameObject> inA = GameObject::Find("inA");
  SceneManager::LoadScene("B");
  player().Step();
  EXPECT_FALSE(inA);
  EXPECT_EQ(GameObject::Find("keeper"), keeper);
  EXPECT_NE(GameObject::Find("child"), nullptr);
  EXPECT_EQ(keeper->scene(), player().scenes().persistent());
}

TEST_F(LifecycleTest, SiblingOrderAndFind) {
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", root->transform());
  auto* b = GameObject::Create("b", root->transform());
  GameObject::Create("c", b->transform());
  EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
  b->transform()->SetAsFirstSibling();
  EXPECT_EQ(root->transform()->GetChild(0), b->transform());
  // Indices count from 0: a was 0 and b 1, and moving b to the front pushes a to 1.
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
  // The path starts at root's children and takes one name per level.
  EXPECT_NE(root->transform()->Find("b/c"), nullptr);
  EXPECT_EQ(root->transform()->Find("a/c"), nullptr);
}

}  // namespace
