// Scenes registered in code, loaded by name at once, additively and over frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/Random.h"
#include "engine/core/Startup.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Loads and unloads scenes by their registered names and checks which scene is active, how many
// are loaded and which objects exist. The fixture registers its scenes before a test boots the
// player, and each scene creates one object whose presence shows that the scene is there. Requests
// made between frames take effect when the player steps, so tests look on both sides of Step.
// Changes of the active scene are collected in a list through a subscription.
class SceneManagerTest : public testing_support::PlayerTest {
 protected:
  SceneManagerTest() {
    // Order matters: the first scene registered is the one Boot opens, and Menu, the second, gets
    // build index 1.
    SceneCatalog::Register("InitScene", [](Scene&) { GameObject::Create("init"); });
    SceneCatalog::Register("Menu", [](Scene&) { GameObject::Create("menu"); });
    SceneCatalog::Register("Overlay", [](Scene&) { GameObject::Create("overlay"); });
    // Subscribed before Boot, so the first scene becoming active is recorded as well.
    player().scenes().activeSceneChanged.Subscribe(
        [this](Scene*, Scene* next) { changes.push_back(next->name()); });
  }
  std::vector<std::string> changes;
};

TEST_F(SceneManagerTest, BootRunsStartupAroundSceneZero) {
  std::vector<std::string> order;
  // Registered ahead of the "before" step yet expected after it: the phase decides, not the order
  // of registration.
  Startup::Register("after", [&] { order.push_back("after:" + SceneManager::GetActiveScene()->name()); },
                    Startup::AfterFirstScene);
  Startup::Register("before", [&] { order.push_back("before"); }, Startup::BeforeFirstScene);
  // A throwing startup step is logged and keeps neither the first scene nor the remaining steps
  // from running.
  Startup::Register("throws", [] { throw std::runtime_error("no"); }, Startup::BeforeFirstScene);
  player().Boot();
  EXPECT_EQ(order, (std::vector<std::string>{"before", "after:InitScene"}));
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "runtime_error: no"));
  EXPECT_EQ(changes, (std::vector<std::string>{"InitScene"}));
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesAtTheEndOfTheFrame) {
  player().Boot();
  // A Ref tests as false once its object is destroyed, so it can be checked after the scene has
  // gone.
  Ref<GameObject> init = GameObject::Find("init");
  SceneManager::LoadScene("Menu");
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "InitScene");
  player().Step();
  EXPECT_FALSE(init);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveScene) {
  player().Boot();
  SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
  player().Step();
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "InitScene");
  EXPECT_NE(GameObject::Find("overlay"), nullptr);
  EXPECT_NE(GameObject::Find("init"), nullptr);
  auto unload = SceneManager::UnloadSceneAsync("Overlay");
  ASSERT_TRUE(unload);
  player().Step();
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(GameObject::Find("overlay"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndWaitsForActivation) {
  player().Boot();
  auto op = SceneManager::LoadSceneAsync("Menu");
  ASSERT_TRUE(op);
  // Set before the first step, so the load can't activate the scene on its own.
  op->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    player().Step();
    progress.push_back(op->progress());
  }
  // Progress rises by 0.3 a frame and then holds at 0.9 while activation is forbidden; it reaches
  // 1 only once the scene is active.
  const float expected[] = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6) << i;
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "InitScene");
  op->allowSceneActivation = true;
  player().Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedWithAnError) {
  player().Boot();
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  SceneManager::LoadScene("Nowhere");
  // The step gives a wrongly accepted request the chance to take effect; InitScene must still be
  // active after it.
  player().Step();
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "InitScene");
  EXPECT_FALSE(SceneManager::CanLoad("Nowhere"));
}

TEST_F(SceneManagerTest, ANewPlayerStartsFromFreshState) {
  player().Boot();
  RestartPlayer();
  // The fixture's constructor registered its scenes with the earlier player and doesn't run again,
  // so the new catalog is empty.
  EXPECT_EQ(SceneCatalog::count(), 0);
  EXPECT_EQ(GameObject::Find("init"), nullptr);
}

TEST_F(SceneManagerTest, SeededRandomRepeats) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 8; ++i) v.push_back(Random::Range(0, 100));
    return v;
  };
  StartPlayer({.seed = 42});
  auto first = draw();
  // Starting again with the same seed takes the sequence back to its beginning, so eight draws
  // repeat.
  StartPlayer({.seed = 42});
  EXPECT_EQ(draw(), first);
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
