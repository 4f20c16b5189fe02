// The service container and its single-instance agents: one per service, kept across scene loads,
// made as plain components or from templates, never destroyed through an agent.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/services/AgentObject.h"
#include "framework/services/ServiceContainer.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::GameObject;
using engine::LogLevel;
using engine::Ref;

namespace {

// Exercises the agent base class through two small services: creation on demand, survival across
// scene loads, removal of copies, and refusal to destroy the container. The counters record how
// often the service's awake and destroy hooks ran, which tells a reused agent from one that was
// made again. Plain agents live on or under the container, while UI agents are built from
// templates on its canvas. Scene loads and destructions are followed by a stepped frame before
// their results are checked.
int awakened = 0;
int destroyed = 0;

// Counts its hooks, and opens a way to call Destroy from inside an agent. TypeName is the prefix
// under which errors about this service are logged.
class TestService : public AgentObject<TestService> {
 public:
  static const char* TypeName() { return "Kelvo.TestService"; }
  // The unqualified name is looked up from within the service class, so the tests destroy things
  // just as an agent would.
  static void DestroyThrough(engine::Object* obj) { Destroy(obj); }

 protected:
  void AgentAwake() override { ++awakened; }
  void AgentDestroy() override { ++destroyed; }
};

// A second service type, needed to compare the order of two agents on the same canvas.
class OverlayService : public AgentObject<OverlayService> {
 public:
  static const char* TypeName() { return "Kelvo.OverlayService"; }
};

class ServicesContainerTest : public testing_support::PlayerTest {
 protected:
  ServicesContainerTest() {
    // The counters are globals shared by the tests, so each test has to start them from zero.
    awakened = destroyed = 0;
    engine::SceneCatalog::Register("A", [](engine::Scene&) {});
    // This scene brings its own TestService, which competes with the agent already on the
    // container.
    engine::SceneCatalog::Register(
        "Level", [](engine::Scene&) { GameObject::Create("Copy")->AddComponent<TestService>(); });
  }
  void Load(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    player().Step();
  }
};

TEST_F(ServicesContainerTest, TwoCheckAgentCallsMakeOneServiceOnTheContainer) {
  TestService::CheckAgent();
  TestService::CheckAgent();
  GameObject* container = ServiceContainer::gameObject();
  EXPECT_EQ(container->name(), "ServiceContainer");
  // The second check must find the first agent; without that there would be two components here
  // and two awakenings.
  EXPECT_EQ(container->GetComponents<TestService>().size(), 1u);
  EXPECT_EQ(TestService::agent(), container->GetComponent<TestService>());
  EXPECT_EQ(awakened, 1);

  engine::Transform* events = container->transform()->Find("EventSystem");
  ASSERT_NE(events, nullptr);
  EXPECT_NE(events->GetComponent<engine::EventSystem>(), nullptr);
  EXPECT_TRUE(events->GetComponent<engine::StandaloneInputModule>()->forceModuleActive);
  EXPECT_EQ(engine::EventSystem::current(), events->GetComponent<engine::EventSystem>());
}

TEST_F(ServicesContainerTest, TheContainerAndItsServicesSurviveSceneLoads) {
  Load("A");
  TestService::CheckAgent();
  // Both are held across the loads, so the checks compare with the very objects from before rather
  // than with newly made ones.
  Ref<GameObject> container = ServiceContainer::gameObject();
  Ref<TestService> agent = TestService::agent();
  Load("Level");
  Load("A");
  EXPECT_TRUE(container);
  EXPECT_EQ(TestService::agent(), agent.get());
  // The "Level" scene placed a copy on the way, and that did not count as an awakening.
  EXPECT_EQ(awakened, 1);
}

TEST_F(ServicesContainerTest, ACopyPlacedInASceneRemovesItselfWhenItWakes) {
  TestService::CheckAgent();
  Load("Level");
  GameObject* copy = GameObject::Find("Copy");
  ASSERT_NE(copy, nullptr);
  // Only the component is removed; the object that carried it stays in the scene.
  EXPECT_EQ(copy->GetComponent<TestService>(), nullptr);
  EXPECT_EQ(TestService::agent(), ServiceContainer::gameObject()->GetComponent<TestService>());
  EXPECT_EQ(awakened, 1);
  // The copy leaves without running the destroy hook, so a service's clean-up there is not
  // triggered by a mere duplicate.
  EXPECT_EQ(destroyed, 0);
}

TEST_F(ServicesContainerTest, ADestroyedAgentIsMadeAgainByTheNextCheck) {
  TestService::CheckAgent();
  TestService::DestroyThrough(TestService::agent());
  // The agent is checked after a frame has passed, by which time it reads as null and the hook has
  // run once.
  player().Step();
  EXPECT_EQ(TestService::agent(), nullptr);
  EXPECT_EQ(destroyed, 1);
  TestService::CheckAgent();
  EXPECT_NE(TestService::agent(), nullptr);
  EXPECT_EQ(awakened, 2);
}

TEST_F(ServicesContainerTest, DestroyingTheContainerThroughAnAgentIsRefused) {
  Ref<GameObject> container = ServiceContainer::gameObject();
  // An agent may destroy itself, as in the test before, but not the container, which would take
  // the other services with it.
  TestService::DestroyThrough(container.get());
  player().Step();
  EXPECT_TRUE(container);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "It is impossible to destroy a service container!"));
}

