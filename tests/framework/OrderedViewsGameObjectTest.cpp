// Scene objects as ordered views: listed while enabled, unlisted when closed or destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "framework/views/OrderedGameObject.h"
#include "framework/views/OrderedViewsManager.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;

namespace {

struct Carousel : IOrderedView {
  void OnVisibilityChanged(bool v) override { visible = v; }
  bool visible = false;
};

class OrderedViewsGameObjectTest : public testing_support::PlayerTest {
 protected:
  OrderedViewsGameObjectTest() { OrderedViewsManager::AddView(&carousel, -1000); }
  // A view that is no engine object leaves before it dies; the scene's panels still leave as
  // the player ends.
  ~OrderedViewsGameObjectTest() override { OrderedViewsManager::RemoveView(&carousel); }

  // A panel made inactive, given its order, then opened as a scene would.
  OrderedGameObject* Panel(const std::string& name, int32_t order) {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* panel = go->AddComponent<OrderedGameObject>();
    panel->order = order;
    go->SetActive(true);
    return panel;
  }

  static int Listed() {
    int count = 0;
    auto first = OrderedViewsManager::first();
    for (auto node = first; node; node = node->next == first ? nullptr : node->next) ++count;
    return count;
  }

  Carousel carousel;
};

TEST_F(OrderedViewsGameObjectTest, TheRegistryShowsAndHidesAPanelWithoutUnlistingIt) {
  OrderedGameObject* panel = Panel("panel", 5);
  EXPECT_FALSE(carousel.visible);
  EXPECT_EQ(Listed(), 2);

  Carousel cover;
  OrderedViewsManager::AddView(&cover, 0);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(Listed(), 3);

  OrderedViewsManager::RemoveView(&cover);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(Listed(), 2);
  EXPECT_FALSE(carousel.visible);
}

TEST_F(OrderedViewsGameObjectTest, APanelClosedOrDestroyedByTheSceneLeavesTheRegistry) {
  struct Case {
    const char* name;
    void (*close)(OrderedGameObject*);
  };
  std::vector<Case> cases = {
      {"closed", [](OrderedGameObject* p) { p->gameObject()->SetActive(false); }},
      {"destroyed", [](OrderedGameObject* p) { engine::Object::Destroy(p->gameObject()); }},
      {"destroyed while the registry hides it",
       [](OrderedGameObject* p) {
         Carousel cover;
         OrderedViewsManager::AddView(&cover, 0);
         engine::Object::Destroy(p->gameObject());
         engine::Player::Current().Step();
         OrderedViewsManager::RemoveView(&cover);
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    OrderedGameObject* panel = Panel("panel", 5);
    // A view leaving below tells the open panel to show again, which changes nothing; the
    // scene's close must still count.
    Carousel passing;
    OrderedViewsManager::AddView(&passing, 1);
    OrderedViewsManager::RemoveView(&passing);
    ASSERT_FALSE(carousel.visible);
    c.close(panel);
    player().Step();
    EXPECT_TRUE(carousel.visible);
    EXPECT_EQ(Listed(), 1);
  }
}

}  // namespace