TEST_F(ServicesContainerTest, AMissingTemplateIsAnErrorAndNoService) {
  EXPECT_FALSE(TestService::CheckAgent("Services/Missing"));
  EXPECT_FALSE(TestService::CheckUIAgent("Services/Missing"));
  EXPECT_EQ(TestService::agent(), nullptr);
  // One error from each of the two calls, both of which return false and leave no agent behind.
  EXPECT_EQ(log_.Count("Kelvo.TestService: Prefab not found to path Services/Missing"), 2);
}

TEST_F(ServicesContainerTest, UIServicesComeFromTemplatesOnTheServiceCanvas) {
  engine::Resources::RegisterTemplate("Services/Test",
                                      [](GameObject& root) { root.AddComponent<TestService>(); });
  engine::Resources::RegisterTemplate(
      "Services/Overlay", [](GameObject& root) { root.AddComponent<OverlayService>(); });
  ASSERT_TRUE(TestService::CheckUIAgent("Services/Test"));
  // Made second but expected at index 0: the true flag puts the agent before the existing
  // children, where the default adds it after them.
  ASSERT_TRUE(OverlayService::CheckUIAgent("Services/Overlay", true));
  // With the agent already there the call still reports success, and the counter shows that no
  // second one was made.
  EXPECT_TRUE(TestService::CheckUIAgent("Services/Test"));
  EXPECT_EQ(awakened, 1);

  engine::Transform* canvas = ServiceContainer::gameObject()->transform()->Find("ServiceCanvas");
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(canvas->childCount(), 2);
  EXPECT_EQ(canvas->GetChild(0), OverlayService::agent()->transform());
  EXPECT_EQ(canvas->GetChild(1), TestService::agent()->transform());

  auto* overlay = canvas->GetComponent<engine::Canvas>();
  EXPECT_EQ(overlay->renderMode, engine::RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(overlay->sortingOrder, 32766);
  auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
  EXPECT_EQ(scaler->uiScaleMode, engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(scaler->screenMatchMode, engine::CanvasScaler::ScreenMatchMode::Expand);
  EXPECT_EQ(scaler->referenceResolution, engine::Vector2(800, 600));
  EXPECT_NE(canvas->GetComponent<engine::GraphicRaycaster>(), nullptr);
}

TEST_F(ServicesContainerTest, PlainTemplatesGoUnderTheContainer) {
  engine::Resources::RegisterTemplate("Services/Test",
                                      [](GameObject& root) { root.AddComponent<TestService>(); });
  ASSERT_TRUE(TestService::CheckAgent("Services/Test"));
  // The same template as above, but asked for as a plain agent, so its parent is the container
  // itself and not the canvas.
  EXPECT_EQ(TestService::agent()->transform()->parent(),
            ServiceContainer::gameObject()->transform());
}

}  // namespace
